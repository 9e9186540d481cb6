// The tree dump that tests and tools read the game through, and frame animations as the
// dump shows them.
#include <gtest/gtest.h>

#include "engine/actions/FrameAnimation.h"
#include "engine/actions/IntervalActions.h"
#include "engine/debug/TreeDump.h"
#include "engine/scene/Sprite.h"
#include "support/StageFixture.h"

using namespace engine;

namespace {

using TreeDump = testing_support::StageTest;

TEST_F(TreeDump, ShowsEveryFieldAPlayerCouldSee) {
  testing_support::writePng(assets.path() / "a.png", 8, 4, {255, 255, 255, 255});
  Scene* scene = showScene();
  // Made without services, so its image is loaded when it joins the scene below.
  Sprite* s = Sprite::create("a.png");
  s->setName("playButton");
  s->setPosition(10, 20);
  s->setScale(2, 3);
  s->setRotation(45);
  s->setOpacity(200);
  s->setFlippedX(true);
  scene->addChild(s, 7, 99);
  // The move lasts a second, so after a single step it is still running and is listed under
  // actions. It has also begun to shift the sprite, and the checks below leave the position out.
  s->runAction(MoveTo::create(1, {0, 0}));
  step();

  const nlohmann::json dump = dumpTree(*stage);
  EXPECT_EQ(dump["frame"], 1);
  const nlohmann::json& node = dump["scene"]["children"][0];
  EXPECT_EQ(node["name"], "playButton");
  EXPECT_EQ(node["class"], "Sprite");
  EXPECT_EQ(node["image"], "a.png");
  // The width is the image's own 8, not multiplied by the horizontal scale of 2.
  EXPECT_EQ(node["width"], 8);
  EXPECT_EQ(node["scaleY"], 3);
  EXPECT_EQ(node["rotation"], 45);
  EXPECT_EQ(node["opacity"], 200);
  EXPECT_EQ(node["z"], 7);
  EXPECT_EQ(node["tag"], 99);
  EXPECT_EQ(node["flipX"], true);
  EXPECT_EQ(node["visible"], true);
  EXPECT_EQ(node["actions"].size(), 1u);
}

TEST_F(TreeDump, FrameAnimationStepsThroughItsImagesAndKeepsTheLast) {
  for (const char* f : {"f1.png", "f2.png", "f3.png"})
    testing_support::writePng(assets.path() / f, 4, 4, {1, 2, 3, 255});
  Scene* scene = showScene();
  Sprite* s = Sprite::create("f1.png");
  scene->addChild(s);
  s->runAction(FrameAnimation::create({"f1.png", "f2.png", "f3.png"}, 0.25));
  std::vector<std::string> seen;
  // Sixty steps are one second, longer than three images at 0.25 s each would take (0.75 s), so
  // the loop also watches what happens after the end.
  for (int i = 0; i < 60; ++i) {
    step();
    // Only changes are noted, so each image appears once however many frames it stays. A jump back
    // to the first image at the end would show as a fourth entry.
    if (seen.empty() || seen.back() != s->file()) seen.push_back(s->file());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"f1.png", "f2.png", "f3.png"}));
  EXPECT_EQ(s->file(), "f3.png");
  EXPECT_EQ(s->runningActionCount(), 0u);
}

}  // namespace
