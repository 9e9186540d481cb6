// A call-back that stops its node's actions, removes the node or replaces the scene ends the
// rest of that node's sequences at once: nothing later in the same frame (or after) runs on a
// stopped node or a replaced scene, however the sequence is nested.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "support/StageFixture.h"

using namespace engine;

namespace {

// One way of nesting the two call-backs in a larger action. The label becomes the first half of
// the test's name.
struct Shape {
  const char* label;
  // Builds the action to run: `stop` first, then `later` (which must never run).
  std::function<Action*(Action* stop, Action* later)> build;
};

// One way for a call-back to end its own node's run. It gets the fixture as well as the node,
// because replacing the scene needs the stage.
struct Stopper {
  const char* label;
  std::function<void(testing_support::StageTest&, Node&)> stop;
};

// clang-format off
const Shape kShapes[] = {
    {.label = "Sequence", .build = [](Action* s, Action* l) { return Sequence::create({s, l}); }},
    {.label = "NestedSequence",
     .build = [](Action* s, Action* l) {
       // The delay moves the stop to a later frame, after the sequence has been running for a
       // while. The outer call-back fails the test if stopping ends the inner sequence but lets
       // the outer one go on to its next step.
       return Sequence::create({Sequence::create({DelayTime::create(0.1), s, l}), CallFunc::create([] { FAIL(); })});
     }},
    {.label = "SpawnInSequence",
     .build = [](Action* s, Action* l) { return Sequence::create({Spawn::create({s, l}), CallFunc::create([] { FAIL(); })}); }},
    {.label = "RepeatForever", .build = [](Action* s, Action* l) { return RepeatForever::create(Sequence::create({s, l})); }},
};
// clang-format on

class StopFixture : public testing_support::StageTest {
 public:
  using testing_support::StageTest::stage;
};

// clang-format off
const Stopper kStoppers[] = {
    {.label = "StopAllActions", .stop = [](testing_support::StageTest&, Node& n) { n.stopAllActions(); }},
    {.label = "StopByTag", .stop = [](testing_support::StageTest&, Node& n) { n.stopActionByTag(5); }},
    {.label = "RemoveSelf", .stop = [](testing_support::StageTest&, Node& n) { n.removeFromParent(); }},
    {.label = "ReplaceScene",
     .stop = [](testing_support::StageTest& t, Node&) { static_cast<StopFixture&>(t).stage->replaceScene(Scene::create()); }},
};
// clang-format on

struct Case {
  // Both pointers lead into the constant tables above, which last as long as the program, so a
  // Case can be copied freely.
  const Shape* shape;
  const Stopper* stopper;
};

// GoogleTest finds this by its name and uses it to print the parameter; without it a failure would
// show the raw bytes of two pointers.
void PrintTo(const Case& c, std::ostream* os) { *os << c.shape->label << " / " << c.stopper->label; }

// It derives from StopFixture so that the cast in the ReplaceScene entry is valid: the object
// passed there as a StageTest really is a StopFixture.
class StopInsideCallBack : public StopFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(StopInsideCallBack, EndsTheRestOfTheNodesSequences) {
  const Case& c = GetParam();
  Scene* scene = showScene();
  Node* node = Node::create();
  scene->addChild(node);
  int laterRuns = 0, otherRuns = 0, stops = 0;
  Action* stop = CallFunc::create([&] {
    ++stops;
    c.stopper->stop(*this, *node);
  });
  Action* later = CallFunc::create([&] { ++laterRuns; });
  // Both actions of the node carry tag 5, so the StopByTag case has to end the second loop as well
  // as the action that makes the call.
  node->runAction(c.shape->build(stop, later), 5);
  // A second loop of the same node, stepped after the first every frame: once the stop has
  // happened it must not run again, not even later in that frame.
  node->runAction(RepeatForever::create(Sequence::create({DelayTime::create(1.0 / 60), CallFunc::create([&] {
                                                            // Runs before the stop are allowed and not counted.
                                                            // In NestedSequence, for example, the stop comes
                                                            // only after 0.1 s, and this loop rightly plays
                                                            // until then.
                                                            if (stops > 0) ++otherRuns;
                                                          })})),
                  5);
  // Thirty frames are half a second, well past the longest delay of 0.1 s. A stop count of exactly
  // one also shows that RepeatForever did not begin another round.
  step(30);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(laterRuns, 0);
  EXPECT_EQ(otherRuns, 0);
}

// Pairs every shape with every stopper: four by four, sixteen tests.
std::vector<Case> allCases() {
  std::vector<Case> out;
  for (const Shape& s : kShapes) {
    for (const Stopper& st : kStoppers) out.push_back({&s, &st});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Table, StopInsideCallBack, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case>& p) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // and no two alike, so labels must have no spaces. One result is
                           // Sequence_StopByTag.
                           return std::string(p.param.shape->label) + "_" + p.param.stopper->label;
                         });

using StopRules = testing_support::StageTest;

TEST_F(StopRules, StoppingOneActionLeavesTheNodesOthersRunning) {
  Scene* scene = showScene();
  int kept = 0, stopped = 0;
  Action* self = nullptr;
  // The call-back takes self by reference because the pointer is known only when runAction
  // returns; it is read later, during the first step.
  self = scene->runAction(
      Sequence::create({CallFunc::create([&] { scene->stopAction(self); }), CallFunc::create([&] { ++stopped; })}));
  scene->runAction(Sequence::create({CallFunc::create([] {}), CallFunc::create([&] { ++kept; })}));
  step(3);
  EXPECT_EQ(stopped, 0);
  EXPECT_EQ(kept, 1);
}

TEST_F(StopRules, AStoppedSequenceRunsAgainFromItsStartWhenRerun) {
  Scene* scene = showScene();
  int firsts = 0, seconds = 0;
  // The Ptr keeps the sequence alive between its two runs, since stopping it makes the node let go
  // of it.
  Ptr<Action> seq = Sequence::create({CallFunc::create([&] {
                                        ++firsts;
                                        scene->stopAllActions();
                                      }),
                                      CallFunc::create([&] { ++seconds; })});
  scene->runAction(seq.get());
  step();
  // Two firsts and no seconds: the rerun began again at the first call-back instead of resuming at
  // the one that the stop had cut off.
  scene->runAction(seq.get());
  step();
  EXPECT_EQ(firsts, 2);
  EXPECT_EQ(seconds, 0);
}

TEST_F(StopRules, ASequenceThatTakesItsNodeOutWithoutCleanUpWaitsUntilItIsBack) {
  Scene* scene = showScene();
  Ptr<Node> node = Node::create();
  scene->addChild(node.get());
  uint64_t markedOn = 0;
  // The false asks for removal without clean-up, so the sequence stays with the node and only
  // pauses. The first call-back runs on frame 1; the node is then outside the scene through frame
  // 10, comes back, and the second call-back runs on frame 11. The Ptr keeps the node alive
  // meanwhile.
  node->runAction(Sequence::create({CallFunc::create([&] { node->removeFromParent(false); }),
                                    CallFunc::create([&] { markedOn = stage->frame(); })}));
  step(10);
  EXPECT_EQ(markedOn, 0u) << "nothing runs on a node outside the scene";
  scene->addChild(node.get());
  step(2);
  EXPECT_EQ(markedOn, 11u) << "the rest runs on the frame after it is shown again";
}

}  // namespace
