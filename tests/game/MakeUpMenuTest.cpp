// The make-up's top row: the settings menu fans out sideways and folds back, 0.9 s each way
// with touch off meanwhile; like, music and back do their work; next leaves at once.
#include <gtest/gtest.h>

#include <algorithm>

#include "MakeUpFixture.h"
#include "app/MakeupGlobals.h"

using engine::AudioRequestKind;
using engine::Vec2;

namespace {

class MakeUpMenu : public testing_support::MakeUpTest {
 protected:
  void SetUp() override {
    MakeUpTest::SetUp();
    settle();
  }
  void settle(double seconds = 0.82) { step(static_cast<int>(frames(seconds))); }
  // x of back, music and like on the top row (all at y 1075).
  std::vector<float> fan() const {
    std::vector<float> xs;
    for (const char* name : {"backButton", "soundButton", "likeButton"}) {
      EXPECT_EQ(at(name).y, 1075) << name;
      xs.push_back(at(name).x);
    }
    return xs;
  }
};

struct FanMoment {
  uint64_t frames;  // after the tap
  std::vector<float> backSoundLike;
};

TEST_F(MakeUpMenu, SettingsFansTheMenuOutAndFoldsItBack) {
  const FanMoment opening[] = {
      {9, {105, 105, 105}}, {18, {155, 155, 155}}, {36, {155, 255, 255}}, {54, {155, 255, 355}}};
  const FanMoment folding[] = {{18, {155, 255, 255}}, {36, {155, 155, 155}}, {45, {105, 105, 105}}, {54, {55, 55, 55}}};
  for (const auto* moments : {&opening, &folding}) {
    tapOn("settingsButton");
    const uint64_t tapped = stage->frame();
    EXPECT_EQ(effectsSince(tapped), std::vector<std::string>{"PlayButton.mp3"});
    for (const FanMoment& m : *moments) {
      while (stage->frame() < tapped + m.frames) {
        EXPECT_FALSE(touchOn()) << "touch is off while the menu moves";
        step();
      }
      EXPECT_EQ(fan(), m.backSoundLike) << m.frames << " frames in";
    }
    EXPECT_TRUE(touchOn()) << "back when like arrives";
    EXPECT_EQ(at("settingsButton"), (Vec2{55, 1075}));
  }
}

TEST_F(MakeUpMenu, AThumbnailsLateReleaseDoesNotCutTheMenusLockShort) {
  struct Case {
    const char* category;  // a button on the first page, or "" to stay on the eyeball
    bool nextPage;         // turn to page 2 first (eye shadow)
    uint64_t lateRelease;  // frames after the choice: 0.98 s, or 0.52 s for shadow and blush
  };
  const Case cases[] = {{"", false, 59}, {"lipstickButton", false, 59}, {"", true, 32}};
  for (const Case& c : cases) {
    openMakeUp();
    settle();
    if (c.nextPage) {
      tapOn("categoryNextButton");
      settle();
    }
    if (*c.category) tapOn(c.category);
    tapOn(slot(2));  // locks touch, gives it back on the next frame
    const uint64_t chosen = stage->frame();
    step(10);
    tapOn("settingsButton");  // the menu's own lock, to 0.9 s from here (frame 64)
    while (stage->frame() < chosen + c.lateRelease + 2) step();
    EXPECT_FALSE(touchOn()) << "a stale release changes nothing, " << c.lateRelease;
    tapOn("settingsButton");  // lost
    settle(1.5);
    EXPECT_EQ(fan(), (std::vector<float>{155, 255, 355})) << "the menu ends open, back reachable";
  }
  tapOn("backButton");
  step();
  EXPECT_EQ(screen(), "Spa");
}

TEST_F(MakeUpMenu, MusicTurnsOffWithItsClickAndFoldsTheMenu) {
  tapOn("settingsButton");
  settle(1.0);
  tapOn("soundButton");
  const uint64_t tapped = stage->frame();
  EXPECT_EQ(image("soundButton"), "bt_music_off.png");
  EXPECT_FALSE(stage->settings().getBool("SoundOn"));
  EXPECT_EQ(effectsSince(tapped), std::vector<std::string>{"PlayButton.mp3"});
  settle(1.0);
  EXPECT_EQ(fan(), (std::vector<float>{55, 55, 55}));
  EXPECT_EQ(files(AudioRequestKind::MusicPause).size(), 1u);
}

TEST_F(MakeUpMenu, LikeAsksForTheRatingPageAndFoldsTheMenu) {
  tapOn("settingsButton");
  settle(1.0);
  host->clear();
  tapOn("likeButton");
  EXPECT_EQ(host->methods(), std::vector<std::string>{"RateGame"});
  settle(1.0);
  EXPECT_EQ(fan(), (std::vector<float>{55, 55, 55}));
  EXPECT_EQ(screen(), "MakeUp");
}

TEST_F(MakeUpMenu, BackAsksForAnInterstitialThenOpensTheSpaOnceForTwoTapsInAFrame) {
  Glow_IndexMain = 9;
  tapOn("settingsButton");
  settle(1.0);
  host->clear();
  const uint64_t generation = stage->sceneGeneration();
  const Vec2 back = centreOf("backButton");
  tap(back);
  tap(back);
  step();
  EXPECT_EQ(screen(), "Spa");
  EXPECT_EQ(stage->sceneGeneration(), generation + 1);
  std::vector<std::string> afterBack = host->methods();
  host->clear();
  SceneManager::OnSpa();
  std::vector<std::string> expected{"IntertialCall"};
  for (const std::string& m : host->methods()) expected.push_back(m);
  EXPECT_EQ(afterBack, expected) << "one interstitial, then what the spa's own set-up asks";
  EXPECT_EQ(Glow_IndexMain, 9) << "the make-up stays in the globals";
}

TEST_F(MakeUpMenu, NextOpensTheDressUpAtOnceSilentlyAndAsksTheHostNothingOfItsOwn) {
  host->clear();
  const uint64_t generation = stage->sceneGeneration();
  const uint64_t tapped = stage->frame();
  const Vec2 next = centreOf("nextSceneButton");
  tap(next);
  tap(next);
  step();
  EXPECT_EQ(screen(), "DressUP");
  EXPECT_EQ(stage->sceneGeneration(), generation + 1);
  EXPECT_EQ(effectsSince(tapped), std::vector<std::string>{});
  const std::vector<std::string> afterNext = host->methods();
  host->clear();
  SceneManager::OnDressUP();
  EXPECT_EQ(afterNext, host->methods()) << "only what the dress-up's own set-up asks";
  EXPECT_EQ(std::count(afterNext.begin(), afterNext.end(), std::string("IntertialCall")), 1);
}

}  // namespace
