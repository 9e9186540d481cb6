// What differs between the screens that share the frame: kept as data so the frame is
// written once.
#pragma once

#include "frame/Placement.h"

struct ScreenTraits {
  const char* className = "";
  // Whether a touch-begin goes on to the screen's TouchOnSprite (the splash only records it).
  bool reactsToTouch = true;
  // Seconds a CallPartical burst stays before it removes itself (0: bursts unused).
  double burstLifetime = 0.0;
  // Sounded by every burst on the frame after it (null: the caller sounds its own sparkle).
  const char* burstSound = nullptr;
  bool hasSoundButton = false;
  // The placement rules' constants, layoutOffsetY among them.
  Layout layout{};
};

inline constexpr ScreenTraits kLoadingScreenTraits{.className = "LoadingScreen", .reactsToTouch = false};
// clang-format off
inline constexpr ScreenTraits kMainMenuTraits{
    .className = "MainMenu", .burstLifetime = 2.0, .layout = kMainMenuLayout};
inline constexpr ScreenTraits kSpaTraits{
    .className = "Spa", .burstLifetime = 3.0, .burstSound = "particle.mp3", .hasSoundButton = true, .layout = kSpaLayout};
// clang-format on
inline constexpr ScreenTraits kMakeUpTraits{
    .className = "MakeUp", .burstLifetime = 3.0, .hasSoundButton = true, .layout = kMakeUpLayout};
inline constexpr ScreenTraits kDressUPTraits{
    .className = "DressUP", .burstLifetime = 3.0, .hasSoundButton = true, .layout = kDressUPLayout};
