// The spa's effects: praise bursts and spoken praise, the eye clock, the water drops that a
// washing leaves for the towel, the blink.
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioPlayer.h"
#include "frame/Blink.h"
#include "frame/Reward.h"
#include "spa/Spa.h"

namespace {

// Stage changes remove the drops in this order.
constexpr int kDropRemovalOrder[] = {1001, 1003, 1004, 1005, 1006, 1007, 1008, 1002};
constexpr double kDropScale = 1.8;
constexpr double kDropReset = 0.01;
constexpr int kDropZ = 1;
constexpr double kClockHandSeconds = 3.6;
constexpr double kPraiseDelay = 0.3;

}  // namespace

std::span<const SpaWaterDropRow> Spa::waterDropRows() {
  static constexpr SpaWaterDropRow kRows[] = {
      {.tag = 1001, .start = {323, 677}, .end = {323, 657}, .seconds = 1.2},
      {.tag = 1002, .start = {379, 585}, .end = {379, 565}, .seconds = 1.4},
      {.tag = 1003, .start = {170, 520}, .end = {170, 500}, .seconds = 1.6},
      {.tag = 1004, .start = {381, 492}, .end = {381, 472}, .seconds = 1.8},
      {.tag = 1005, .start = {260, 358}, .end = {260, 338}, .seconds = 1.9},
      {.tag = 1006, .start = {389, 315}, .end = {389, 295}, .seconds = 1.0},
      {.tag = 1007, .start = {485, 445}, .end = {485, 425}, .seconds = 1.1},
      {.tag = 1008, .start = {333, 512}, .end = {333, 492}, .seconds = 1.6},
  };
  return kRows;
}

// The burst shows at once, while the praise is given a delay of 0.3 s. The burst goes through
// Spa::CallPartical, so its handling of covered eyes applies here too.
void Spa::rewardStep(const char* praise, engine::Vec2 designPoint) {
  CallPartical(screenPoint(designPoint), "bl.plist");
  ::Reward::praise(*this, praise, kPraiseDelay);
}

// Bursts come as the pads or slices fly back: her eyes open again with the first.
void Spa::onBurst() {
  if (eyeCoverState == 1) {
    eyeCoverState = 2;
    restartBlink();
  }
}

void Spa::startClock() {
  // Touch goes off at once: with numbered locks nothing but the pieces' landing gives it back.
  clockLock_ = touchLocks().lock();
  clockFace->runAction(engine::Sequence::create(
      {engine::Show::create(), engine::DelayTime::create(kClockSeconds), engine::Hide::create()}));
  clockHand->runAction(
      engine::Sequence::create({engine::Show::create(), engine::RotateBy::create(kClockHandSeconds, 360),
                                engine::DelayTime::create(kClockSeconds - kClockHandSeconds), engine::Hide::create()}));
  CallSound("ClockSound.mp3");
}

void Spa::removeDrops() {
  for (int tag : kDropRemovalOrder) removeChildByTag(tag);
}

void Spa::WaterAnimation() {
  removeDrops();
  dropsCreated = 1;
  const float scale = scales().scaledMin(kDropScale);
  for (const SpaWaterDropRow& row : waterDropRows()) {
    auto* drop = engine::Sprite::create("HV_sprywater.png");
    drop->setName("waterDrop");
    drop->setScale(scale);
    const engine::Vec2 start = GetPositionMinLady(row.start);
    const engine::Vec2 end = GetPositionMinLady(row.end);
    drop->setPosition(start);
    addChild(drop, kDropZ, row.tag);
    drop->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::Spawn::create({engine::ScaleTo::create(row.seconds, scale), engine::MoveTo::create(row.seconds, end)}),
        engine::Spawn::create({engine::ScaleTo::create(kDropReset, 0.0f), engine::MoveTo::create(kDropReset, start)}),
    })));
  }
}

// The member hides the free function of the same name, so the leading :: is needed to reach it.
void Spa::restartBlink() { ::restartBlink(*eyes, kSpaBlink); }

void Spa::closeEyes() { ::closeEyes(*eyes, kSpaBlink); }

// Only what the tools themselves sound: a praise or a sparkle still sounding is heard out.
void Spa::stopToolSounds() {
  engine::AudioPlayer& audio = engineServices().audio();
  for (const SpaToolRow& tool : toolRows()) {
    for (const char* sound : {tool.loopSound, tool.useSound}) {
      if (sound) audio.stopEffect(sound);
    }
  }
}
