/*
 * Timing base for actions: step() answers kRunning until the end, then the time left unused, which
 * a Sequence passes on.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::start(Node* target) {
  target_ = target;
  done_ = false;
}

void IntervalAction::start(Node* target) {
  Action::start(target);
  elapsed_ = 0;
}

double IntervalAction::step(double dt) {
  if (done_) return dt;
  elapsed_ += dt;
  const bool finished = elapsed_ >= duration_ - kTimeEpsilon;
  const double progress = (finished || duration_ <= 0) ? 1.0 : std::clamp(elapsed_ / duration_, 0.0, 1.0);
  update(progress);
  if (!finished) return kRunning;
  done_ = true;
  // Finishing within kTimeEpsilon short of the duration would give a negative, which callers read
  // as still running.
  return std::max(0.0, elapsed_ - duration_);
}

double InstantAction::step(double dt) {
  if (done_) return dt;
  done_ = true;
  perform();
  return dt;
}

}  // namespace engine
