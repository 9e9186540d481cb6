// The stations' settings menu over a small screen: each station's layout and timing is a row;
// the open and fold paths are played as a player taps them.
#include <gtest/gtest.h>

#include "ComponentScreen.h"
#include "GameFixture.h"
#include "frame/FoldOutMenu.h"

using testing_support::ComponentScreen;
using testing_support::Finger;

namespace {

// The traits and layout are references, so whatever a row names must outlive the table.
struct MenuCase {
  const char* station;
  const ScreenTraits& traits;
  const MenuLayout& layout;
  engine::Vec2 folded;  // window point on 640 x 1136
  engine::Vec2 step;    // window pixels per slot
  // Counted from the tap that starts the fold to the frame on which the buttons are stacked at the
  // folded point and the settings button answers again.
  double foldSeconds;
};

// The two vertical menus share 1.5 s, which is 0.3 s a slot for three slots after up to 0.6 s of
// waiting; the horizontal one folds in 0.9 s.
const MenuCase kCases[] = {
    {"Spa", kSpaTraits, kSpaMenu, {55, 1075}, {0, -100}, 1.5},
    {"MakeUp", kMakeUpTraits, kMakeUpMenu, {55, 1075}, {100, 0}, 0.9},
    {"DressUP", kDressUPTraits, kDressUPMenu, {55, 875}, {0, -100}, 1.5},
};

class FoldOutMenuTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    launch();
    step();
  }
  // One menu object is built again on each new screen, so a loop can run through the stations. The
  // handler reads screen_ when a touch comes, not when it is set, so it follows the screen shown
  // last.
  void showMenu(const MenuCase& c) {
    screen_ = ComponentScreen::show(c.traits,
                                    [&](ComponentScreen& s) { menu.create(s, c.layout, &SceneManager::OnMainMenu); });
    screen_->onTouch = [this] { menu.touch(screen_->touchPointValue()); };
    host->clear();
  }
  // Slot 0 is the folded point itself and the buttons open to slots 1 to 3: for Spa, slot 3 is
  // {55, 1075 - 3 * 100} = {55, 775}.
  static engine::Vec2 slot(const MenuCase& c, int n) {
    return {c.folded.x + static_cast<float>(n) * c.step.x, c.folded.y + static_cast<float>(n) * c.step.y};
  }
  FoldOutMenu menu;
  ComponentScreen* screen_ = nullptr;
};

// Opening moves the buttons together at 0.3 s a slot, so at 0.3 s the like button is only passing
// slot 1, where the back button stays.
TEST_F(FoldOutMenuTest, OpensInNineTenthsAndFoldsInTheStationsTime) {
  for (const MenuCase& c : kCases) {
    SCOPED_TRACE(c.station);
    showMenu(c);
    // Measured from the opening tap: 0.9 s to open plus the station's fold, so 2.4 s for Spa and
    // 1.8 s for MakeUp. The rating tap at 0.9 s starts the fold as well as raising the gate.
    const double folded = 0.9 + c.foldSeconds;
    // Six taps leave four effects, because the taps at 0.5 s and one frame before the fold ends
    // are lost. The host list stays empty since the gate is closed without a hold.
    play({
        {.node = "likeButton", .position = c.folded},
        {.finger = Finger::Tap, .on = "settingsButton"},
        {.sound = "PlayButton.mp3"},
        {.at = 0.3, .node = "backButton", .position = slot(c, 1)},
        {.at = 0.3, .node = "likeButton", .position = slot(c, 1)},
        {.at = 0.5, .finger = Finger::Tap, .on = "settingsButton"},  // locked: lost
        {.at = 0.5, .effectsSoFar = std::vector<std::string>{"PlayButton.mp3"}},
        {.at = 0.9, .node = "soundButton", .position = slot(c, 2)},
        {.at = 0.9, .node = "likeButton", .position = slot(c, 3)},
        {.at = 0.9, .finger = Finger::Tap, .point = slot(c, 3)},
        // The rating page waits for a grown-up (GrownUpGateTest).
        {.at = 0.9, .node = "gatePanel", .exists = true},
        {.at = 0.9 + 0.15, .node = "likeButton", .scale = 0.92f},
        {.at = folded - 1.0 / 60, .finger = Finger::Tap, .on = "settingsButton"},  // still locked
        {.at = folded, .node = "likeButton", .position = c.folded},
        {.at = folded, .node = "backButton", .position = c.folded},
        {.at = folded, .node = "soundButton", .position = c.folded},
        {.at = folded, .finger = Finger::Tap, .on = "settingsButton"},  // outside the gate: closes it
        {.at = folded, .node = "gatePanel", .exists = false},
        {.at = folded + 1.0 / 60, .finger = Finger::Tap, .on = "settingsButton"},
        {.at = folded + 1.0 / 60,
         .effectsSoFar =
             std::vector<std::string>{"PlayButton.mp3", "PlayButton.mp3", "btn_click.mp3", "PlayButton.mp3"},
         .hostCallsSoFar = std::vector<std::string>{}},
    });
    // No frame has run since the last tap, so the menu counts as open from the tap itself, before
    // its buttons have moved.
    EXPECT_TRUE(menu.isOpen());
  }
}

// Slots 3, 2 and 1 are y 775, 875 and 975 here. The like button leaves slot 3 at 0.6 s and drops a
// slot every 0.3 s, so it reaches the folded point at 1.5 s together with the back button, which
// leaves slot 1 at 1.2 s.
TEST_F(FoldOutMenuTest, VerticalFoldRestsEachButtonOnItsOwnSlotFirst) {
  const MenuCase& spa = kCases[0];
  showMenu(spa);
  play({
      {.finger = Finger::Tap, .on = "settingsButton"},
      {.at = 0.9, .finger = Finger::Tap, .on = "settingsButton"},
      // back waits 0.9 s and rests 0.3 s more on its slot; like starts after 0.3 s
      {.at = 0.9 + 0.6, .node = "likeButton", .position = slot(spa, 3)},
      {.at = 0.9 + 0.9, .node = "likeButton", .position = slot(spa, 2)},
      {.at = 0.9 + 1.2, .node = "backButton", .position = slot(spa, 1)},
  });
}

// Folded, the buttons share one point, so a tap there could fall on any of them. The menu opening
// shows that the settings button took it.
TEST_F(FoldOutMenuTest, FoldedStackReachesOnlyTheSettingsButton) {
  showMenu(kCases[1]);
  play({
      {.finger = Finger::Tap, .point = kCases[1].folded},
      {.hostCallsSoFar = std::vector<std::string>{}},
  });
  EXPECT_TRUE(menu.isOpen());
}

// The timeline ends on the frame of the second tap, so the setting, the image and the closed state
// must all change at once, not when the fold has finished. The tap that turns the music off still
// asks for its own click.
TEST_F(FoldOutMenuTest, MusicButtonTogglesTheMusicAndFoldsTheOpenMenu) {
  showMenu(kCases[2]);
  play({
      {.finger = Finger::Tap, .on = "settingsButton"},
      {.at = 0.9, .finger = Finger::Tap, .on = "soundButton"},
      {.at = 0.9, .node = "soundButton", .image = "bt_music_off.png"},
      {.at = 0.9, .effectsSoFar = std::vector<std::string>{"PlayButton.mp3", "PlayButton.mp3"}},
  });
  EXPECT_FALSE(stage->settings().getBool("SoundOn"));
  EXPECT_FALSE(menu.isOpen());
}

// Both taps fall on frame 54 with no step between them, so a second IntertialCall would show in
// the list. 0.92 s rounds to frame 55, the very next one.
TEST_F(FoldOutMenuTest, BackAsksForAnInterstitialThenLeavesOnceForADoubleTap) {
  showMenu(kCases[0]);
  play({
      {.finger = Finger::Tap, .on = "settingsButton"},
      {.at = 0.9, .finger = Finger::Tap, .on = "backButton"},
      {.at = 0.9, .finger = Finger::Tap, .point = slot(kCases[0], 1)},
      {.at = 0.9, .hostCallsSoFar = std::vector<std::string>{"IntertialCall"}},
      // The menu is built and shown once the step is over, on the frame of the tap.
      {.at = 0.92, .screen = "MainMenu"},
      {.at = 0.92, .hostCallsSoFar = std::vector<std::string>{"IntertialCall", "BannerHide"}},
  });
}

// Only the settings button is bound. The handler holds references to locals of this test, so the
// screen must not be touched after the body ends.
TEST_F(FoldOutMenuTest, AMenuMissingAButtonNeverLocksTouchForGood) {
  FoldOutMenu broken;
  screen_ = ComponentScreen::show(kSpaTraits, [&](ComponentScreen& s) {
    broken.bind(s, {.settings = s.addSprite("bt_Setting.png", {55, 1075}, "settingsButton")}, kSpaMenu, nullptr);
  });
  int touches = 0;
  screen_->onTouch = [&] {
    ++touches;
    broken.touch(screen_->touchPointValue());
  };
  step();
  tap({55, 1075});
  // Two seconds is longer than the 1.5 s Spa fold, so a lock that ends with the animation would be
  // gone by now.
  step(120);
  tap({55, 1075});
  // A locked screen would not call the handler, so the count shows that the second tap got
  // through.
  EXPECT_EQ(touches, 2);
  EXPECT_FALSE(broken.isOpen());
}

}  // namespace
