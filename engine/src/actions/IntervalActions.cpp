/*
 * Moves, scales, turns or hops a node: start() records its current state and update() blends from
 * that record, so a restarted action continues from wherever the node then is.
 */
#include "engine/actions/IntervalActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {
float lerp(float a, float b, double t) {
  return static_cast<float>(static_cast<double>(a) + static_cast<double>(b - a) * t);
}
}  // namespace

void MoveTo::start(Node* target) {
  IntervalAction::start(target);
  from_ = target->position();
}
void MoveTo::update(double t) { target_->setPosition(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)); }

void ScaleTo::start(Node* target) {
  IntervalAction::start(target);
  fromX_ = target->scaleX();
  fromY_ = target->scaleY();
}
void ScaleTo::update(double t) { target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t)); }

void RotateBy::start(Node* target) {
  IntervalAction::start(target);
  from_ = target->rotation();
}
void RotateBy::update(double t) { target_->setRotation(lerp(from_, from_ + delta_, t)); }

void JumpTo::start(Node* target) {
  IntervalAction::start(target);
  from_ = target->position();
}
void JumpTo::update(double t) {
  const double hops = t * jumps_;
  const double frac = hops - std::floor(hops);
  // Each hop is a parabola that peaks at height_ when frac is 0.5 (4 * 0.5 * 0.5 = 1); with two
  // jumps, t = 0.25 tops the first. Zero lift at the end lands the node on to_.
  const double lift = (t >= 1.0) ? 0.0 : static_cast<double>(height_) * 4.0 * frac * (1.0 - frac);
  target_->setPosition(lerp(from_.x, to_.x, t),
                       static_cast<float>(static_cast<double>(lerp(from_.y, to_.y, t)) + lift));
}

}  // namespace engine
