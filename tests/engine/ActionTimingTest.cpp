// Action timing, stepped at 1/60 s: on which frame each step of a sequence ends and its
// call-backs run, and that repeats carry leftover time without drift.
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "support/StageFixture.h"

using namespace engine;

namespace {

// Checks on which frame things happen by stepping a stage in fixed steps of 1/60 s and noting the
// frame number inside call-backs. A test shows a scene, attaches actions or timers, and only then
// steps, because nothing advances between steps. Frames count from 0 and the first update is frame
// 1, so 0 can stand for "has not run". Two tables cover chains of delays and single waits; the
// remaining tests cover scene changes, end values and clean-up.
struct SequenceCase {
  const char* label;
  // In seconds, one for each entry of the frame list.
  std::vector<double> delays;
  std::vector<uint64_t> endFrames;  // frame on which the call-back after each delay runs
};

// The test library finds this by the argument's type, so it must stay in the same namespace.
// Without it, a failing case would be shown less readably.
void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.label; }

// The stage comes from one base and the table row from the other.
class ActionTiming : public testing_support::StageTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(ActionTiming, CallBacksAfterEachDelayRunOnTheExpectedFrame) {
  const SequenceCase& c = GetParam();
  Scene* scene = showScene();
  std::vector<uint64_t> seen;
  auto mark = [&] { seen.push_back(stage->frame()); };

  // Delay, call-back, delay, call-back, ... as one sequence.
  std::vector<Action*> parts;
  for (double d : c.delays) {
    parts.push_back(DelayTime::create(d));
    parts.push_back(CallFunc::create(mark));
  }
  // Built from the back, since each sequence wraps one part and everything after it. Two delays
  // become delay, (call, (delay, (call, nothing))), and the empty call-back is only the innermost
  // seed. Time left over at the end of a delay therefore has to pass down through every level of
  // nesting.
  Action* chain = CallFunc::create([] {});
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) chain = Sequence::create({*it, chain});
  scene->runAction(chain);

  // The five extra frames would let a call-back that runs twice be caught. The list of end frames
  // must not be empty, as its last entry sets the length of the run.
  step(static_cast<int>(c.endFrames.back()) + 5);
  EXPECT_EQ(seen, c.endFrames) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ActionTiming,
    ::testing::Values(SequenceCase{"title drop 0.7+0.15+0.35", {0.7, 0.15, 0.35}, {42, 51, 72}},
                      SequenceCase{"splash 4.5", {4.5}, {270}},
                      SequenceCase{"zero delay runs on the next update", {0.0}, {1}},
                      SequenceCase{"tiny delays round up to whole frames", {0.01, 0.01}, {1, 2}},
                      SequenceCase{"1/60 steps", {1.0 / 60, 1.0 / 60, 1.0 / 60}, {1, 2, 3}},
                      SequenceCase{"a wait begun within a frame ends on the frame that covers the chain",
                                   {0.01, 1.2, 0.01, 1.2},
                                   {1, 73, 74, 146}},
                      SequenceCase{"long waits count whole frames", {20000.0, 0.98}, {1200000, 1200059}},
                      SequenceCase{"many short steps sum exactly",
                                   {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1},
                                   {6, 12, 18, 24, 30, 36, 42, 48, 54, 60}}),
    [](const ::testing::TestParamInfo<SequenceCase>& param) { return "case" + std::to_string(param.index); });

struct DelayCase {
  double seconds;
  uint64_t frame;  // the first frame at least `seconds` of running time after the start
};

void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.seconds << " s"; }

class TimersAndDelays : public testing_support::StageTest, public ::testing::WithParamInterface<DelayCase> {};

// One clock: a timer and a delay action of the same seconds fire on the same frame, the first
// one at least that long after the start, however long the wait and however the decimal
// rounds in binary (4.15 s is 249 frames, not the 250 its double times 60 rounds up to).
TEST_P(TimersAndDelays, FireOnTheSameFrame) {
  const DelayCase& c = GetParam();
  Scene* scene = showScene();
  // Zero means "never fired": even a wait of 0 seconds ends on frame 1.
  uint64_t timerOn = 0, actionOn = 0;
  scene->scheduleOnce([&] { timerOn = stage->frame(); }, c.seconds);
  scene->runAction(
      Sequence::create({DelayTime::create(c.seconds), CallFunc::create([&] { actionOn = stage->frame(); })}));
  // Stepping a little past the expected frame lets a late firing be reported with its actual
  // frame, not as 0.
  step(static_cast<int>(c.frame) + 3);
  EXPECT_EQ(actionOn, c.frame);
  EXPECT_EQ(timerOn, c.frame);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, TimersAndDelays,
                         ::testing::Values(DelayCase{.seconds = 0.1, .frame = 6}, DelayCase{.seconds = 0.2, .frame = 12},
                                           DelayCase{.seconds = 0.3, .frame = 18}, DelayCase{.seconds = 0.5, .frame = 30},
                                           DelayCase{.seconds = 0.81, .frame = 49}, DelayCase{.seconds = 0.98, .frame = 59},
                                           DelayCase{.seconds = 1.0, .frame = 60}, DelayCase{.seconds = 3.9, .frame = 234},
                                           DelayCase{.seconds = 4.5, .frame = 270}, DelayCase{.seconds = 4.9, .frame = 294},
                                           DelayCase{.seconds = 0.0, .frame = 1}, DelayCase{.seconds = 0.001, .frame = 1},
                                           DelayCase{.seconds = 0.52, .frame = 32}, DelayCase{.seconds = 4.15, .frame = 249},
                                           DelayCase{.seconds = 8.05, .frame = 483}, DelayCase{.seconds = 100.01, .frame = 6001},
                                           DelayCase{.seconds = 20000.0, .frame = 1200000}),
                         [](const ::testing::TestParamInfo<DelayCase>& param) { return "case" + std::to_string(param.index); });
// clang-format on

using ActionRuns = testing_support::StageTest;

// A scene's time stands still until it is shown. Both waits last one frame, so they would be due
// on frame 1 if counted from when they were set; shown on 5, they must end on 6.
TEST_F(ActionRuns, ASceneBuiltEarlyCountsFromTheFrameAfterItIsShown) {
  Scene* first = showScene();
  // The pointer keeps the scene alive while it is not yet on the stage.
  Ptr<Scene> later = Scene::create(*stage);  // built now, shown by a call-back five frames on
  uint64_t shownOn = 0, timerOn = 0, actionOn = 0;
  later->scheduleOnce([&] { timerOn = stage->frame(); }, 1.0 / 60.0);
  Node* node = Node::create();
  later->addChild(node);  // takes the scene's services
  node->runAction(
      Sequence::create({DelayTime::create(1.0 / 60.0), CallFunc::create([&] { actionOn = stage->frame(); })}));
  first->runAction(Sequence::create({DelayTime::create(5.0 / 60.0), CallFunc::create([&] {
                                       shownOn = stage->frame();
                                       stage->replaceScene(later.get());
                                     })}));
  step(20);
  ASSERT_EQ(shownOn, 5u);
  EXPECT_EQ(timerOn, 6u);
  EXPECT_EQ(actionOn, 6u);
}

// The loop calls on frames 6 and 12. If the swap cleaned the scene up, the count would stay at 1;
// if it restarted the actions halfway through a cycle, later calls would move.
TEST_F(ActionRuns, ReplacingASceneWithItselfLeavesItRunning) {
  Scene* scene = showScene();
  int calls = 0;
  scene->runAction(
      RepeatForever::create(Sequence::create({DelayTime::create(0.1), CallFunc::create([&] { ++calls; })})));
  step(6);
  // Done right after the first call, with the loop still running.
  stage->replaceScene(scene);
  step(6);
  EXPECT_EQ(calls, 2);
}

TEST_F(ActionRuns, CallBackAtHeadOfSequenceRunsOnNextUpdate) {
  Scene* scene = showScene();
  uint64_t ranOn = 0;
  // The call-back takes no time, so it runs within the first update and does not wait for the
  // delay behind it.
  scene->runAction(Sequence::create({CallFunc::create([&] { ranOn = stage->frame(); }), DelayTime::create(1)}));
  EXPECT_EQ(ranOn, 0u) << "nothing runs before the first update";
  step();
  EXPECT_EQ(ranOn, 1u);
}

// One cycle is 4.95 × 60 = 297 frames. An hour has 216000 frames, which holds 727 whole cycles,
// the last ending on 215919. Time lost or gained at each repeat, even a tiny amount, would add up
// over that many cycles and move a late one off its frame.
TEST_F(ActionRuns, RepeatForeverDoesNotDriftOverAnHour) {
  Scene* scene = showScene();
  std::vector<uint64_t> cycles;
  scene->runAction(RepeatForever::create(
      Sequence::create({DelayTime::create(4.95), CallFunc::create([&] { cycles.push_back(stage->frame()); })})));
  const int hour = 60 * 60 * 60;
  step(hour);
  ASSERT_EQ(cycles.size(), static_cast<std::size_t>(hour / 297));
  // Stops at the first cycle that is off, since those after it would most likely be off too and
  // flood the output.
  for (std::size_t i = 0; i < cycles.size(); ++i) ASSERT_EQ(cycles[i], 297u * (i + 1)) << "cycle " << i;
}

TEST_F(ActionRuns, SpawnEndsWithItsLongestPart) {
  Scene* scene = showScene();
  auto* node = Node::create();
  scene->addChild(node);
  uint64_t doneOn = 0;
  node->runAction(Sequence::create({Spawn::create({MoveTo::create(0.5, {100, 0}), ScaleTo::create(1.0, 2.0f)}),
                                    CallFunc::create([&] { doneOn = stage->frame(); })}));
  // Half way, the shorter move is finished and holds its end value, while the scale is only midway
  // from 1 to 2. The sequence must wait for the scale before it calls back.
  step(30);
  EXPECT_FLOAT_EQ(node->position().x, 100.0f);
  EXPECT_NEAR(node->scale(), 1.5f, 1e-4);
  step(30);
  EXPECT_EQ(doneOn, 60u);
  EXPECT_FLOAT_EQ(node->scale(), 2.0f);
}

// A quarter of a second is 15 frames, stepped as 7 and then 8. The position is compared exactly,
// because the last update has to set the target itself and not a sum of small steps. A full turn
// stays 360 and is not folded back to 0.
TEST_F(ActionRuns, IntervalActionsReachExactEndValues) {
  Scene* scene = showScene();
  auto* node = Node::create();
  scene->addChild(node);
  node->setPosition(10, 20);
  node->runAction(Spawn::create(
      {MoveTo::create(0.25, {110, 220}), RotateBy::create(0.25, 360.0f), ScaleTo::create(0.25, 0.5f, 3.0f)}));
  step(7);
  EXPECT_GT(node->position().x, 10.0f);
  EXPECT_LT(node->position().x, 110.0f);
  step(8);
  EXPECT_EQ(node->position(), (Vec2{110, 220}));
  EXPECT_FLOAT_EQ(node->rotation(), 360.0f);
  EXPECT_FLOAT_EQ(node->scaleX(), 0.5);
  EXPECT_FLOAT_EQ(node->scaleY(), 3.0f);
  EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionRuns, JumpToArcsAndLands) {
  Scene* scene = showScene();
  auto* node = Node::create();
  scene->addChild(node);
  // Half way along, x is 30 of 60 and y is the full jump height of 40. The landing is compared
  // exactly, so no trace of the arc may remain.
  node->runAction(JumpTo::create(1.0, {60, 0}, 40.0f, 1));
  step(30);
  EXPECT_NEAR(node->position().x, 30.0f, 1e-3);
  EXPECT_NEAR(node->position().y, 40.0f, 1e-3) << "top of the arc half way";
  step(30);
  EXPECT_EQ(node->position(), (Vec2{60, 0}));
}

TEST_F(ActionRuns, ShowHideAndRemoveSelf) {
  Scene* scene = showScene();
  auto* node = Node::create();
  scene->addChild(node);
  node->runAction(Sequence::create(
      {Hide::create(), DelayTime::create(0.5), Show::create(), DelayTime::create(0.5), RemoveSelf::create()}));
  // This one extra step puts each later check a frame past its change: the node shows on frame 30
  // and is checked on 31, then leaves on 60 and is checked on 61.
  step();
  EXPECT_FALSE(node->isVisible());
  step(30);
  EXPECT_TRUE(node->isVisible());
  EXPECT_EQ(scene->children().size(), 1u);
  step(30);
  // Only the scene is asked, as the node may no longer exist once its parent has let it go.
  EXPECT_TRUE(scene->children().empty());
}

TEST_F(ActionRuns, ActionsWaitUntilTheirNodeIsShown) {
  Scene* scene = showScene();
  // Given the stage directly because the action is started before the node has a parent to take it
  // from.
  auto* node = Node::create(*stage);
  node->runAction(MoveTo::create(1.0, {60, 0}));
  auto* holder = Node::create();
  holder->addChild(node);
  scene->addChild(holder);  // keeps holder alive, but node is already running through it
  // The false keeps the node's actions instead of clearing them, so the move can still run later.
  holder->removeChild(node, false);
  // Holds the node while it has no parent.
  Ptr<Node> keep(node);
  step(30);
  EXPECT_EQ(node->position().x, 0.0f) << "a node outside the scene does not move";
  scene->addChild(node);
  step(30);
  // The move covers 60 in 60 frames, so 30 shows that it began when the node joined the scene; the
  // 30 frames spent outside did not count.
  EXPECT_NEAR(node->position().x, 30.0f, 1e-3);
}

TEST_F(ActionRuns, RemovingWithCleanupStopsActionsAndTimers) {
  Scene* scene = showScene();
  auto* node = Node::create();
  // The last argument is the tag by which the node is removed below.
  scene->addChild(node, 0, 7);
  bool fired = false;
  node->runAction(RepeatForever::create(RotateBy::create(1.0, 90)));
  node->scheduleOnce([&] { fired = true; }, 0.5);
  step(10);
  // Happens on frame 10, well before the timer is due on 30, so only the removal can keep it from
  // firing.
  scene->removeChildByTag(7);
  step(60);
  EXPECT_FALSE(fired);
  // These counts cover the whole stage, so they also catch an action or timer that no longer fires
  // but was left behind. The node itself is not touched after its removal.
  EXPECT_EQ(stage->actions().size(), 0u);
  EXPECT_EQ(stage->timers().size(), 0u);
}

}  // namespace
