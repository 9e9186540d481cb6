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

// Drives the spa's buttons by tapping them and then checks positions, sounds, host calls, the
// current screen and the settings file on disk. Most tests first tap the settings button and step
// 60 frames, since the menu takes 0.9 s (54 frames) to open and ignores touch until then. Where a
// fold is checked, 100 frames cover its 1.5 s (90 frames). Tests that read the host's calls clear
// the list first, so that only calls caused by the tap remain.
class SpaMenu : public SpaTest {
 protected:
  void SetUp() override {
    SpaTest::SetUp();
    settle();
  }
  std::string settingsFile() const {
    std::ifstream in(data.path() / engine::Settings::kFileName);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(SpaMenu, OpensInPointNineSecondsAndFoldsInOnePointFiveWithEveryButtonOnTime) {
  using testing_support::Finger;
  // (time, back, music, like): window y of each button, all at x 55.
  struct Slots {
    double at;
    float back, sound, like;
  };
  // Slots lie 100 px apart and a button covers one in 0.3 s. Opening, the like button passes 975
  // and 875 and reaches 775 after three steps, while back stops at 975 after one.
  const Slots open[] = {{0.0, 1075, 1075, 1075}, {0.3, 975, 975, 975}, {0.6, 975, 875, 875}, {0.9, 975, 875, 775}};
  // Folding from 1.2 s, each button first rests a step on its own slot, then climbs one slot
  // per 0.3 s; all arrive together after 1.5 s.
  const Slots fold[] = {{1.5, 975, 875, 775}, {1.8, 975, 875, 775}, {2.1, 975, 875, 875},
                        {2.4, 975, 975, 975}, {2.7, 1075, 1075, 1075}};
  std::vector<testing_support::TimelineRow> rows = {
      {.at = 0.0, .finger = Finger::Tap, .on = "settingsButton"},
      {.at = 0.0, .sound = "PlayButton.mp3"},
  };
  // Each moment yields four rows; the settings button's row is the same every time, because it
  // must stay put while the others move.
  auto add = [&rows](const Slots& s) {
    rows.push_back({.at = s.at, .node = "backButton", .position = engine::Vec2{55, s.back}});
    rows.push_back({.at = s.at, .node = "soundButton", .position = engine::Vec2{55, s.sound}});
    rows.push_back({.at = s.at, .node = "likeButton", .position = engine::Vec2{55, s.like}});
    rows.push_back({.at = s.at, .node = "settingsButton", .position = engine::Vec2{55, 1075}});
  };
  add(open[0]);
  add(open[1]);
  rows.push_back({.at = 0.6, .finger = Finger::Tap, .on = "settingsButton"});  // touch is off while it opens
  // The list holds all effects so far, so a tap that got through would show up as a second entry.
  rows.push_back({.at = 0.6, .effectsSoFar = std::vector<std::string>{"PlayButton.mp3"}});
  add(open[2]);
  add(open[3]);
  rows.push_back({.at = 1.2, .finger = Finger::Tap, .on = "settingsButton"});
  rows.push_back({.at = 1.2, .sound = "PlayButton.mp3"});
  add(fold[0]);
  add(fold[1]);
  rows.push_back({.at = 2.0, .finger = Finger::Tap, .on = "settingsButton"});  // touch is off while it folds
  rows.push_back({.at = 2.0, .effectsSoFar = std::vector<std::string>{"PlayButton.mp3", "PlayButton.mp3"}});
  // The last three moments come after the 2.0 s tap, which keeps the rows in time order.
  for (std::size_t i = 2; i < std::size(fold); ++i) add(fold[i]);
  play(rows);
}

TEST_F(SpaMenu, TheMusicButtonSwitchesTheMusicOffAndOnFlushedAndFoldsTheMenu) {
  tap(centreOf("settingsButton"));
  step(60);
  tap(centreOf("soundButton"));
  EXPECT_EQ(sprite("soundButton")->file(), "bt_music_off.png");
  EXPECT_FALSE(stage->settings().getBool("SoundOn"));
  // Reads the file itself, not the settings object, so a value held only in memory would not pass.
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
  // Taken once, before the first tap, so that both taps hit the same point within one frame.
  const engine::Vec2 back = centreOf("backButton");
  tap(back);
  tap(back);
  EXPECT_EQ(host->methods().front(), "IntertialCall") << "the interstitial before the menu's set-up";
  step();
  EXPECT_EQ(screen(), "MainMenu");
  // Ten more frames give a second interstitial time to appear before the calls are counted.
  step(10);
  const std::vector<std::string> calls = host->methods();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "IntertialCall"), 1);
}

TEST_F(SpaMenu, FoldedButtonsAreReachedOnlyThroughTheSettingsButton) {
  host->clear();
  // 775 and 975 are the open slots of the like and back buttons, whose taps would otherwise reach
  // the host.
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
  // Two taps before the next step must raise the generation by one, not two; the check is made
  // from stage 4.
  const uint64_t generation = stage->sceneGeneration();
  tap(next);
  tap(next);
  step();
  EXPECT_EQ(screen(), "MakeUp");
  EXPECT_EQ(stage->sceneGeneration(), generation + 1) << "one switch";
}

}  // namespace
