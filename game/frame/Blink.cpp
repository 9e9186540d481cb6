/*
 * Runs the blink as an endless image loop on a sprite, or ends it on the closed image.
 */
#include "frame/Blink.h"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/FrameAnimation.h"

void restartBlink(engine::Sprite& eyes, const BlinkLook& look) {
  eyes.stopAllActions();
  eyes.runAction(engine::RepeatForever::create(
      engine::FrameAnimation::create({look.frames[0], look.frames[1], look.frames[2]}, look.secondsPerFrame)));
}

// Open for the look's open frames, closed where it shows its closed one.
void restartBlink(engine::Sprite& layer, const BlinkLook& look, const std::string& open, const std::string& closed) {
  std::vector<std::string> frames;
  // The string_view compares text, not pointers; kDressUPBlink gives open, open, closed.
  for (const char* frame : look.frames) frames.push_back(frame == std::string_view(look.closed) ? closed : open);
  layer.stopAllActions();
  layer.runAction(
      engine::RepeatForever::create(engine::FrameAnimation::create(std::move(frames), look.secondsPerFrame)));
}

void closeEyes(engine::Sprite& eyes, const BlinkLook& look) {
  // The loop never ends by itself, so left running it would replace the closed image at a later
  // frame.
  eyes.stopAllActions();
  eyes.setTexture(look.closed);
}
