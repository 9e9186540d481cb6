// The spa's buttons: the settings menu folding out and back with every button on time, the
// music switch, like, back to the title menu after one interstitial, and next.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "SpaFixture.h"

using namespace testing_support;

namespace {

class SpaMenu : public SpaTest {
 protected:
  void SetUp() override {
    SpaTest::SetUp();
    settle();
  }
  struct Places {
    int frame;  // after the tap
    float back, sound, like;  // window y, all at x 55
  };
  void expectWalk(const std::vector<Places>& walk) {
    int done = 0;
    for (const Places& p : walk) {
      step(p.frame - done);
      done = p.frame;
      EXPECT_EQ(at("backButton"), (engine::Vec2{55, p.back})) << p.frame;
      EXPECT_EQ(at("soundButton"), (engine::Vec2{55, p.sound})) << p.frame;
      EXPECT_EQ(at("likeButton"), (engine::Vec2{55, p.like})) << p.frame;
    }
  }
  std::string settingsFile() const {
    std::ifstream in(data.path() / engine::Settings::kFileName);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(SpaMenu, OpensInPointNineSecondsAndFoldsInOnePointFiveWithEveryButtonOnTime) {
  EXPECT_EQ(at("settingsButton"), (engine::Vec2{55, 1075}));
  expectWalk({{0, 1075, 1075, 1075}});
  tap(centreOf("settingsButton"));
  EXPECT_EQ(effects().back(), "PlayButton.mp3");
  expectWalk({{18, 975, 975, 975}, {36, 975, 875, 875}});
  tap(centreOf("settingsButton"));
  EXPECT_EQ(countEffect("PlayButton.mp3"), 1) << "touch is off while it opens";
  expectWalk({{54, 975, 875, 775}});
  EXPECT_EQ(at("settingsButton"), (engine::Vec2{55, 1075}));

  step(30);
  tap(centreOf("settingsButton"));
  // Each button rests a step on its own slot, then climbs one slot per 0.3 s.
  expectWalk({{18, 975, 875, 775},
              {36, 975, 875, 775},
              {54, 975, 875, 875},
              {72, 975, 975, 975},
              {90, 1075, 1075, 1075}});
  EXPECT_EQ(countEffect("PlayButton.mp3"), 2);
}

TEST_F(SpaMenu, TheMusicButtonSwitchesTheMusicOffAndOnFlushedAndFoldsTheMenu) {
  tap(centreOf("settingsButton"));
  step(60);
  tap(centreOf("soundButton"));
  EXPECT_EQ(sprite("soundButton")->file(), "bt_music_off.png");
  EXPECT_FALSE(stage->settings().getBool("SoundOn"));
  EXPECT_NE(settingsFile().find("false"), std::string::npos) << "flushed at once";
  EXPECT_EQ(files(engine::AudioRequestKind::MusicPause).size(), 1u);
  step(100);
  EXPECT_EQ(at("soundButton"), (engine::Vec2{55, 1075})) << "folded";

  tap(centreOf("settingsButton"));
  step(60);
  tap(centreOf("soundButton"));
  EXPECT_EQ(sprite("soundButton")->file(), "bt_music_on.png");
  EXPECT_TRUE(stage->settings().getBool("SoundOn"));
  EXPECT_NE(settingsFile().find("true"), std::string::npos);
  EXPECT_EQ(files(engine::AudioRequestKind::MusicPlay).back(), "mainbg.mp3");
}

TEST_F(SpaMenu, LikeAsksForTheRatingAndFoldsTheMenu) {
  tap(centreOf("settingsButton"));
  step(60);
  host->clear();
  tap(centreOf("likeButton"));
  EXPECT_EQ(host->methods(), std::vector<std::string>{"RateGame"});
  step(100);
  EXPECT_EQ(at("likeButton"), (engine::Vec2{55, 1075}));
  EXPECT_EQ(screen(), "Spa");
}

TEST_F(SpaMenu, BackShowsOneInterstitialThenTheTitleMenuEvenWhenTappedTwiceInAFrame) {
  tap(centreOf("settingsButton"));
  step(60);
  host->clear();
  const engine::Vec2 back = centreOf("backButton");
  tap(back);
  tap(back);
  EXPECT_EQ(host->methods().front(), "IntertialCall") << "the interstitial before the menu's set-up";
  step();
  EXPECT_EQ(screen(), "MainMenu");
  step(10);
  const std::vector<std::string> calls = host->methods();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "IntertialCall"), 1);
}

TEST_F(SpaMenu, FoldedButtonsAreReachedOnlyThroughTheSettingsButton) {
  host->clear();
  tap({55, 775});
  tap({55, 975});
  EXPECT_TRUE(host->methods().empty()) << "nothing lies there while folded";
  tap({55, 1075});
  EXPECT_EQ(countEffect("PlayButton.mp3"), 1);
  EXPECT_TRUE(host->methods().empty()) << "the settings button covers the stack";
}

TEST_F(SpaMenu, NextWorksInEveryStageAndTwoTapsSwitchOnce) {
  nextStage(3);
  const engine::Vec2 next = centreOf("nextSceneButton");
  const uint64_t generation = stage->sceneGeneration();
  tap(next);
  tap(next);
  step();
  EXPECT_EQ(screen(), "MakeUp");
  EXPECT_EQ(stage->sceneGeneration(), generation + 1) << "one switch";
}

}  // namespace
