// What every station shares: the music button and its saved choice, twinkles placed with the
// station's offset, bursts that go away on time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameFixture.h"
#include "app/SceneManager.h"
#include "frame/ScreenLayer.h"

using engine::AudioRequestKind;

namespace {

// Runs the game frame by frame and checks the parts that the stations have in common. SetUp
// launches the game and takes one step; open() then calls one of SceneManager's switches, checks
// which screen is running and steps once more. From there a test taps node centres or calls the
// screen directly, steps a counted number of frames at 60 per second, and looks nodes up by name.
// Results are read from the nodes, the settings and the recorded audio requests. The frame counts
// add up across calls, including the one step inside open().
class StationFrame : public testing_support::GameTest {
 protected:
  void SetUp() override {
    launch();
    step();
  }
  // The running screen's name is checked before the step, so the switch itself must have put the
  // new screen in place. ASSERT_EQ returns from this helper only: after a failed switch the
  // calling test still carries on.
  void open(void (*sceneSwitch)(), const char* name) {
    sceneSwitch();
    ASSERT_EQ(screen(), name);
    step();
  }
  // The spa's music button lies folded under the settings button: wait out the stage's
  // slide-in, then fold the menu out.
  void openSpaMenu() {
    step(50);
    tap(centreOf("settingsButton"));
    step(60);
  }
  // Reads the file from disk on each call, so a test sees what has really been written and not the
  // values held in memory. If the file can't be opened the result is an empty string.
  std::string settingsFile() const {
    std::ifstream in(data.path() / engine::Settings::kFileName);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(StationFrame, SoundButtonTurnsTheMusicOffAndOnAndRemembers) {
  open(&SceneManager::OnSpa, "Spa");
  auto* button = dynamic_cast<engine::Sprite*>(find("soundButton"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->file(), "bt_music_on.png");
  openSpaMenu();
  // Taken while the menu is folded out and used for both taps, so the menu has to be fully out
  // again before the second one.
  const engine::Vec2 at = centreOf("soundButton");

  tap(at);
  EXPECT_EQ(button->file(), "bt_music_off.png");
  EXPECT_FALSE(stage->settings().getBool("SoundOn"));
  EXPECT_EQ(files(AudioRequestKind::MusicPause).size(), 1u);
  EXPECT_NE(settingsFile().find("false"), std::string::npos) << "flushed at once";
  step(100);  // the tap also folds the menu; fold it out again
  tap(centreOf("settingsButton"));
  step(60);

  tap(at);
  EXPECT_EQ(button->file(), "bt_music_on.png");
  EXPECT_TRUE(stage->settings().getBool("SoundOn"));
  // The list covers everything since the launch: the first entry is the launch's own play, the
  // second comes from switching the music back on.
  EXPECT_EQ(files(AudioRequestKind::MusicPlay), (std::vector<std::string>{"mainbg.mp3", "mainbg.mp3"}))
      << "asked to play again after the launch's play";
  EXPECT_NE(settingsFile().find("true"), std::string::npos);
}

TEST_F(StationFrame, PressBounceSquashesAndRestoresTheButton) {
  open(&SceneManager::OnMakeUp, "MakeUp");
  step(50);  // the category page has slid in
  tap(centreOf("settingsButton"));
  step(60);  // the menu has fanned out, the music button beside the settings button
  engine::Node* button = find("soundButton");
  tap(centreOf("soundButton"));
  // Nine frames are 0.15 s, when the button is at its smallest; nine more bring it back to full
  // size, 0.3 s in all.
  step(9);
  EXPECT_FLOAT_EQ(button->scale(), 0.92f);
  step(9);
  EXPECT_FLOAT_EQ(button->scale(), 1.0f);
}

TEST_F(StationFrame, ANewStationShowsTheSavedMusicChoice) {
  // Stored before the switch and without a tap, so the new station's button can only get its image
  // from the setting.
  stage->settings().setBool("SoundOn", false);
  open(&SceneManager::OnDressUP, "DressUP");
  const auto* button = dynamic_cast<engine::Sprite*>(find("soundButton"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->file(), "bt_music_off.png");
}

TEST_F(StationFrame, TwinklesOnOffsetStationsSitSixtyPixelsHigher) {
  struct Case {
    void (*open)();
    const char* name;
    engine::Vec2 firstStar;
  };
  // DressUP's first star is at 875 and the other two have it at 935, which is the 60 pixels of the
  // test's name.
  const Case cases[] = {{&SceneManager::OnMakeUp, "MakeUp", {30, 935}},
                        {&SceneManager::OnSpa, "Spa", {30, 935}},
                        {&SceneManager::OnDressUP, "DressUP", {30, 875}}};
  for (const Case& c : cases) {
    open(c.open, c.name);
    // With the step inside open() this makes 60 frames, one second after the switch.
    step(59);
    ASSERT_EQ(all("twinkle").size(), 5u) << c.name;
    EXPECT_EQ(all("twinkle")[0]->position(), c.firstStar) << c.name;
    // Shifts the third star by the same offset as the first: 935 - 875 + 530 = 590 on MakeUp and
    // Spa, and plain 530 on DressUP.
    EXPECT_EQ(all("twinkle")[2]->position(), (engine::Vec2{503, c.firstStar.y - 875 + 530})) << c.name;
  }
}

TEST_F(StationFrame, EffectsSoundWhileTheMusicIsOff) {
  open(&SceneManager::OnSpa, "Spa");
  openSpaMenu();
  tap(centreOf("soundButton"));
  // Both checks must hold first, or hearing the chime later would say nothing about effects with
  // the music off.
  ASSERT_FALSE(stage->settings().getBool("SoundOn"));
  ASSERT_EQ(files(AudioRequestKind::MusicPause).size(), 1u);
  open(&SceneManager::OnMainMenu, "MainMenu");
  tap(centreOf("playButton"));
  EXPECT_EQ(effects().back(), "shine_sound_1.mp3") << "the play chime sounds with the music off";
  EXPECT_FALSE(stage->settings().getBool("SoundOn"));
}

TEST_F(StationFrame, BurstsEachLeaveAfterTheirOwnLifetime) {
  open(&SceneManager::OnMakeUp, "MakeUp");
  auto* station = dynamic_cast<ScreenLayer*>(layer());
  station->CallPartical({100, 100}, "RightSel.plist");
  step(60);
  station->CallPartical({200, 200}, "RightSel.plist");
  EXPECT_EQ(all("burst").size(), 2u);
  // The first burst is now 60 + 120 = 180 frames old and the second only 120, so exactly one is
  // left. Another 60 frames bring the second to 180 as well.
  step(120);
  EXPECT_EQ(all("burst").size(), 1u) << "the first goes 3.0 s after its start";
  step(60);
  EXPECT_TRUE(all("burst").empty());
}

TEST_F(StationFrame, EveryScreensBurstsLastTheirOwnLifetimeToTheFrame) {
  struct Case {
    void (*open)();
    const char* name;
    int frames;
  };
  // The last number is the burst's lifetime in frames: 120 is 2.0 s, 180 is 3.0 s. With 0 the
  // burst has to be gone after a single step.
  const Case cases[] = {{nullptr, "LoadingScreen", 0},
                        {&SceneManager::OnMainMenu, "MainMenu", 120},
                        {&SceneManager::OnSpa, "Spa", 180},
                        {&SceneManager::OnMakeUp, "MakeUp", 180},
                        {&SceneManager::OnDressUP, "DressUP", 180}};
  for (const Case& c : cases) {
    if (c.open) {
      open(c.open, c.name);
    } else {
      // The loading screen has no switch to call; a launch brings it up.
      launch();
    }
    auto* screen = dynamic_cast<ScreenLayer*>(layer());
    ASSERT_NE(screen, nullptr) << c.name;
    screen->CallPartical({100, 100}, "RightSel.plist");
    ASSERT_NE(screen->lastBurst(), nullptr) << c.name;
    if (c.frames > 0) {
      // Stops one frame short, so that the single step below lands on the exact frame: 119 + 1 =
      // 120 on the main menu. A lifetime of 0 skips this, as it has no earlier frame to look at.
      step(c.frames - 1);
      EXPECT_EQ(all("burst").size(), 1u) << c.name << ": still there a frame before its time";
    }
    step();
    EXPECT_TRUE(all("burst").empty()) << c.name;
    EXPECT_EQ(screen->lastBurst(), nullptr) << c.name << ": the field lets go of a removed burst";
  }
}

TEST_F(StationFrame, GoingBackBuildsAFreshStation) {
  open(&SceneManager::OnSpa, "Spa");
  step(200);
  ASSERT_FALSE(all("twinkle").empty());
  // The name is "Spa" before and after, so it can't tell the two stations apart. The missing
  // twinkles do: the new station is one frame old, while the old one had run long enough to show
  // some.
  open(&SceneManager::OnSpa, "Spa");
  EXPECT_TRUE(all("twinkle").empty()) << "the new one starts from its set-up";
}

}  // namespace
