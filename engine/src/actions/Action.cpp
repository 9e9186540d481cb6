#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/time/FrameClock.h"

namespace engine {

void Action::start(Node* target) {
  target_ = target;
  done_ = false;
}

void IntervalAction::start(Node* target) {
  Action::start(target);
  elapsed_ = 0;
  steps_ = 0;
}

uint64_t IntervalAction::stepsFor(double firstStep) const {
  if (firstStep >= FrameClock::kStep) return std::max<uint64_t>(1, FrameClock::framesFor(duration_));
  return 1 + FrameClock::framesFor(duration_ - firstStep);
}

double IntervalAction::step(double dt) {
  if (done_) return dt;
  if (steps_++ == 0) stepsNeeded_ = stepsFor(dt);
  // The position along the way follows the seconds; when it ends is a count of steps, so a
  // long wait never drifts by the rounding of its sum.
  elapsed_ += dt;
  const bool finished = steps_ >= stepsNeeded_;
  const double progress = (finished || duration_ <= 0) ? 1.0 : std::clamp(elapsed_ / duration_, 0.0, 1.0);
  update(progress);
  if (!finished) return kRunning;
  done_ = true;
  return std::max(0.0, elapsed_ - duration_);
}

double InstantAction::step(double dt) {
  if (done_) return dt;
  done_ = true;
  perform();
  return dt;
}

}  // namespace engine
