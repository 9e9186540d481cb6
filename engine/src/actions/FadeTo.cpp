/*
 * Fades a node linearly from the opacity it has when the action starts.
 */
#include "engine/actions/FadeTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

void FadeTo::start(Node* target) {
  IntervalAction::start(target);
  from_ = target->opacity();
}

void FadeTo::update(double t) {
  const double value = static_cast<double>(from_) + (static_cast<double>(to_) - static_cast<double>(from_)) * t;
  // Rounded, not truncated: 255 to 0 at t = 0.5 gives 128.
  target_->setOpacityClamped(static_cast<int>(std::lround(value)));
}

}  // namespace engine
