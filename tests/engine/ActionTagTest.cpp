// Actions found and stopped by tag: a pulse replaced by a new one, a praise cancelled while a
// lock's release on the same node still comes, a loop stopped.
#include <gtest/gtest.h>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "support/StageFixture.h"

using namespace engine;

namespace {

using ActionTags = testing_support::StageTest;

constexpr int kPulse = 1;
constexpr int kPraise = 2;
constexpr int kRelease = 3;

TEST_F(ActionTags, AnUntaggedActionHasNoTag) {
  Scene* scene = showScene();
  Action* move = scene->runAction(MoveTo::create(1, {10, 0}));
  EXPECT_EQ(move->tag(), -1);
  EXPECT_EQ(scene->getActionByTag(-1), move) << "-1 is an ordinary tag to look up";
  EXPECT_EQ(scene->getActionByTag(kPulse), nullptr);
}

TEST_F(ActionTags, StoppingOneTagLeavesTheNodesOtherActionsRunning) {
  Scene* scene = showScene();
  Node* node = Node::create();
  scene->addChild(node);
  int praised = 0, released = 0;
  node->runAction(Sequence::create({DelayTime::create(0.5), CallFunc::create([&] { ++praised; })}), kPraise);
  node->runAction(Sequence::create({DelayTime::create(0.5), CallFunc::create([&] { ++released; })}), kRelease);
  step(10);
  ASSERT_NE(node->getActionByTag(kPraise), nullptr);
  node->stopActionByTag(kPraise);
  EXPECT_EQ(node->getActionByTag(kPraise), nullptr);
  EXPECT_NE(node->getActionByTag(kRelease), nullptr);
  step(60);
  EXPECT_EQ(praised, 0);
  EXPECT_EQ(released, 1);
}

TEST_F(ActionTags, StopByTagStopsEveryActionWithThatTagAndOnlyOnThatNode) {
  Scene* scene = showScene();
  Node* a = Node::create();
  Node* b = Node::create();
  scene->addChild(a);
  scene->addChild(b);
  a->runAction(RepeatForever::create(RotateBy::create(1, 90)), kPulse);
  a->runAction(RepeatForever::create(ScaleTo::create(1, 2)), kPulse);
  b->runAction(RepeatForever::create(RotateBy::create(1, 90)), kPulse);
  step(6);
  a->stopActionByTag(kPulse);
  EXPECT_EQ(a->runningActionCount(), 0u);
  EXPECT_EQ(b->runningActionCount(), 1u);
  const float turned = a->rotation();
  step(6);
  EXPECT_EQ(a->rotation(), turned) << "a stopped loop does not advance";
  EXPECT_GT(b->rotation(), turned);
}

TEST_F(ActionTags, APulseIsReplacedByANewOneWithTheSameTag) {
  Scene* scene = showScene();
  Node* node = Node::create();
  scene->addChild(node);
  auto pulse = [&] {
    node->stopActionByTag(kPulse);
    node->setScale(1);
    node->runAction(RepeatForever::create(Sequence::create({ScaleTo::create(0.25, 1.2f), ScaleTo::create(0.25, 1.0f)})),
                    kPulse);
  };
  pulse();
  step(7);
  pulse();
  // The old pulse, left running, would be 7 frames further on and on its way down by now;
  // comparing action addresses instead would be flaky, as the new one may reuse the memory.
  EXPECT_EQ(node->runningActionCount(), 1u);
  step(15);
  EXPECT_NEAR(node->scale(), 1.2f, 1e-4) << "the new pulse starts from its own beginning";
}

TEST_F(ActionTags, AFinishedActionIsNoLongerFound) {
  Scene* scene = showScene();
  scene->runAction(DelayTime::create(0.1), kPraise);
  step(5);
  EXPECT_NE(scene->getActionByTag(kPraise), nullptr);
  step(1);
  EXPECT_EQ(scene->getActionByTag(kPraise), nullptr);
}

}  // namespace
