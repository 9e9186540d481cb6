// Interval actions: motion, scale, rotation, jumps and waiting, over a duration in seconds.
#pragma once

#include "engine/actions/Action.h"
#include "engine/math/Vec2.h"

namespace engine {

// Changes a node's position, scale or rotation over a duration that each constructor hands to
// IntervalAction. The constructors store only the goal or the amount of change; starting values
// have their own fields, apart from the arguments. Progress then arrives through the protected
// update(), which each class overrides.
class MoveTo : public IntervalAction {
 public:
  static MoveTo* create(double duration, Vec2 to) { return make<MoveTo>(duration, to); }
  MoveTo(double duration, Vec2 to) : IntervalAction(duration), to_(to) {}
  void start(Node* target) override;
  std::string describe() const override { return "MoveTo"; }

 protected:
  void update(double progress) override;

 private:
  Vec2 from_;
  Vec2 to_;
};

class ScaleTo : public IntervalAction {
 public:
  // One factor serves both axes: create(2, 0.5f) stores 0.5 in toX_ and in toY_.
  static ScaleTo* create(double duration, float scale) { return make<ScaleTo>(duration, scale, scale); }
  static ScaleTo* create(double duration, float sx, float sy) { return make<ScaleTo>(duration, sx, sy); }
  ScaleTo(double duration, float sx, float sy) : IntervalAction(duration), toX_(sx), toY_(sy) {}
  void start(Node* target) override;
  std::string describe() const override { return "ScaleTo"; }

 protected:
  void update(double progress) override;

 private:
  // The constructor sets only the goals, so the starting factors hold 1 until something else
  // writes them.
  float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

class RotateBy : public IntervalAction {
 public:
  static RotateBy* create(double duration, float degrees) { return make<RotateBy>(duration, degrees); }
  RotateBy(double duration, float degrees) : IntervalAction(duration), delta_(degrees) {}
  void start(Node* target) override;
  std::string describe() const override { return "RotateBy"; }

 protected:
  void update(double progress) override;

 private:
  float from_ = 0;
  // An amount of turn in degrees, not a final angle, unlike the goals that MoveTo and ScaleTo
  // store.
  float delta_;
};

// Hops to `to` in `jumps` arcs of `height`.
class JumpTo : public IntervalAction {
 public:
  static JumpTo* create(double duration, Vec2 to, float height, int jumps) {
    return make<JumpTo>(duration, to, height, jumps);
  }
  // A jump count below 1 is raised to 1, so 0 or -3 gives one arc while 3 stays 3; jumps_ can
  // therefore be used as a divisor.
  JumpTo(double duration, Vec2 to, float height, int jumps)
      : IntervalAction(duration), to_(to), height_(height), jumps_(jumps < 1 ? 1 : jumps) {}
  void start(Node* target) override;
  std::string describe() const override { return "JumpTo"; }

 protected:
  void update(double progress) override;

 private:
  Vec2 from_;
  Vec2 to_;
  float height_;
  int jumps_;
};

class DelayTime : public IntervalAction {
 public:
  static DelayTime* create(double duration) { return make<DelayTime>(duration); }
  explicit DelayTime(double duration) : IntervalAction(duration) {}
  std::string describe() const override { return "DelayTime"; }

 protected:
  // Empty because waiting changes nothing on the target; only the duration given to the base class
  // matters.
  void update(double) override {}
};

}  // namespace engine
