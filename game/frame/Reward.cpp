/*
 * Plays a reward on a screen: the burst and its sound at once, the spoken praise later as a tagged
 * action. No state is kept here; a pending praise lives on the screen, which is why cancelling
 * needs only the screen and the tag.
 */
#include "frame/Reward.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "frame/ScreenLayer.h"

void Reward::burst(ScreenLayer& screen, engine::Vec2 point, const RewardLook& look) {
  screen.CallPartical(point, look.plist);
  screen.CallSound(look.sound);
}

void Reward::praise(ScreenLayer& screen, const char* praise, double delay) {
  if (!praise) return;
  screen.runAction(engine::Sequence::create({engine::DelayTime::create(delay),
                                             engine::CallFunc::create(&screen, &ScreenLayer::CallSound, praise)}),
                   kPraiseTag);
}

void Reward::give(ScreenLayer& screen, engine::Vec2 point, const char* praise, double delay, const RewardLook& look) {
  burst(screen, point, look);
  // Qualified because the parameter hides the method's name. The delay counts from the burst's
  // start, and a null praise leaves the burst alone.
  Reward::praise(screen, praise, delay);
}

void Reward::cancelPraise(ScreenLayer& screen) { screen.stopActionByTag(kPraiseTag); }

// Built on the first call and shared by reference afterwards; differing spellings are separate
// entries.
const std::vector<std::string>& Reward::spokenFiles() {
  static const std::vector<std::string> kFiles = {
      "Wow.mp3",      "Awesome.mp3",   "Excellent.mp3", "Execellent.mp3", "Exellent.mp3",   "Great.mp3",  "Superb.mp3",
      "Welldone.mp3", "fantastic.mp3", "fanstatic.mp3", "perfect.mp3",    "thatsGreat.mp3", "correct.mp3"};
  return kFiles;
}
