// Numbered touch locks over a small screen: overlapping locks, stale and immediate releases,
// the delayed release to the frame, and the release surviving a cancelled praise.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ComponentScreen.h"
#include "GameFixture.h"
#include "frame/Reward.h"

using testing_support::ComponentScreen;

namespace {

// Takes and releases touch locks on a bare screen and finds out by tapping whether touch is on.
// lockTouch() returns a number which releaseTouch() needs back, and a release counts only while
// its number is the newest. The screen's onTouch callback raises the touches counter, and
// tapReaches() compares that counter before and after a tap. Delayed releases are timed by
// stepping whole frames.
class TouchLocksTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    launch();
    step();
    screen_ = ComponentScreen::show(kMakeUpTraits, nullptr);
    screen_->onTouch = [this] { ++touches; };
    step();
  }
  // Whether a player's tap reaches the screen now.
  bool tapReaches() {
    // Only a rise is looked at, so the counter can run on from case to case without a reset.
    const int before = touches;
    tap({320, 568});
    return touches > before;
  }
  ComponentScreen* screen_ = nullptr;
  int touches = 0;
};

TEST_F(TouchLocksTest, OnlyTheNewestLocksReleaseGivesTouchBackAndAnImmediateOneOverridesAll) {
  struct Case {
    const char* name;
    std::function<void(ScreenLayer&)> run;
    bool reaches;
  };
  const std::vector<Case> cases = {
      {"one lock released", [](ScreenLayer& s) { s.releaseTouch(s.lockTouch()); }, true},
      {"a stale release under a newer lock",
       [](ScreenLayer& s) {
         // The second lock makes the first number out of date, so handing it back changes nothing
         // and touch stays off.
         const int older = s.lockTouch();
         s.lockTouch();
         s.releaseTouch(older);
       },
       false},
      {"both released, newest last",
       [](ScreenLayer& s) {
         // Locks aren't counted: the older release does nothing, and the newer one alone gives
         // touch back.
         const int older = s.lockTouch();
         const int newer = s.lockTouch();
         s.releaseTouch(older);
         s.releaseTouch(newer);
       },
       true},
      {"an immediate enable lifts every lock",
       [](ScreenLayer& s) {
         s.lockTouch();
         s.lockTouch();
         s.TouchEnable(true);
       },
       true},
      {"a release after an immediate disable is stale",
       [](ScreenLayer& s) {
         // The immediate disable also outdates the number handed out before it, so this release
         // can't turn touch on.
         const int lock = s.lockTouch();
         s.TouchEnable(false);
         s.releaseTouch(lock);
       },
       false},
      {"a screen being left stays off",
       [](ScreenLayer& s) {
         // Once the screen is being left, even the immediate enable has no effect.
         const int lock = s.lockTouch();
         s.leaveScreen();
         s.releaseTouch(lock);
         s.TouchEnable(true);
       },
       false},
  };
  for (const Case& c : cases) {
    // Some cases end with touch off, so each gets a new screen, and the callback has to be set on
    // it again.
    screen_ = ComponentScreen::show(kMakeUpTraits, nullptr);
    screen_->onTouch = [this] { ++touches; };
    step();
    c.run(*screen_);
    EXPECT_EQ(tapReaches(), c.reaches) << c.name;
  }
}

TEST_F(TouchLocksTest, ADelayedReleaseLandsOnTheFrameADelayActionWould) {
  const double delays[] = {0.3, 0.5, 0.81, 0.9, 1.5, 3.9};
  for (double delay : delays) {
    // Rounds to the nearest frame: 0.81 s is 48.6 frames and becomes 49, while 0.3 s is exactly
    // 18.
    const int frames = static_cast<int>(delay * 60.0 + 0.5);
    screen_->lockTouchFor(delay);
    step(frames - 1);
    EXPECT_FALSE(tapReaches()) << delay << " s: one frame early";
    step();
    EXPECT_TRUE(tapReaches()) << delay << " s: on its frame";
  }
}

TEST_F(TouchLocksTest, AnEarlierDelayedReleaseDoesNotEndALaterLock) {
  screen_->lockTouchFor(0.3);  // e.g. an item tap
  step(6);
  const int menu = screen_->lockTouch();  // e.g. a menu movement that is still under way
  // The item's release falls due at frame 18, well inside these 6 + 30 frames, but the menu's lock
  // is newer by then and keeps touch off.
  step(30);
  EXPECT_FALSE(tapReaches());
  screen_->releaseTouch(menu);
  EXPECT_TRUE(tapReaches());
}

TEST_F(TouchLocksTest, CancellingAPraiseKeepsTheLocksRelease) {
  screen_->lockTouchFor(0.81);
  Reward::give(*screen_, {320, 568}, "Wow.mp3", 0.3);
  // Cancels at frame 6, before the praise is due at 0.3 s, which is frame 18.
  step(6);
  Reward::cancelPraise(*screen_);
  // 6 + 43 = 49 frames, the frame on which the 0.81 s lock ends.
  step(43);
  EXPECT_TRUE(tapReaches()) << "touch is back at 0.81 s";
  EXPECT_EQ(effects(), std::vector<std::string>{"particle.mp3"}) << "the praise never sounds";
}

}  // namespace
