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

class StationFrame : public testing_support::GameTest {
 protected:
  void SetUp() override {
    launch();
    step();
  }
  void open(void (*sceneSwitch)(), const char* name) {
    sceneSwitch();
    ASSERT_EQ(screen(), name);
    step();
  }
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
  const engine::Vec2 at = centreOf("soundButton");

  tap(at);
  EXPECT_EQ(button->file(), "bt_music_off.png");
  EXPECT_FALSE(stage->settings().getBool("SoundOn"));
  EXPECT_EQ(files(AudioRequestKind::MusicPause).size(), 1u);
  EXPECT_NE(settingsFile().find("false"), std::string::npos) << "flushed at once";
  step(40);  // let the press bounce finish so the box is full size again

  tap(at);
  EXPECT_EQ(button->file(), "bt_music_on.png");
  EXPECT_TRUE(stage->settings().getBool("SoundOn"));
  EXPECT_EQ(files(AudioRequestKind::MusicPlay), (std::vector<std::string>{"mainbg.mp3", "mainbg.mp3"}))
      << "asked to play again after the launch's play";
  EXPECT_NE(settingsFile().find("true"), std::string::npos);
}

TEST_F(StationFrame, PressBounceSquashesAndRestoresTheButton) {
  open(&SceneManager::OnMakeUp, "MakeUp");
  engine::Node* button = find("soundButton");
  tap(centreOf("soundButton"));
  step(9);
  EXPECT_FLOAT_EQ(button->scale(), 0.92f);
  step(9);
  EXPECT_FLOAT_EQ(button->scale(), 1.0f);
}

TEST_F(StationFrame, ANewStationShowsTheSavedMusicChoice) {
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
  const Case cases[] = {{&SceneManager::OnMakeUp, "MakeUp", {30, 935}},
                        {&SceneManager::OnSpa, "Spa", {30, 935}},
                        {&SceneManager::OnDressUP, "DressUP", {30, 875}}};
  for (const Case& c : cases) {
    open(c.open, c.name);
    step(59);
    ASSERT_EQ(all("twinkle").size(), 5u) << c.name;
    EXPECT_EQ(all("twinkle")[0]->position(), c.firstStar) << c.name;
    EXPECT_EQ(all("twinkle")[2]->position(), (engine::Vec2{503, c.firstStar.y - 875 + 530})) << c.name;
  }
}

TEST_F(StationFrame, EffectsSoundWhileTheMusicIsOff) {
  open(&SceneManager::OnSpa, "Spa");
  tap(centreOf("soundButton"));
  ASSERT_FALSE(stage->settings().getBool("SoundOn"));
  auto* station = dynamic_cast<ScreenLayer*>(layer());
  ASSERT_NE(station, nullptr);
  station->CallSound("Wow.mp3");
  EXPECT_EQ(effects().back(), "Wow.mp3");
}

TEST_F(StationFrame, BurstsEachLeaveAfterTheirOwnLifetime) {
  open(&SceneManager::OnMakeUp, "MakeUp");
  auto* station = dynamic_cast<ScreenLayer*>(layer());
  station->CallPartical({100, 100}, "RightSel.plist");
  step(60);
  station->CallPartical({200, 200}, "RightSel.plist");
  EXPECT_EQ(all("burst").size(), 2u);
  step(120);
  EXPECT_EQ(all("burst").size(), 1u) << "the first goes 3.0 s after its start";
  step(60);
  EXPECT_TRUE(all("burst").empty());
}

TEST_F(StationFrame, GoingBackBuildsAFreshStation) {
  open(&SceneManager::OnSpa, "Spa");
  step(200);
  ASSERT_FALSE(all("twinkle").empty());
  open(&SceneManager::OnSpa, "Spa");
  EXPECT_TRUE(all("twinkle").empty()) << "the new one starts from its set-up";
}

}  // namespace
