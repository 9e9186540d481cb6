// What differs between the screens that share the frame: kept as data so the frame is
// written once.
#pragma once

struct ScreenTraits {
  const char* className;
  // Whether a touch-begin goes on to the screen's TouchOnSprite (the splash only records it).
  bool reactsToTouch;
  // Seconds a CallPartical burst stays before it removes itself (0: bursts unused).
  double burstLifetime;
  // Window pixels added to the y of most placements (Spa, MakeUp).
  int layoutOffsetY;
  bool hasSoundButton;
};

inline constexpr ScreenTraits kLoadingScreenTraits{"LoadingScreen", false, 0.0, 0, false};
inline constexpr ScreenTraits kMainMenuTraits{"MainMenu", true, 2.0, 0, false};
inline constexpr ScreenTraits kSpaTraits{"Spa", true, 2.0, 60, true};
inline constexpr ScreenTraits kMakeUpTraits{"MakeUp", true, 3.0, 60, true};
inline constexpr ScreenTraits kDressUPTraits{"DressUP", true, 3.0, 0, true};
