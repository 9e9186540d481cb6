/*
 * Two methods schedule each other, so after startTwinkles() waves 1 and 2 take turns one second
 * apart, the first coming a second after the call. Each wave makes new star sprites from a table
 * of places and delays, and a star removes itself at the end of its own action sequence, so no
 * list of them is kept.
 */
#include "frame/Twinkles.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

namespace {
constexpr const char* kStarImage = "Star_2.png";
constexpr double kWaveGap = 1.0;
constexpr double kGrowSeconds = 0.7;
constexpr uint8_t kStarOpacity = 200;
}  // namespace

const TwinkleTable kStationTwinkles{
    .wave1 = {{{.place = {30, 875}, .delay = 0.0},
               {.place = {256, 755}, .delay = 0.0},
               {.place = {503, 530}, .delay = 0.3},
               {.place = {198, 385}, .delay = 0.2},
               {.place = {50, 620}, .delay = 0.5}}},
    .wave2 = {{{.place = {385, 730}, .delay = 0.2},
               {.place = {228, 260}, .delay = 0.8},
               {.place = {600, 870}, .delay = 0.4},
               {.place = {125, 265}, .delay = 0.7},
               {.place = {590, 310}, .delay = 0.5}}},
};

// The delays equal the station table's; three stars have a lower y: the third of wave 1, and the
// second and fifth of wave 2, these two by 200.
const TwinkleTable kMainMenuTwinkles{
    .wave1 = {{{.place = {30, 875}, .delay = 0.0},
               {.place = {256, 755}, .delay = 0.0},
               {.place = {491, 472}, .delay = 0.3},
               {.place = {198, 385}, .delay = 0.2},
               {.place = {50, 620}, .delay = 0.5}}},
    .wave2 = {{{.place = {385, 730}, .delay = 0.2},
               {.place = {228, 60}, .delay = 0.8},
               {.place = {600, 870}, .delay = 0.4},
               {.place = {125, 265}, .delay = 0.7},
               {.place = {590, 110}, .delay = 0.5}}},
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

// Waves overlap: a star with delay 0.8 lasts 0.8 + 0.7 + 0.7 = 2.2 s, so it is still shrinking
// when the second wave after its own starts.
void TwinklingScreen::showWave(const TwinkleWave& wave) {
  for (const TwinkleRow& row : wave) {
    engine::Sprite* star = engine::Sprite::create(kStarImage);
    star->setName("twinkle");
    star->setPosition(screenPoint(row.place));
    // Zero scale keeps the star unseen while its delay runs.
    star->setScale(0);
    star->setOpacity(kStarOpacity);
    addChild(star, 0);

    // Both run for the same 0.7 s, so the half turn ends just as the star reaches full size.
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
