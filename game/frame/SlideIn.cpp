/*
 * Builds the slide from absolute moves, so the node ends exactly on its rest point wherever it
 * started.
 */
#include "frame/SlideIn.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"

// For rest x = 100 the node passes 120, then 80, then stops at 100. Each target has the rest y, so
// only the first move can be slanted.
engine::Action* createSlideIn(engine::Vec2 rest) {
  return engine::Sequence::create({
      engine::MoveTo::create(kSlideApproachSeconds, {rest.x + kSlideOvershoot, rest.y}),
      engine::MoveTo::create(kSlideSettleSeconds, {rest.x - kSlideOvershoot, rest.y}),
      engine::MoveTo::create(kSlideSettleSeconds, rest),
  });
}

void slideIn(engine::Node& node, engine::Vec2 start, engine::Vec2 rest) {
  node.setPosition(start);
  node.runAction(createSlideIn(rest));
}
