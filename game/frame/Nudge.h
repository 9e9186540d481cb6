// Nudge: the two motions the guidance gives a control — a wiggle (one short wobble of its
// rotation) and a pulse (its scale swelling and easing back until stopped). Each runs under its
// own action tag and remembers where the control rested, so stopping it puts the control back
// exactly and a tap finds it where it always is. Needs nothing but the node it moves.
#pragma once

#include "engine/scene/Node.h"

enum class NudgeKind { Wiggle, Pulse };

class Nudge {
 public:
  static constexpr int kWiggleTag = 9402;
  static constexpr int kPulseTag = 9403;
  // Degrees of the wobble's swings, clockwise first; they add up to nothing.
  static constexpr float kWiggleSwings[] = {10, -20, 16, -6};
  static constexpr double kWiggleSwingSeconds[] = {0.1, 0.2, 0.2, 0.15};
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
