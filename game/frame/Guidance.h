// Guidance: gentle hints for a player who has stopped. After five seconds without a touch the
// next thing to try wiggles once, and again every five seconds until a finger comes down;
// meanwhile the controls the station's state points to (a finished stage's arrow, the way to
// the next room) pulse. A press stills every hint before the screen hears it, so a hint never
// changes what a tap does; the wait starts over when the finger lifts. Counted by actions on
// the screen's frame clock, never the wall clock. Needs the screen and, from its station, what
// to point at now.
#pragma once

#include <functional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Node.h"
#include "frame/Nudge.h"

class ScreenLayer;

// What a station points at in its present state.
struct GuidanceCues {
  engine::Node* next = nullptr;          // wiggles once she has been idle for a while
  std::vector<engine::Node*> pulsing{};  // pulse for as long as the state asks
};

class Guidance {
 public:
  static constexpr double kIdleSeconds = 5.0;
  // The idle wait, an action on the screen.
  static constexpr int kIdleTag = 9401;

  // Hears every press of `screen` (also those its touch locks keep out) and starts the idle
  // wait. Call once the screen's own listener is in place and its controls exist.
  void attach(ScreenLayer& screen, std::function<GuidanceCues()> cues);
  // The station's state changed: a wiggle under way stops and the pulses follow the new cues
  // (after the lift, while a finger is down).
  void refresh();
  engine::Node* wiggling() const { return wiggle_.running() ? wiggle_.control() : nullptr; }
  // For the screen's dump: "next" (what the next idle beat points at), "wiggling" and
  // "pulsing", by the controls' names ("" for none).
  nlohmann::json describe() const;

 private:
  void pressBegan();
  void pressEnded();
  void startIdleWait();
  void idleBeat();
  void stillEverything();
  void settlePulses(const std::vector<engine::Node*>& wanted);

  ScreenLayer* screen_ = nullptr;
  std::function<GuidanceCues()> cues_;
  Nudge wiggle_{NudgeKind::Wiggle};
  std::vector<Nudge> pulses_;
  bool pressed_ = false;
};
