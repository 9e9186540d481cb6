// The three stations' settings menus and leave buttons, played on the real stations: each
// station is a row (where its menu folds, which way it opens, how long it folds, where back
// and next go). Settings opens and folds with every button on time and touch off meanwhile;
// the folded stack answers only as the settings button; music, like and back do their work;
// next leaves at once; an item tap's late release never lifts the menu's lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "StationFixture.h"
#include "app/MakeupGlobals.h"

using engine::AudioRequestKind;
using engine::Vec2;
using testing_support::Station;

namespace {

struct MenuCase {
  const char* name;
  Station station;
  const char* screen;  // its class
  Vec2 folded;         // window point of the settings button and the folded stack (640 x 1136)
  Vec2 step;           // window pixels from one open slot to the next
  int foldSteps;       // 0.3 s steps a fold takes: 5 when each button first rests on its slot
  void (*backTo)();    // the screen back opens
  const char* backScreen;
  // The leave-at-once button and the page turns that come first, to show it works on any page.
  const char* nextButton;
  const char* pageArrow;
  int pageTurns;
  const char* nextScreen;
};

const MenuCase kStations[] = {
    {"Spa",
     Station::Spa,
     "Spa",
     {55, 1075},
     {0, -100},
     5,
     &SceneManager::OnMainMenu,
     "MainMenu",
     "nextSceneButton",
     "nextStageArrow",
     3,
     "MakeUp"},
    {"MakeUp",
     Station::MakeUp,
     "MakeUp",
     {55, 1075},
     {100, 0},
     3,
     &SceneManager::OnSpa,
     "Spa",
     "nextSceneButton",
     "categoryNextButton",
     2,
     "DressUP"},
    {"DressUP",
     Station::DressUP,
     "DressUP",
     {55, 875},
     {0, -100},
     5,
     &SceneManager::OnMakeUp,
     "MakeUp",
     nullptr,
     nullptr,
     0,
     nullptr},
};

constexpr int kSlotFrames = 18;  // 0.3 s a slot
constexpr int kFreeFrames = 50;  // every station's first slide is over and touch is free
const char* const kMoving[] = {"backButton", "soundButton", "likeButton"};  // slots 1, 2, 3 when open

class StationMenu : public testing_support::StationTest {
 protected:
  void openStation(const MenuCase& c) {
    SCOPED_TRACE(c.name);
    open(c.station);
    ASSERT_EQ(screen(), c.screen);
    step(kFreeFrames);
    host->clear();
    stage->audio().clearRequests();
  }
  static Vec2 slotPoint(const MenuCase& c, int slot) {
    return {c.folded.x + static_cast<float>(slot) * c.step.x, c.folded.y + static_cast<float>(slot) * c.step.y};
  }
  // Taps settings and waits the 0.9 s the menu takes to open.
  void openMenu() {
    tapOn("settingsButton");
    step(3 * kSlotFrames);
  }
  void foldMenuWait(const MenuCase& c) { step(c.foldSteps * kSlotFrames); }
  std::string settingsFile() const {
    std::ifstream in(data.path() / engine::Settings::kFileName);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void expectFolded(const MenuCase& c) {
    for (const char* b : kMoving) EXPECT_EQ(at(b), c.folded) << b;
  }
};

// Opening, button k (back 1, music 2, like 3) stands on slot min(k, j) after j steps of 0.3 s.
// Folding sideways it stands on min(k, 3 - j); folding downwards each first rests a step on its
// own slot, so on min(k, 5 - j). Touch is off from the tap until the like button arrives.
TEST_F(StationMenu, SettingsOpensInNineTenthsAndFoldsInTheStationsTimeWithEveryButtonOnTime) {
  for (const MenuCase& c : kStations) {
    SCOPED_TRACE(c.name);
    openStation(c);
    for (const bool opening : {true, false}) {
      const int steps = opening ? 3 : c.foldSteps;
      const uint64_t tapped = stage->frame();
      tapOn("settingsButton");
      EXPECT_EQ(effectsSince(tapped), std::vector<std::string>{"PlayButton.mp3"});
      for (int j = 0; j <= steps; ++j) {
        for (int k = 1; k <= 3; ++k) {
          const int slot = opening ? std::min(k, j) : std::min(k, steps - j);
          EXPECT_EQ(at(kMoving[k - 1]), slotPoint(c, slot))
              << kMoving[k - 1] << (opening ? " opening" : " folding") << ", step " << j;
        }
        EXPECT_EQ(at("settingsButton"), c.folded);
        if (j == steps) break;
        for (int f = 0; f < kSlotFrames; ++f) {
          EXPECT_FALSE(touchOn()) << "touch is off while the menu moves";
          step();
        }
        if (j == 1) {
          tapOn("settingsButton");  // lost
          EXPECT_EQ(effectsSince(tapped), std::vector<std::string>{"PlayButton.mp3"});
        }
      }
      EXPECT_TRUE(touchOn()) << "back when like arrives";
    }
  }
}

TEST_F(StationMenu, TheFoldedStackAnswersOnlyAsTheSettingsButton) {
  for (const MenuCase& c : kStations) {
    SCOPED_TRACE(c.name);
    openStation(c);
    tap(slotPoint(c, 1));
    tap(slotPoint(c, 3));
    EXPECT_TRUE(host->methods().empty()) << "nothing lies there while folded";
    EXPECT_TRUE(effects().empty());
    tap(c.folded);
    EXPECT_EQ(countEffect("PlayButton.mp3"), 1);
    EXPECT_TRUE(host->methods().empty()) << "the settings button covers the stack";
    step(3 * kSlotFrames);
    EXPECT_EQ(at("likeButton"), slotPoint(c, 3)) << "it opened";
    EXPECT_EQ(screen(), c.screen);
  }
}

TEST_F(StationMenu, MusicSwitchesOffAndOnFlushedAtOnceWithItsClickAndFoldsTheMenu) {
  for (const MenuCase& c : kStations) {
    SCOPED_TRACE(c.name);
    openStation(c);
    const std::size_t pauses = files(AudioRequestKind::MusicPause).size();
    openMenu();
    tapOn("soundButton");
    EXPECT_EQ(image("soundButton"), "bt_music_off.png");
    EXPECT_FALSE(stage->settings().getBool("SoundOn"));
    EXPECT_NE(settingsFile().find("false"), std::string::npos) << "flushed at once";
    EXPECT_EQ(files(AudioRequestKind::MusicPause).size(), pauses + 1);
    EXPECT_EQ(effects().back(), "PlayButton.mp3") << "the click sounds with the music off";
    step(9);
    EXPECT_FLOAT_EQ(find("soundButton")->scale(), 0.92f) << "the press bounce";
    foldMenuWait(c);
    expectFolded(c);

    openMenu();
    tapOn("soundButton");
    EXPECT_EQ(image("soundButton"), "bt_music_on.png");
    EXPECT_TRUE(stage->settings().getBool("SoundOn"));
    EXPECT_NE(settingsFile().find("true"), std::string::npos);
    EXPECT_EQ(files(AudioRequestKind::MusicPlay).back(), "mainbg.mp3");
    foldMenuWait(c);
    expectFolded(c);
  }
}

TEST_F(StationMenu, LikeAsksForTheRatingPageAndFoldsTheMenu) {
  for (const MenuCase& c : kStations) {
    SCOPED_TRACE(c.name);
    openStation(c);
    openMenu();
    host->clear();
    tapOn("likeButton");
    EXPECT_TRUE(host->methods().empty()) << "the grown-up gate asks first";
    foldMenuWait(c);
    expectFolded(c);
    passGrownUpGate();
    EXPECT_EQ(host->methods(), std::vector<std::string>{"RateGame"});
    EXPECT_EQ(screen(), c.screen);
  }
}

// The rating button opens the gate as the menu starts folding, with touch off for the fold: a
// grown-up's press on the gate's button counts even then (sliding off still empties the ring),
// while any other press of the fold is held back as before.
TEST_F(StationMenu, TheGatesButtonAnswersWhileTheMenuFolds) {
  for (const MenuCase& c : kStations) {
    SCOPED_TRACE(c.name);
    openStation(c);
    openMenu();
    host->clear();
    tapOn("likeButton");
    step();
    ASSERT_NE(find("gatePanel"), nullptr);
    ASSERT_FALSE(touchOn()) << "the menu is folding";
    tap({320, 120});  // outside the card: held back by the fold, so the gate stays open
    step();
    ASSERT_NE(find("gatePanel"), nullptr);

    const Vec2 hold = view(centreOf("gateHoldButton"));
    stage->touch().began(0, hold);
    step(12);
    stage->touch().moved(0, hold + Vec2{0, 150});
    step();
    stage->touch().ended(0, hold);
    EXPECT_EQ(image("gateRing"), "Gate_Ring0.png") << "slid off: the ring empties";
    ASSERT_FALSE(touchOn()) << "still folding";

    passGrownUpGate();
    EXPECT_EQ(host->methods(), std::vector<std::string>{"RateGame"}) << "a hold begun in the fold";
    EXPECT_EQ(screen(), c.screen);
    expectFolded(c);
  }
}

// One interstitial, then exactly what the screen before's own set-up asks; the make-up stays
// in the globals.
TEST_F(StationMenu, BackAsksForOneInterstitialThenOpensTheScreenBeforeOnceForTwoTapsInAFrame) {
  for (const MenuCase& c : kStations) {
    SCOPED_TRACE(c.name);
    openStation(c);
    Lip_OnLady_IndexMain = 3;
    Glow_IndexMain = 9;
    openMenu();
    host->clear();
    const uint64_t generation = stage->sceneGeneration();
    const Vec2 back = centreOf("backButton");
    tap(back);
    tap(back);
    ASSERT_FALSE(host->methods().empty());
    EXPECT_EQ(host->methods().front(), "IntertialCall") << "before the screen before's set-up";
    step();
    EXPECT_EQ(screen(), c.backScreen);
    EXPECT_EQ(stage->sceneGeneration(), generation + 1) << "one switch";
    step(10);
    const std::vector<std::string> afterBack = host->methods();
    host->clear();
    c.backTo();
    step();
    std::vector<std::string> expected{"IntertialCall"};
    for (const std::string& m : host->methods()) expected.push_back(m);
    EXPECT_EQ(afterBack, expected);
    EXPECT_EQ(Lip_OnLady_IndexMain, 3);
    EXPECT_EQ(Glow_IndexMain, 9);
  }
}

// On any page, without a sound, asking the host only what the next station's set-up asks.
TEST_F(StationMenu, NextLeavesAtOnceSilentlyOnAnyPageAndSwitchesOnceForTwoTaps) {
  for (const MenuCase& c : kStations) {
    if (!c.nextButton) continue;
    SCOPED_TRACE(c.name);
    openStation(c);
    for (int i = 0; i < c.pageTurns; ++i) {
      tapOn(c.pageArrow);
      step(kFreeFrames);
    }
    host->clear();
    const uint64_t generation = stage->sceneGeneration();
    const uint64_t tapped = stage->frame();
    const Vec2 next = centreOf(c.nextButton);
    tap(next);
    tap(next);
    step();
    EXPECT_EQ(screen(), c.nextScreen);
    EXPECT_EQ(stage->sceneGeneration(), generation + 1);
    EXPECT_EQ(effectsSince(tapped), std::vector<std::string>{}) << "no sound of its own";
    const std::vector<std::string> afterNext = host->methods();
    host->clear();
    const engine::Node* before = layer();
    if (c.station == Station::Spa) SceneManager::OnMakeUp();
    if (c.station == Station::MakeUp) SceneManager::OnDressUP();
    step();
    ASSERT_NE(layer(), before);
    EXPECT_EQ(afterNext, host->methods()) << "only what the next station's own set-up asks";
  }
}

// An item tap locks touch and gives it back early (the make-up's sparkle, the wardrobe's icon
// hop), with a late release still pending: 0.98 s, or 0.52 s for eye shadow and blush. A menu
// opened in between holds its own lock, which that late release must not lift.
struct LateRelease {
  const char* station;
  Station at;
  bool nextPage;         // the wardrobe's and make-up's second page (necklaces; eye shadow)
  const char* category;  // a button to tap first, or ""
  int menuAfter;         // frames from the item tap to the settings tap
  int lateRelease;       // frames from the item tap to the late release
  const char* alsoLost;  // another button tapped while locked, or ""
};

const LateRelease kLateReleases[] = {
    {"MakeUp eyeball", Station::MakeUp, false, "", 10, 59, ""},
    {"MakeUp lipstick", Station::MakeUp, false, "lipstickButton", 10, 59, ""},
    {"MakeUp eye shadow", Station::MakeUp, true, "", 10, 32, ""},
    {"DressUP saree", Station::DressUP, false, "", 42, 59, "downloadButton"},
};

TEST_F(StationMenu, AnItemTapsLateReleaseNeverLiftsTheMenusLock) {
  for (const LateRelease& c : kLateReleases) {
    SCOPED_TRACE(c.station);
    open(c.at);
    step(kFreeFrames);
    if (c.nextPage) {
      tapOn("categoryNextButton");
      step(kFreeFrames);
    }
    if (*c.category) tapOn(c.category);
    tapOn(slot(2));
    const uint64_t chosen = stage->frame();
    step(c.menuAfter);
    ASSERT_TRUE(touchOn()) << "the item gave touch back";
    tapOn("settingsButton");  // the menu's own lock, for 0.9 s
    while (stage->frame() < chosen + static_cast<uint64_t>(c.lateRelease) + 2) step();
    EXPECT_FALSE(touchOn()) << "a stale release changes nothing";
    host->clear();
    tapOn("settingsButton");  // lost
    if (*c.alsoLost) tapOn(c.alsoLost);
    step(90);
    EXPECT_EQ(at("likeButton"), (c.at == Station::MakeUp ? Vec2{355, 1075} : Vec2{55, 575})) << "the menu ends open";
    EXPECT_TRUE(host->calls().empty()) << "nothing else happened";
    EXPECT_FALSE(std::filesystem::exists(data.path() / "screeshot.png")) << "no picture taken";
  }
}

}  // namespace
