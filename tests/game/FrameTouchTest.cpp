// The frame's touch wiring as a player meets it: a press the system takes away ends like a
// lift, and a double tap on a button that leaves the screen switches once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ComponentScreen.h"
#include "GameFixture.h"
#include "platform/InterfaceJNI.h"

using testing_support::ComponentScreen;
using testing_support::Finger;

namespace {

// The screen a switch leads to; counts the touches that reach it.
struct Arrival : ScreenLayer {
  Arrival() : ScreenLayer(kDressUPTraits) {}
  static Arrival* create() { return createScreen<Arrival>(); }
  // Static because the switch builds the screen itself and the test holds no pointer to it. It
  // outlives each instance, so a test that reads it must zero it first.
  static inline int touches = 0;
  // The host call leaves a mark in the recorded list, which tells a test whether and when this
  // screen was built.
  bool setUp() override {
    InterfaceJNI::BannerShow_Header();
    return setUpFrame();
  }
  void TouchOnSprite() override { ++touches; }
};

class FrameTouch : public testing_support::GameTest {
 protected:
  // The host record is cleared last, so calls made while launching and showing the first screen do
  // not count in the tests.
  void SetUp() override {
    launch();
    step();
    screen_ = ComponentScreen::show(kSpaTraits, nullptr);
    step();
    host->clear();
  }
  ComponentScreen* screen_ = nullptr;
};

// Each case presses, drags and then loses the press in its own way. The end must arrive at once,
// as no frame is stepped before it is counted.
TEST_F(FrameTouch, APressTheSystemTakesAwayEndsLikeALift) {
  struct Case {
    const char* name;
    std::function<void(engine::Stage&)> takeAway;
  };
  const Case cases[] = {
      {"the app goes to the background", [](engine::Stage& s) { s.enterBackground(); }},
      {"the system cancels the press",
       [](engine::Stage& s) {
         s.touch().cancelled(0, {300, 500});
       }},
      {"every press is cancelled (focus lost)", [](engine::Stage& s) { s.touch().cancelAll(); }},
  };
  for (const Case& c : cases) {
    // A new screen for each case starts its count of ends at zero.
    screen_ = ComponentScreen::show(kSpaTraits, nullptr);
    step();
    stage->touch().began(0, view({300, 600}));
    stage->touch().moved(0, view({300, 500}));
    c.takeAway(*stage);
    EXPECT_EQ(screen_->ends, 1) << c.name;
    // Needed for the background case, so that the late lift is delivered to a running app; the
    // other cases pass through it as well.
    stage->enterForeground();
    stage->touch().ended(0, view({300, 500}));
    EXPECT_EQ(screen_->ends, 1) << c.name << ": the lift that may follow is not a second end";
  }
}

// The screen follows the finger that went down first. Finger 1 comes and goes without ending that
// press, and only the first finger's own cancel does.
TEST_F(FrameTouch, ASecondFingersCancelIsNotTheFollowedFingersEnd) {
  play({
      {.finger = Finger::Down, .point = {300, 600}},
      {.finger = Finger::Down, .point = {100, 100}, .id = 1},
      {.finger = Finger::Cancel, .point = {100, 100}, .id = 1},
  });
  EXPECT_EQ(screen_->ends, 0);
  play({{.finger = Finger::Cancel, .point = {300, 600}}});
  EXPECT_EQ(screen_->ends, 1);
}

// Asking for a switch only notes it; the new screen is built in the next step. Until then the old
// screen is still the running one, so it has to refuse the second tap itself.
TEST_F(FrameTouch, TwoTapsOnALeavingButtonInOneFrameSwitchOnceAndCallTheHostOnce) {
  int leavingTouches = 0;
  screen_->onTouch = [&] {
    ++leavingTouches;
    InterfaceJNI::IntertialCall();
    SceneManager::switchTo<Arrival>("Arrival");
  };
  Arrival::touches = 0;
  // Taken before the taps, so that the difference after the step counts the switches made.
  const uint64_t generation = stage->sceneGeneration();
  tap({585, 1075});
  tap({585, 1075});
  EXPECT_EQ(leavingTouches, 1);
  EXPECT_EQ(host->methods(), std::vector<std::string>{"IntertialCall"}) << "nothing is built inside the handler";
  step();
  EXPECT_EQ(Arrival::touches, 0) << "the second tap was meant for the screen being left";
  EXPECT_EQ(stage->sceneGeneration(), generation + 1) << "one switch";
  EXPECT_EQ(host->methods(), (std::vector<std::string>{"IntertialCall", "BannerShow_Header"}));
  tap({585, 1075});
  EXPECT_EQ(Arrival::touches, 1) << "the new screen takes touches from the frame it is shown on";
}

// The screen a second switch of the same step would lead to; its set-up must never run.
struct Elsewhere : ScreenLayer {
  Elsewhere() : ScreenLayer(kMakeUpTraits) {}
  static Elsewhere* create() { return createScreen<Elsewhere>(); }
  // Were this screen ever built, BannerHide would appear in the host record and fail the
  // comparison there.
  bool setUp() override {
    InterfaceJNI::BannerHide();
    return setUpFrame();
  }
};

// Each case does something after the switch was asked for that might reopen the leaving screen to
// touches or replace the target. None may change the outcome: one handled touch and Arrival on the
// stage.
TEST_F(FrameTouch, AScreenBeingLeftTakesNoMoreTouchesAndAsksForNoSecondSwitch) {
  struct Case {
    const char* name;
    // Runs in the leaving screen's handler, after its switch was asked for.
    std::function<void(ScreenLayer&)> after;
  };
  const Case cases[] = {
      {"nothing more", [](ScreenLayer&) {}},
      {"touch enabled again at once", [](ScreenLayer& s) { s.TouchEnable(true); }},
      {"a lock taken and released", [](ScreenLayer& s) { s.releaseTouch(s.lockTouch()); }},
      {"a second switch", [](ScreenLayer&) { SceneManager::switchTo<Elsewhere>("Elsewhere"); }},
  };
  for (const Case& c : cases) {
    screen_ = ComponentScreen::show(kSpaTraits, nullptr);
    step();
    host->clear();
    int leavingTouches = 0;
    // Copied into the handler by value, so the follow-up acts on the screen being left whatever
    // screen_ points to by then.
    ComponentScreen* leaving = screen_;
    screen_->onTouch = [&, leaving] {
      ++leavingTouches;
      SceneManager::switchTo<Arrival>("Arrival");
      c.after(*leaving);
    };
    tap({300, 600});
    tap({300, 600});
    // A third press stays down across the switch and is lifted on the new screen. With the two
    // taps it makes three presses, of which the leaving screen may hear one.
    stage->touch().began(0, view({300, 600}));
    EXPECT_EQ(leavingTouches, 1) << c.name;
    step();
    stage->touch().ended(0, view({300, 600}));
    // The name comes from the traits: Arrival is built with kDressUPTraits, while Elsewhere uses
    // kMakeUpTraits, so this also tells which target won.
    EXPECT_EQ(screen(), "DressUP") << c.name;
    EXPECT_EQ(host->methods(), std::vector<std::string>{"BannerShow_Header"})
        << c.name << ": only the first target is built";
  }
}

}  // namespace
