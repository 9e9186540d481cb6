/*
 * Both calls clear the eyes' actions first, so blinks do not pile up and a running one cannot
 * reopen eyes that were just closed.
 */
#include "frame/Blink.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/FrameAnimation.h"

void restartBlink(engine::Sprite& eyes, const BlinkLook& look) {
  eyes.stopAllActions();
  eyes.runAction(engine::RepeatForever::create(
      engine::FrameAnimation::create({look.frames[0], look.frames[1], look.frames[2]}, look.secondsPerFrame)));
}

void closeEyes(engine::Sprite& eyes, const BlinkLook& look) {
  eyes.stopAllActions();
  eyes.setTexture(look.closed);
}
