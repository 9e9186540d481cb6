// Running an action never keeps a node alive: a node nobody holds is freed with its actions,
// whether it was never shown, removed without clean-up, or part of a screen whose set-up failed.
#include <gtest/gtest.h>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/core/WeakPtr.h"
#include "support/StageFixture.h"

using namespace engine;

namespace {

// Counts nodes alive, to show when a node is freed while actions still run on it. The constructor
// raises a shared counter and the destructor lowers it; the fixture zeroes it after the base
// set-up and expects zero again at the end. Each test starts actions, lets go of the node in its
// own way or leaves it with its parent, steps the stage and compares the counter.
struct Counted : Node {
  static inline int live = 0;
  Counted() { ++live; }
  ~Counted() override { --live; }
};

class NodeLifetime : public testing_support::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    Counted::live = 0;
  }
  void TearDown() override {
    StageTest::TearDown();
    EXPECT_EQ(Counted::live, 0) << "every node is gone with the stage";
  }
  // Made on this stage: its actions and timers run there, whether or not it is ever shown.
  Counted* counted() {
    Counted* node = make<Counted>();
    node->bindServices(*stage);
    return node;
  }
};

TEST_F(NodeLifetime, ANodeThatRunsAnActionButIsNeverShownIsFreed) {
  showScene();
  counted()->runAction(RepeatForever::create(RotateBy::create(1, 90)));
  step();
  EXPECT_EQ(Counted::live, 0);
  EXPECT_EQ(stage->actions().size(), 0u);
}

TEST_F(NodeLifetime, ANodeRemovedWithoutCleanUpIsFreedWithItsActions) {
  Scene* scene = showScene();
  Counted* node = counted();
  scene->addChild(node);
  node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
  node->scheduleOnce([] { FAIL() << "a timer of a freed node"; }, 0.5);
  step(5);
  scene->removeChild(node, false);
  EXPECT_EQ(Counted::live, 0);
  EXPECT_EQ(stage->actions().size(), 0u);
  step(60);
}

TEST_F(NodeLifetime, AScreenWhoseSetUpFailedTakesItsChildrenWithIt) {
  showScene();
  {
    // What a screen's set-up does before it fails: children with actions, never adopted.
    Layer* screen = Layer::create(*stage);
    for (int i = 0; i < 3; ++i) {
      Counted* child = counted();
      screen->addChild(child);
      child->runAction(Sequence::create({DelayTime::create(1), RemoveSelf::create()}));
    }
    screen->runAction(RepeatForever::create(ScaleTo::create(1, 2)));
  }
  EXPECT_EQ(Counted::live, 3);
  step();
  EXPECT_EQ(Counted::live, 0);
  EXPECT_EQ(stage->actions().size(), 0u);
}

TEST_F(NodeLifetime, ANodeWhoseLastOwnerLetsGoDuringItsOwnStepFinishesTheStepSafely) {
  Scene* scene = showScene();
  Counted* node = counted();
  WeakPtr<Node> watch(node);
  scene->addChild(node);
  int after = 0;
  // At 60 frames a second the 0.1 s delay ends within step(6). The first call then drops the
  // scene's hold while the node's own sequence is running, and `after` staying 0 shows that the
  // sequence goes no further.
  node->runAction(Sequence::create({DelayTime::create(0.1), CallFunc::create([&] { scene->removeAllChildren(false); }),
                                    CallFunc::create([&] { ++after; })}));
  step(6);
  EXPECT_EQ(Counted::live, 0);
  EXPECT_FALSE(watch);
  EXPECT_EQ(after, 0);
  step(6);
}

TEST_F(NodeLifetime, AShownNodeKeepsRunningWhileItsParentHoldsIt) {
  Scene* scene = showScene();
  Counted* node = counted();
  scene->addChild(node);
  node->runAction(MoveTo::create(0.5, {30, 0}));
  step(30);
  EXPECT_EQ(Counted::live, 1);
  EXPECT_EQ(node->position(), (Vec2{30, 0}));
}

}  // namespace
