#include "frame/Nudge.h"

#include <cstddef>
#include <iterator>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

static_assert(std::size(kWiggleSwings) == 4, "wiggle() plays four swings");
static_assert(
    [] {
      float sum = 0;
      for (const WiggleSwing& swing : kWiggleSwings) sum += swing.degrees;
      return sum == 0;
    }(),
    "the wobble ends where it began");

void Nudge::start(engine::Node* control) {
  stop();
  if (!control) return;
  control_ = control;
  restRotation_ = control->rotation();
  restScaleX_ = control->scaleX();
  restScaleY_ = control->scaleY();
  control->runAction(kind_ == NudgeKind::Wiggle ? wiggle() : pulse(), tag());
}

// Restores even when someone else stopped the motion halfway (a pick-up stills a panel
// sprite by stopping all its actions), so no control is ever left tilted or swollen.
void Nudge::stop() {
  if (!control_) return;
  engine::Node* control = control_;
  control_ = nullptr;
  control->stopActionByTag(tag());
  // Only what this motion moves goes back: the other may be running on the same control.
  if (kind_ == NudgeKind::Wiggle) {
    control->setRotation(restRotation_);
  } else {
    control->setScale(restScaleX_, restScaleY_);
  }
}

bool Nudge::running() const { return control_ && control_->getActionByTag(tag()); }

engine::Action* Nudge::wiggle() const {
  engine::Node* control = control_;
  const float rest = restRotation_;
  // The swings sum to nothing, but the last step sets the rest itself so no rounding is left.
  return engine::Sequence::create({
      engine::RotateBy::create(kWiggleSwings[0].seconds, kWiggleSwings[0].degrees),
      engine::RotateBy::create(kWiggleSwings[1].seconds, kWiggleSwings[1].degrees),
      engine::RotateBy::create(kWiggleSwings[2].seconds, kWiggleSwings[2].degrees),
      engine::RotateBy::create(kWiggleSwings[3].seconds, kWiggleSwings[3].degrees),
      engine::CallFunc::create([control, rest] { control->setRotation(rest); }),
  });
}

engine::Action* Nudge::pulse() const {
  return engine::RepeatForever::create(engine::Sequence::create({
      engine::ScaleTo::create(kPulseHalfSeconds, restScaleX_ * kPulseGrowth, restScaleY_ * kPulseGrowth),
      engine::ScaleTo::create(kPulseHalfSeconds, restScaleX_, restScaleY_),
  }));
}
