// The engine's services: one Stage at a time, nodes that reach it through the tree they join
// or what they were made with, and the engine's lower areas kept free of the app layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Sprite.h"
#include "support/LogCapture.h"
#include "support/StageFixture.h"
#include "support/TestImages.h"

using namespace engine;

namespace {

using StageServices = testing_support::StageTest;

TEST_F(StageServices, ASecondStageIsRefusedAndTheFirstRunsOn) {
  Scene* scene = showScene();
  int calls = 0;
  // The delay of 0.1 s is six frames of 1/60 s, exactly what step(6) plays below. The sequence is
  // started before the second stage is tried, so the call counts only if that attempt leaves the
  // first stage's running actions in place.
  scene->runAction(Sequence::create({DelayTime::create(0.1), CallFunc::create([&] { ++calls; })}));
  testing_support::LogCapture log;
  StageOptions options;
  options.audioOutputFactory = createSilentAudioOutput;
  // The constructor itself throws, so no second object ever exists; the checks after it make sure
  // that the failed attempt did not take over or clear the current stage.
  EXPECT_THROW(Stage second(std::move(options)), std::logic_error);
  EXPECT_EQ(log.count("second Stage"), 1u);
  EXPECT_EQ(Stage::current(), stage.get());
  EXPECT_EQ(scene->services(), stage.get());
  step(6);
  EXPECT_EQ(calls, 1) << "the first stage's actions still run";
}

TEST_F(StageServices, NodesMadeWithoutServicesTakeThoseOfTheTreeTheyJoin) {
  testing_support::writePng(assets.path() / "star.png", 12, 8, {255, 255, 0, 255});
  Scene* scene = showScene();
  Sprite* sprite = Sprite::create("star.png");
  Node* holder = Node::create();
  // The sprite goes under the holder while neither has services, so joining a parent is not enough
  // by itself. Both get them later, when the holder joins the scene, which shows that services are
  // passed down to grandchildren too.
  holder->addChild(sprite);
  EXPECT_EQ(sprite->services(), nullptr);
  EXPECT_EQ(sprite->contentSize().width, 0.0f) << "no image before it has services";

  scene->addChild(holder);
  EXPECT_EQ(holder->services(), stage.get());
  EXPECT_EQ(sprite->services(), stage.get());
  // The 12 by 8 of the PNG written above: the sprite kept its file name from creation and loaded
  // the image on joining.
  EXPECT_EQ(sprite->contentSize().width, 12.0f);
  EXPECT_EQ(sprite->contentSize().height, 8.0f);
  EXPECT_EQ(sprite->file(), "star.png");
}

TEST_F(StageServices, NodesMadeWithServicesHaveThemAtOnce) {
  testing_support::writePng(assets.path() / "star.png", 12, 8, {255, 255, 0, 255});
  Sprite* sprite = Sprite::create(*stage, "star.png");
  EXPECT_EQ(sprite->contentSize().width, 12.0f);
  Node* node = Node::create(*stage);
  uint64_t ranOn = 0;
  // The action starts while the node is still outside any scene, which is allowed because the node
  // has services. The delay of 0.05 s is three frames: the node is shown on frame 0, its time runs
  // on frames 1, 2 and 3, and the call comes on frame 3 of the five stepped.
  node->runAction(Sequence::create({DelayTime::create(0.05), CallFunc::create([&] { ranOn = stage->frame(); })}));
  showScene()->addChild(node);
  step(5);
  EXPECT_EQ(ranOn, 3u) << "its action counts from the frame after it is shown";
}

TEST_F(StageServices, AnEmitterMadeWithoutServicesReadsItsFileWhenItJoins) {
  Scene* scene = showScene();
  // The capture starts before the emitter is made, so that a read at creation would be seen. The
  // later count of exactly one also rules out a second attempt on joining.
  testing_support::LogCapture log;
  ParticleEmitter* emitter = ParticleEmitter::create("missing.plist");
  EXPECT_EQ(log.count("missing.plist"), 0u) << "nothing is read before it has services";
  scene->addChild(emitter);
  EXPECT_EQ(log.count("missing.plist"), 1u);
  EXPECT_EQ(emitter->capacity(), 0u) << "a missing file shows nothing";
}

TEST_F(StageServices, ANodeKeptPastItsStageSeesNoServices) {
  // The node is in no tree, so this Ptr is what keeps it alive once the stage is gone.
  Ptr<Node> kept = Node::create(*stage);
  // A repeat without end cannot finish by itself, so the count of zero below comes from the
  // stage's going.
  kept->runAction(RepeatForever::create(RotateBy::create(1, 90)));
  stage.reset();
  EXPECT_EQ(kept->services(), nullptr);
  EXPECT_EQ(kept->runningActionCount(), 0u);
  kept.reset();  // its destructor leaves the gone stage alone (AddressSanitizer watches)
}

// A programmer's error: starting an action or a timer on a node that has no stage.
TEST_F(StageServices, StartingSomethingOnANodeWithNoStageIsAnError) {
  Ptr<Node> loose = Node::create();
  // The message quotes the node's name, and the release branch searches for it.
  loose->setName("loose");
#ifdef NDEBUG
  // With NDEBUG the two calls return after logging, one message each, and must leave nothing
  // behind in the stage's lists of actions and timers.
  testing_support::LogCapture log;
  loose->runAction(RotateBy::create(1, 90));
  loose->scheduleOnce([] {}, 1.0);
  EXPECT_EQ(log.count("'loose', which has no stage"), 2u);
  EXPECT_EQ(stage->actions().size(), 0u);
  EXPECT_EQ(stage->timers().size(), 0u);
#else
  // In this style the test program is started afresh for each death check instead of only being
  // forked. Each statement dies in its own child process, so the second check still runs after the
  // first.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(loose->runAction(RotateBy::create(1, 90)), "no stage");
  EXPECT_DEATH(loose->scheduleOnce([] {}, 1.0), "no stage");
#endif
}

// The engine's areas form a one-way graph: what nodes, drawing, particles, touch and actions need
// comes to them as Services, never from the app layer above them.
TEST(EngineLayers, SceneRenderParticlesInputAndActionsIncludeNothingOfTheAppLayer) {
  const std::filesystem::path engine = std::filesystem::path(MAKEOVER_SOURCE_DIR) / "engine";
  std::vector<std::string> offenders;
  // Sources and public headers of each area are both read. The directory iterator throws when a
  // folder does not exist, so a renamed area fails the test instead of dropping out of it
  // unnoticed.
  for (const char* area : {"scene", "render", "particles", "input", "actions", "time"}) {
    for (const auto& root : {engine / "src" / area, engine / "include" / "engine" / area}) {
      for (const auto& entry : std::filesystem::directory_iterator(root)) {
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
          if (line.starts_with("#include \"engine/app/")) {
            offenders.push_back(entry.path().filename().string() + ": " + line);
          }
        }
      }
    }
  }
  // Compared with an empty list rather than by size, so that a failure prints each offending file
  // with its include line.
  EXPECT_EQ(offenders, std::vector<std::string>{});
}

}  // namespace
