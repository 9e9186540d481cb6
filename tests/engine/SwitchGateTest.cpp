// A switch gate holds a due scene switch until the files of the screen it goes to are there
// (the web page fetches them as a player goes). While it holds, the game stands still: no
// clock, no build, the screen being left on view and deaf; once it lets go, the new screen
// plays exactly as it would have without the wait, only later on the wall clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "support/StageFixture.h"

using namespace engine;

namespace {

class SwitchGate : public testing_support::StageTest {
 public:
  void SetUp() override {
    StageTest::SetUp();
    next = nullptr;
    open = true;
    asked.clear();
    builds = 0;
    ranOn.clear();
    old = Scene::create();
    stage->runScene(old);
    stage->setSwitchGate([this](std::string_view screen) {
      asked.emplace_back(screen);
      return open;
    });
    step();
  }

  // A timer 5 frames into the old scene asks for "Next", whose scene notes the frames (counted
  // from its arrival) on which its own action and timer run.
  void askForNextInFiveFrames() {
    old->scheduleOnce(
        [this] {
          askedOn = stage->frame();
          stage->switchScene([this] { return buildNext(); }, "Next");
        },
        5.0 / 60);
  }
  Scene* buildNext() {
    ++builds;
    next = Scene::create(*stage);  // as a screen's set-up, which starts its actions at once
    next->runAction(Sequence::create(
        {DelayTime::create(3.0 / 60), CallFunc::create([this] { ranOn.push_back(stage->frame() - arrival()); })}));
    next->scheduleOnce([this] { ranOn.push_back(stage->frame() - arrival()); }, 7.0 / 60);
    return next;
  }
  uint64_t arrival() const { return next->shownFrame(); }

  Scene* old = nullptr;
  Scene* next = nullptr;
  bool open = true;
  std::vector<std::string> asked;
  int builds = 0;
  uint64_t askedOn = 0;
  std::vector<uint64_t> ranOn;
};

TEST_F(SwitchGate, AHeldSwitchStopsTheGameUntilTheGateOpensThenPlaysTheNewScreenAsWithoutTheWait) {
  // Played once with the gate open throughout, once held for 40 steps.
  std::vector<uint64_t> openRun;
  for (int heldSteps : {0, 40}) {
    SetUp();
    open = heldSteps == 0;
    askForNextInFiveFrames();
    step(5);
    const uint64_t frameAtRequest = stage->frame();
    EXPECT_EQ(askedOn, frameAtRequest);
    for (int i = 0; i < heldSteps; ++i) step();
    if (heldSteps > 0) {
      EXPECT_EQ(stage->frame(), frameAtRequest) << "no game time passes while held";
      EXPECT_EQ(builds, 0) << "the screen is not built before its files are there";
      EXPECT_EQ(stage->runningScene(), old) << "the screen being left stays on view";
      EXPECT_TRUE(stage->switchHeld());
      EXPECT_TRUE(stage->switchQueued());
      EXPECT_GE(asked.size(), static_cast<std::size_t>(heldSteps)) << "the gate is asked again at every step";
      open = true;
    }
    step(12);
    EXPECT_FALSE(stage->switchHeld());
    ASSERT_EQ(stage->runningScene(), next);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(next->shownFrame(), frameAtRequest) << "it arrives on the frame it was asked on";
    for (const std::string& screen : asked) EXPECT_EQ(screen, "Next") << "the gate hears the screen's name";
    if (heldSteps == 0) {
      openRun = ranOn;
      EXPECT_EQ(openRun.size(), 2u) << "the new screen's action and timer both ran";
    } else {
      EXPECT_EQ(ranOn, openRun) << "the new screen's actions and timers keep their frames";
    }
  }
}

TEST_F(SwitchGate, WhileHeldTheScreenBeingLeftHearsNoTouchAndRunsNothing) {
  std::vector<std::string> heard;
  TouchListener* listener = TouchListener::create();
  listener->onTouchesBegan = [&](const TouchList&) { heard.push_back("began"); };
  old->addTouchListener(listener);
  old->runAction(Sequence::create({DelayTime::create(8.0 / 60), CallFunc::create([&] { heard.push_back("action"); })}));
  open = false;
  askForNextInFiveFrames();
  step(5);
  for (int i = 0; i < 10; ++i) {
    stage->touch().began(0, {10, 10});
    stage->touch().ended(0, {10, 10});
    step();
  }
  EXPECT_EQ(heard, std::vector<std::string>{});
  EXPECT_FALSE(stage->switchScene([] { return Scene::create(); }, "Other")) << "a second switch waits for none";
}

TEST_F(SwitchGate, ASwitchAskedOutsideEveryHandlerWaitsForTheGateToo) {
  open = false;
  EXPECT_TRUE(stage->switchScene([this] { return buildNext(); }, "Next"));
  EXPECT_EQ(builds, 0);
  EXPECT_TRUE(stage->switchHeld());
  const uint64_t frame = stage->frame();
  step(3);
  EXPECT_EQ(stage->frame(), frame);
  open = true;
  step();
  EXPECT_EQ(stage->runningScene(), next);
  EXPECT_EQ(stage->frame(), frame + 1);
}

}  // namespace
