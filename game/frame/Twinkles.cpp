#include "frame/Twinkles.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

namespace {
constexpr const char* kStarImage = "Star_2.png";
constexpr float kWaveGap = 1.0f;
constexpr double kGrowSeconds = 0.7;
constexpr uint8_t kStarOpacity = 200;
}  // namespace

const TwinkleTable kStationTwinkles{
    {{{{30, 875}, 0.0}, {{256, 755}, 0.0}, {{503, 530}, 0.3}, {{198, 385}, 0.2}, {{50, 620}, 0.5}}},
    {{{{385, 730}, 0.2}, {{228, 260}, 0.8}, {{600, 870}, 0.4}, {{125, 265}, 0.7}, {{590, 310}, 0.5}}},
};

const TwinkleTable kMainMenuTwinkles{
    {{{{30, 875}, 0.0}, {{256, 755}, 0.0}, {{491, 472}, 0.3}, {{198, 385}, 0.2}, {{50, 620}, 0.5}}},
    {{{{385, 730}, 0.2}, {{228, 60}, 0.8}, {{600, 870}, 0.4}, {{125, 265}, 0.7}, {{590, 110}, 0.5}}},
};

void TwinklingScreen::startTwinkles() { scheduleOnce(&TwinklingScreen::StarAnimation_1, kWaveGap); }

void TwinklingScreen::StarAnimation_1() {
  showWave(twinkles_.wave1);
  scheduleOnce(&TwinklingScreen::StarAnimation_2, kWaveGap);
}

void TwinklingScreen::StarAnimation_2() {
  showWave(twinkles_.wave2);
  scheduleOnce(&TwinklingScreen::StarAnimation_1, kWaveGap);
}

void TwinklingScreen::showWave(const TwinkleWave& wave) {
  for (const TwinkleRow& row : wave) {
    engine::Sprite* star = engine::Sprite::create(kStarImage);
    star->setName("twinkle");
    star->setPosition(screenPoint(row.place));
    star->setScale(0);
    star->setOpacity(kStarOpacity);
    addChild(star, 0);

    engine::Action* grow = engine::Spawn::create(
        {engine::ScaleTo::create(kGrowSeconds, scaleMin), engine::RotateBy::create(kGrowSeconds, 180)});
    engine::Action* shrink = engine::ScaleTo::create(kGrowSeconds, 0.0f);
    // A finished star leaves the layer, so an open screen does not pile up invisible sprites.
    engine::Action* leave = engine::RemoveSelf::create();
    if (row.delay > 0) {
      star->runAction(engine::Sequence::create({engine::DelayTime::create(row.delay), grow, shrink, leave}));
    } else {
      star->runAction(engine::Sequence::create({grow, shrink, leave}));
    }
  }
}
