/*
 * Builds the main menu and answers its two buttons. setUp adds the sprites and starts their
 * animations, most of them endless loops that need no further control. Places are kept in design
 * units and converted when a sprite is made. A touch is tested against play first: play locks
 * touches, runs a timed sequence on the button and ends in the spa, while more games goes through
 * askGrownUp before the host is called.
 */
#include "screens/MainMenu.h"

#include "app/SceneManager.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "platform/InterfaceJNI.h"
#include "screens/TitlePulse.h"

namespace {

constexpr const char* kChime = "shine_sound_1.mp3";

constexpr engine::Vec2 kTitleStart{316, 1500};
constexpr engine::Vec2 kCharacterPlace{180, 432};

}  // namespace

// The title falls past its place, bounces up and settles.
std::span<const MainMenu::TitleDropStep> MainMenu::titleDrop() {
  // The steps last 0.7 + 0.15 + 0.35 = 1.2 s in all. addTitle reads exactly three by index, so a
  // fourth row would be ignored and a missing one read out of bounds.
  static constexpr TitleDropStep kSteps[] = {
      {.seconds = 0.7, .to = {316, 955}},
      {.seconds = 0.15, .to = {316, 985}},
      {.seconds = 0.35, .to = {316, 955}},
  };
  return kSteps;
}

std::span<const MainMenu::TitleStarRow> MainMenu::titleStarRows() {
  static constexpr TitleStarRow kRows[] = {
      {.field = &MainMenu::titleStar1, .name = "titleStar1", .place = {321, 859}, .delay = 0.35},
      {.field = &MainMenu::titleStar2, .name = "titleStar2", .place = {557, 945}, .delay = 0.55},
      {.field = &MainMenu::titleStar3, .name = "titleStar3", .place = {274, 909}, .delay = 0.45},
  };
  return kRows;
}

bool MainMenu::setUp() {
  if (!setUpFrame()) return false;
  bgSprite = addBackground("bg_Spalsh.png", "bgSprite");
  addCharacter();
  addTitle();
  addTitleStars();
  addButtons();
  startTwinkles();
  // Hides the header and the footer banner alike, so one left by an earlier screen does not stay
  // over the menu.
  InterfaceJNI::BannerHide();
  return true;
}

void MainMenu::addCharacter() {
  characterSprite = addSprite("Charecter.png", scales().designPoint(kCharacterPlace), "characterSprite");
  // Shares the body's point, so the two must move together.
  eyesSprite = addSprite("Charecter_close_eye.png", scales().designPoint(kCharacterPlace), "eyesSprite");
  // Open for 1.0 s, closed for 0.5 s.
  eyesSprite->runAction(engine::RepeatForever::create(engine::FrameAnimation::create(
      {"Charecter_open_eye.png", "Charecter_open_eye.png", "Charecter_close_eye.png"}, 0.5)));
}

void MainMenu::addTitle() {
  titleSprite = addSprite("Title.png", scales().designPoint(kTitleStart), "titleSprite");
  const std::span<const TitleDropStep> drop = titleDrop();
  // The sound is the last step, so it is asked for only once the title has settled, 1.2 s in.
  titleSprite->runAction(engine::Sequence::create({
      engine::MoveTo::create(drop[0].seconds, scales().designPoint(drop[0].to)),
      engine::MoveTo::create(drop[1].seconds, scales().designPoint(drop[1].to)),
      engine::MoveTo::create(drop[2].seconds, scales().designPoint(drop[2].to)),
      engine::CallFunc::create(static_cast<ScreenLayer*>(this), &ScreenLayer::CallSound, "lumbrisong.wav"),
  }));
  // Runs beside the drop, not after it.
  titleSprite->runAction(makeTitlePulse(scales()));
}

void MainMenu::addTitleStars() {
  for (const TitleStarRow& row : titleStarRows()) {
    engine::Sprite* star = addSprite("Star_2.png", GetPositionMinTitle(row.place), row.name);
    star->setScale(0);
    star->setOpacity(200);
    // The delay is inside the loop, so the cycles last 1.35, 1.55 and 1.45 s and the stars drift
    // out of step.
    star->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::DelayTime::create(row.delay),
        engine::ScaleTo::create(0.5, scaleMin),
        engine::ScaleTo::create(0.5, 0.0f),
    })));
    this->*row.field = star;
  }
}

void MainMenu::addButtons() {
  playButton = addSprite("BT_Play.png", scales().designPoint({491, 396}), "playButton");
  const float full = scaleMin;
  const float squashed = scales().scaledMin(0.92);
  // One round takes 3 × 1.3 + 0.5 = 4.4 s: flattened, narrowed, back to full size, then a rest.
  playButton->runAction(engine::RepeatForever::create(engine::Sequence::create({
      engine::ScaleTo::create(1.3, full, squashed),
      engine::ScaleTo::create(1.3, squashed, full),
      engine::ScaleTo::create(1.3, full),
      engine::DelayTime::create(0.5),
  })));
  moreGamesButton = addSprite("BT_moregame.png", scales().designPoint({493, 218}), "moreGamesButton");
}

void MainMenu::TouchOnSprite() {
  if (touchHits(playButton)) {
    CallSound(kChime);
    // Keeps a second tap during the delay from starting another hand-over.
    TouchEnable(false);
    ScreenLayer* self = this;
    playButton->runAction(engine::Sequence::create({
        engine::CallFunc::create(self, &ScreenLayer::CallPartical, playButton->position(), "RightSel.plist"),
        engine::DelayTime::create(kPlayDelay),
        engine::CallFunc::create(self, &ScreenLayer::TouchEnable, true),
        engine::CallFunc::create(this, &MainMenu::CallPlayArea),
    }));
  } else if (touchHits(moreGamesButton)) {
    CallSound(kChime);
    // The callback captures nothing, so it does not depend on this screen.
    askGrownUp([] { InterfaceJNI::MoreGame(); });
  }
}

void MainMenu::CallPlayArea() { SceneManager::OnSpa(); }
