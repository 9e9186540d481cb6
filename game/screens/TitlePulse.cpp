/*
 * Builds the title's endless scaling action from the screen's own scale factor; the caller runs it
 * on a sprite.
 */
#include "screens/TitlePulse.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"

engine::Action* makeTitlePulse(const ScaleFields& scales) {
  constexpr double kStep = 1.65;
  const float full = scales.scaleMin;
  const float squashed = scales.scaledMin(0.95);
  // The third step restores full size, so each cycle starts where the last ended.
  return engine::RepeatForever::create(engine::Sequence::create({
      engine::ScaleTo::create(kStep, full, squashed),
      engine::ScaleTo::create(kStep, squashed, full),
      engine::ScaleTo::create(kStep, full),
  }));
}
