// The settings menu: it unfolds downwards in 0.9 s and walks back in 1.5 s with touch off
// meanwhile; like, music and back; and the numbered locks, so an item tap's late release
// never lifts the menu's lock.
#include <gtest/gtest.h>

#include "DressUPFixture.h"
#include "app/MakeupGlobals.h"
#include "engine/storage/Settings.h"

using engine::Vec2;

namespace {

constexpr Vec2 kFolded{55, 875};
constexpr Vec2 kBackRow{55, 775};
constexpr Vec2 kSoundRow{55, 675};
constexpr Vec2 kLikeRow{55, 575};

class DressUPMenu : public testing_support::DressUPTest {
 protected:
  void SetUp() override {
    openWardrobe();
    stepTo(40);
    host->clear();
    stage->audio().clearRequests();
  }
  uint64_t openMenu() {
    const uint64_t tap = tapOn("settingsButton");
    stepTo(tap - frame0 + 54);
    return tap;
  }
};

TEST_F(DressUPMenu, SettingsUnfoldsBackMusicAndLikeOneBelowTheOtherInNineTenths) {
  const uint64_t tap = tapOn("settingsButton");
  EXPECT_EQ(effects(), std::vector<std::string>{"PlayButton.mp3"});
  stepTo(tap - frame0 + 18);
  EXPECT_EQ(find("backButton")->position(), kBackRow);
  EXPECT_EQ(find("soundButton")->position(), kBackRow);
  stepTo(tap - frame0 + 36);
  EXPECT_EQ(find("soundButton")->position(), kSoundRow);
  stepTo(tap - frame0 + 53);
  EXPECT_FALSE(touchOn());
  stepTo(tap - frame0 + 54);
  EXPECT_EQ(find("likeButton")->position(), kLikeRow) << "the like button opens at row 775";
  EXPECT_TRUE(touchOn());
  EXPECT_EQ(find("settingsButton")->position(), kFolded);
}

TEST_F(DressUPMenu, SettingsAgainFoldsAllThreeBackTogetherInOnePointFiveSeconds) {
  openMenu();
  const uint64_t tap = tapOn("settingsButton");
  stepTo(tap - frame0 + 89);
  EXPECT_FALSE(touchOn());
  EXPECT_NE(find("likeButton")->position(), kFolded);
  stepTo(tap - frame0 + 90);
  for (const char* button : {"backButton", "soundButton", "likeButton"}) {
    EXPECT_EQ(find(button)->position(), kFolded) << button;
  }
  EXPECT_TRUE(touchOn());
}

TEST_F(DressUPMenu, OnTheFoldedStackATapAlwaysReachesSettings) {
  tapAt(kFolded);
  EXPECT_TRUE(host->calls().empty()) << "not like, not back";
  EXPECT_EQ(screen(), "DressUP");
  stepTo(200);
  EXPECT_EQ(find("likeButton")->position(), kLikeRow) << "it opened";
}

TEST_F(DressUPMenu, LikeAsksForTheRatingPageAndFoldsTheMenu) {
  openMenu();
  const uint64_t tap = tapOn("likeButton");
  EXPECT_EQ(host->methods(), std::vector<std::string>{"RateGame"});
  stepTo(tap - frame0 + 90);
  EXPECT_EQ(find("likeButton")->position(), kFolded);
}

TEST_F(DressUPMenu, MusicOffIsRememberedShownAndFoldsTheMenu) {
  openMenu();
  const uint64_t tap = tapOn("soundButton");
  EXPECT_FALSE(stage->settings().getBool("SoundOn"));
  EXPECT_EQ(image("soundButton"), "bt_music_off.png");
  EXPECT_EQ(effects().back(), "PlayButton.mp3") << "the click sounds with the music off";
  stepTo(tap - frame0 + 90);
  EXPECT_EQ(find("likeButton")->position(), kFolded);
}

TEST_F(DressUPMenu, BackAsksForAnInterstitialAndReturnsToTheMakeUpWithItsChoicesKept) {
  Lip_OnLady_IndexMain = 3;
  openMenu();
  tapOn("backButton");
  EXPECT_EQ(screen(), "MakeUp");
  const std::vector<std::string> calls = host->methods();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "IntertialCall") << "before the switch";
  EXPECT_EQ(Lip_OnLady_IndexMain, 3);
}

// A dress tap locks touch until its icon lands (0.6 s) and also releases at 0.98 s. A menu
// opened in between holds its own lock: the dress's late release must not lift it.
TEST_F(DressUPMenu, ADressTapsLateReleaseNeverLiftsTheMenusLock) {
  const uint64_t dress = tapOn(slot(2));
  stepTo(dress - frame0 + 42);
  ASSERT_TRUE(touchOn());
  tapOn("settingsButton");  // the menu opens: touch off for 0.9 s
  stepTo(dress - frame0 + 60);
  EXPECT_FALSE(touchOn()) << "0.98 s after the dress tap";
  host->clear();
  tapOn("settingsButton");
  tapOn("downloadButton");
  stepTo(dress - frame0 + 200);
  EXPECT_EQ(find("likeButton")->position(), kLikeRow) << "the menu ends open";
  EXPECT_TRUE(host->calls().empty()) << "no picture taken";
  EXPECT_FALSE(std::filesystem::exists(data.path() / "screeshot.png"));
}

}  // namespace
