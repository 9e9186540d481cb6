// Nudge: the two motions the guidance gives a control — a wiggle (one short wobble of its
// rotation) and a pulse (its scale swelling and easing back until stopped). Each runs under its
// own action tag and remembers where the control rested, so stopping it puts the control back
// exactly and a tap finds it where it always is. Needs nothing but the node it moves.
#pragma once

#include "engine/scene/Node.h"

enum class NudgeKind { Wiggle, Pulse };

// One swing of the wobble: clockwise degrees, over seconds.
struct WiggleSwing {
  float degrees;
  double seconds;
};
// Clockwise first, then back past the rest and settling; they add up to nothing.
inline constexpr WiggleSwing kWiggleSwings[] = {{10, 0.1}, {-20, 0.2}, {16, 0.2}, {-6, 0.15}};

class Nudge {
 public:
  static constexpr int kWiggleTag = 9402;
  static constexpr int kPulseTag = 9403;
  static constexpr float kPulseGrowth = 1.12F;
  static constexpr double kPulseHalfSeconds = 0.45;

  explicit Nudge(NudgeKind kind) : kind_(kind) {}

  // Stops the motion on the control it had (back at rest), then moves `control` from where it
  // rests now.
  void start(engine::Node* control);
  // Stops the motion and puts the control back at rest.
  void stop();
  engine::Node* control() const { return control_; }
  // Whether the motion still runs on its control.
  bool running() const;

 private:
  int tag() const { return kind_ == NudgeKind::Wiggle ? kWiggleTag : kPulseTag; }
  engine::Action* wiggle() const;
  engine::Action* pulse() const;

  NudgeKind kind_;
  engine::Node* control_ = nullptr;
  float restRotation_ = 0;
  float restScaleX_ = 1;
  float restScaleY_ = 1;
};
