// Numbered touch locks over a small screen: overlapping locks, stale and immediate releases,
// the delayed release to the frame, the release surviving a cancelled praise, and the locks
// as a gate: a press that got through is heard to its end, one that began locked never is.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ComponentScreen.h"
#include "GameFixture.h"
#include "StationFixture.h"
#include "frame/Reward.h"
#include "spa/Spa.h"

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
         const int older = s.lockTouch();
         s.lockTouch();
         s.releaseTouch(older);
       },
       false},
      {"both released, newest last",
       [](ScreenLayer& s) {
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
         const int lock = s.lockTouch();
         s.TouchEnable(false);
         s.releaseTouch(lock);
       },
       false},
  };
  for (const Case& c : cases) {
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

// What reaches the screen of one press (down, a move, then its end) when locks come and go
// around it.
TEST_F(TouchLocksTest, APressThatGotThroughIsHeardToItsEndAndOneThatBeganLockedNeverIs) {
  struct Case {
    const char* name;
    std::function<void(ScreenLayer&)> beforeDown;
    std::function<void(ScreenLayer&)> afterDown;
    bool cancelled;  // the system takes the press away instead of a lift
    int began, moves, ends;
  };
  int lock = 0;
  const auto lockNow = [&lock](ScreenLayer& s) { lock = s.lockTouch(); };
  const auto releaseNow = [&lock](ScreenLayer& s) { s.releaseTouch(lock); };
  const Case cases[] = {
      {"no lock", {}, {}, false, 1, 1, 1},
      {"locked after it began: no moves, but its lift", {}, lockNow, false, 1, 0, 1},
      {"locked after it began: its cancel", {}, lockNow, true, 1, 0, 1},
      {"disabled at once after it began", {}, [](ScreenLayer& s) { s.TouchEnable(false); }, false, 1, 0, 1},
      {"locked and released while down", {}, [&](ScreenLayer& s) { s.releaseTouch(s.lockTouch()); }, false, 1, 1, 1},
      {"began locked, released before its first move", lockNow, releaseNow, false, 0, 0, 0},
      {"began disabled, enabled at once while down", [](ScreenLayer& s) { s.TouchEnable(false); },
       [](ScreenLayer& s) { s.TouchEnable(true); }, false, 0, 0, 0},
      {"began locked, cancelled after the release", lockNow, releaseNow, true, 0, 0, 0},
  };
  for (const Case& c : cases) {
    screen_ = ComponentScreen::show(kSpaTraits, nullptr);
    touches = 0;
    screen_->onTouch = [this] { ++touches; };
    step();
    if (c.beforeDown) c.beforeDown(*screen_);
    stage->touch().began(0, view({320, 568}));
    if (c.afterDown) c.afterDown(*screen_);
    stage->touch().moved(0, view({330, 560}));
    if (c.cancelled) {
      stage->touch().cancelled(0, view({330, 560}));
    } else {
      stage->touch().ended(0, view({330, 560}));
    }
    EXPECT_EQ(touches, c.began) << c.name;
    EXPECT_EQ(screen_->moves, c.moves) << c.name;
    EXPECT_EQ(screen_->ends, c.ends) << c.name;
    screen_->TouchEnable(true);
    EXPECT_TRUE(tapReaches()) << c.name << ": the next press is heard";
  }
}

using TouchLockedSpa = testing_support::SpaTest;

// The fault a lock used to cause: the soap taken up, touch locked before the lift, and the
// lift lost, so the soap stayed in her hand with nothing able to put it back.
TEST_F(TouchLockedSpa, AToolTakenUpIsLetGoEvenIfTouchLocksBeforeTheLift) {
  step(testing_support::kStageSettleFrames);
  auto* spa = dynamic_cast<Spa*>(layer());
  ASSERT_NE(spa, nullptr);
  down(centreOf("soapThumb"));
  step();
  ASSERT_TRUE(shown("soapInHand"));
  const int lock = spa->lockTouch();
  move({300, 500});
  step();
  up({300, 500});
  step();
  EXPECT_FALSE(shown("soapInHand")) << "the soap went back to the panel";
  EXPECT_TRUE(shown("soapThumb"));
  spa->releaseTouch(lock);
}

}  // namespace
