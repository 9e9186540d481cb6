// Scene switches asked for from a handler wait for the end of the step: the new scene is
// built and shown there, outside every handler, on the frame the switch was asked on, and the
// old one is released there. From the request on nothing more of the old scene runs or hears
// a touch, and a second switch asked for meanwhile is ignored.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "support/StageFixture.h"

using namespace engine;

namespace {

// Shows a scene, asks for a switch from various handlers and records what was built, on which
// frame, and what the asking handler could see. Flagged sets a bool owned by the fixture when it
// is destroyed, so its release can be checked after the scene is gone. askForSwitch hands the
// stage a builder instead of a finished scene, and build notes the name and frame when the stage
// runs it. Tests that loop over cases call SetUp again for each one, so that every case starts
// with a fresh old scene already running.
struct Flagged : Scene {
  explicit Flagged(bool* freed) : freed_(freed) {}
  ~Flagged() override { *freed_ = true; }
  bool* freed_;
};

// The members are public, and stage and step are re-exposed, because the case tables hold lambdas
// that reach them through a QueuedSwitch reference.
class QueuedSwitch : public testing_support::StageTest {
 public:
  using StageTest::stage;
  using StageTest::step;

  void SetUp() override {
    StageTest::SetUp();
    // Cleared after the base set-up, so that a Flagged released during that call can't leave the
    // flag true for the new case.
    oldFreed = false;
    next = nullptr;
    builds.clear();
    seenInHandler.clear();
    duringBuild = nullptr;
    old = make<Flagged>(&oldFreed);
    stage->runScene(old);
    step();
  }

  // Asks for a switch to a scene made when the switch is applied, and notes what the asking
  // handler could see at that moment.
  bool askForSwitch() {
    // Read before the request, since a switch asked outside a handler runs build within the
    // switchScene call.
    askedOn = stage->frame();
    const bool asked = stage->switchScene([this] { return build("next"); });
    // Noted after the request: "old" means that the switch was only queued, "other built" that it
    // was applied on the spot.
    seenInHandler = std::string(stage->runningScene() == old ? "old" : "other") + (builds.empty() ? "" : " built");
    return asked;
  }
  Scene* build(const std::string& name) {
    builds.push_back(name);
    builtOn = stage->frame();
    // Runs while the switch is being applied and before the new scene exists, so a request made
    // here meets one still in progress.
    if (duringBuild) duringBuild();
    next = Scene::create();
    return next;
  }
  // Either function may be left out. The wrappers test for that because calling an empty
  // std::function throws.
  TouchListener* listener(std::function<void()> onBegan, std::function<void()> onEnded = {}) {
    TouchListener* l = TouchListener::create();
    l->onTouchesBegan = [onBegan](const TouchList&) {
      if (onBegan) onBegan();
    };
    l->onTouchesEnded = [onEnded](const TouchList&) {
      if (onEnded) onEnded();
    };
    return l;
  }

  Flagged* old = nullptr;
  bool oldFreed = false;
  Scene* next = nullptr;
  std::vector<std::string> builds;
  uint64_t askedOn = 0;
  uint64_t builtOn = 0;
  std::string seenInHandler;
  // Runs inside the next scene's build (its set-up).
  std::function<void()> duringBuild;
};

TEST_F(QueuedSwitch, ASwitchAskedInAHandlerIsBuiltAndShownAfterTheStepOnTheFrameItWasAskedOn) {
  struct Case {
    const char* from;
    std::function<void(QueuedSwitch&)> arm;
  };
  const Case cases[] = {
      {"a touch's began",
       [](QueuedSwitch& t) {
         t.old->addTouchListener(t.listener([&t] { t.askForSwitch(); }));
         t.step(3);
         t.stage->touch().began(0, {10, 10});
       }},
      {"a touch's end",
       [](QueuedSwitch& t) {
         t.old->addTouchListener(t.listener({}, [&t] { t.askForSwitch(); }));
         // The press is held over three steps, so the request comes from the lift alone.
         t.stage->touch().began(0, {10, 10});
         t.step(3);
         t.stage->touch().ended(0, {10, 10});
       }},
      {"an action's call-back",
       [](QueuedSwitch& t) {
         t.old->runAction(
             Sequence::create({DelayTime::create(5.0 / 60), CallFunc::create([&t] { t.askForSwitch(); })}));
         t.step(5);
       }},
      {"a timer",
       [](QueuedSwitch& t) {
         t.old->scheduleOnce([&t] { t.askForSwitch(); }, 5.0 / 60);
         t.step(5);
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.arm(*this);
    EXPECT_EQ(seenInHandler, "old") << c.from << ": the asking handler still sees the old scene, nothing built";
    // Touch cases ask between steps and need one more step to have the switch applied. Action and
    // timer cases ask inside a step and are already built when it ends, so they must not need
    // another.
    if (builds.empty()) step();
    EXPECT_EQ(builds, std::vector<std::string>{"next"}) << c.from;
    EXPECT_EQ(builtOn, askedOn) << c.from << ": built on the frame it was asked on";
    ASSERT_EQ(stage->runningScene(), next) << c.from;
    EXPECT_EQ(next->shownFrame(), askedOn) << c.from;
    EXPECT_TRUE(oldFreed) << c.from << ": the old scene is released with the switch";
  }
}

TEST_F(QueuedSwitch, ASecondSwitchAskedBeforeTheFirstIsAppliedIsIgnored) {
  struct Case {
    const char* name;
    std::function<void(QueuedSwitch&)> run;
  };
  // Tries both ways of switching, with a builder and with a ready scene. Both must return false,
  // and the builder must not run, or "second" would appear in builds.
  auto second = [](QueuedSwitch& t) {
    EXPECT_FALSE(t.stage->switchScene([&t] { return t.build("second"); }));
    EXPECT_FALSE(t.stage->replaceScene(Scene::create()));
  };
  const Case cases[] = {
      {"both in one handler",
       [second](QueuedSwitch& t) {
         t.old->addTouchListener(t.listener([&t, second] {
           t.askForSwitch();
           second(t);
         }));
         t.stage->touch().began(0, {10, 10});
       }},
      {"the new scene's own set-up",
       [second](QueuedSwitch& t) {
         // build calls this hook, so the second request arrives while the first switch is being
         // carried out.
         t.duringBuild = [&t, second] { second(t); };
         t.old->runAction(
             Sequence::create({DelayTime::create(3.0 / 60), CallFunc::create([&t] { t.askForSwitch(); })}));
         t.step(3);
       }},
      {"a touch, then a tool between the same frames",
       [second](QueuedSwitch& t) {
         t.old->addTouchListener(t.listener([&t] { t.askForSwitch(); }));
         t.stage->touch().began(0, {10, 10});
         // Called outside any handler, where a request would be applied at once if none were
         // queued. The waiting one must still win.
         second(t);
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.run(*this);
    step();
    EXPECT_EQ(builds, std::vector<std::string>{"next"}) << c.name;
    EXPECT_EQ(stage->runningScene(), next) << c.name;
    EXPECT_FALSE(stage->switchQueued()) << c.name;
  }
}

TEST_F(QueuedSwitch, TheOldScenesLaterTouchesOfThatFrameReachNoOne) {
  std::vector<std::string> heard;
  Node* front = Node::create();
  // The higher z-order puts this node in front of the old scene's own listener, so it is the first
  // to hear the press.
  old->addChild(front, 1);
  front->addTouchListener(listener(
      [&] {
        heard.push_back("front began");
        askForSwitch();
      },
      [&] { heard.push_back("front ended"); }));
  old->addTouchListener(listener([&] { heard.push_back("behind began"); }, [&] { heard.push_back("behind ended"); }));

  stage->touch().began(0, {10, 10});
  stage->touch().ended(0, {10, 10});  // the lift of the press that asked
  stage->touch().began(1, {20, 20});  // a second tap in the same frame
  stage->touch().ended(1, {20, 20});
  // The scene behind misses even the press that asked: delivery stops as soon as the front handler
  // has made its request.
  EXPECT_EQ(heard, std::vector<std::string>{"front began"});

  step();
  ASSERT_EQ(stage->runningScene(), next);
  // The listener is added after the switch, and finger 0 is pressed again to show that the ignored
  // touches left nothing stuck.
  next->addTouchListener(listener([&] { heard.push_back("next began"); }));
  stage->touch().began(0, {10, 10});
  EXPECT_EQ(heard, (std::vector<std::string>{"front began", "next began"})) << "the new scene takes the next press";
}

TEST_F(QueuedSwitch, NothingOfTheOldSceneRunsLaterInTheStepItAskedIn) {
  std::vector<std::string> ran;
  Node* later = Node::create();
  old->addChild(later);
  // Three other things fall due at the same 4/60 s: the next action of this sequence, and an
  // action and a timer on a child node. None of them may run once "ask" has.
  old->runAction(Sequence::create({DelayTime::create(4.0 / 60), CallFunc::create([&] {
                                     ran.push_back("ask");
                                     askForSwitch();
                                   }),
                                   CallFunc::create([&] { ran.push_back("rest of the sequence"); })}));
  later->runAction(Sequence::create({DelayTime::create(4.0 / 60), CallFunc::create([&] { ran.push_back("action"); })}));
  later->scheduleOnce([&] { ran.push_back("timer"); }, 4.0 / 60);
  // Runs well past the request, so anything merely put off to a later step would show up too.
  step(10);
  EXPECT_EQ(ran, std::vector<std::string>{"ask"});
  EXPECT_EQ(stage->runningScene(), next);
}

TEST_F(QueuedSwitch, ASwitchAskedOutsideEveryHandlerIsAppliedAtOnce) {
  // No step follows: the switch, the new scene's shown frame and the release of the old scene must
  // all be done when the call returns.
  EXPECT_TRUE(askForSwitch());
  EXPECT_EQ(builds, std::vector<std::string>{"next"});
  EXPECT_EQ(stage->runningScene(), next);
  EXPECT_EQ(next->shownFrame(), stage->frame());
  EXPECT_TRUE(oldFreed);
}

TEST_F(QueuedSwitch, ABuildThatYieldsNoSceneLeavesTheOldOneRunningAndTouchable) {
  int began = 0;
  old->addTouchListener(listener([&] {
    // The first press alone asks for a switch, and its builder returns null. The second press then
    // only counts, which shows that touches reach the old scene again.
    if (++began == 1) stage->switchScene([] { return nullptr; });
  }));
  stage->touch().began(0, {10, 10});
  // Lifts the finger so that the later began is a new press.
  stage->touch().ended(0, {10, 10});
  step(3);
  EXPECT_EQ(stage->runningScene(), old);
  EXPECT_FALSE(stage->switchQueued());
  stage->touch().began(0, {10, 10});
  EXPECT_EQ(began, 2) << "the player can touch the screen that stayed";
  EXPECT_FALSE(oldFreed);
}

}  // namespace
