// Scene switches: the first runs, later ones replace; a screen that fails to build leaves the
// player where they are; the texture cache is emptied on every switch.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "app/SceneManager.h"
#include "frame/ScreenLayer.h"
#include "support/LogCapture.h"

namespace {

struct BrokenScreen : ScreenLayer {
  BrokenScreen() : ScreenLayer(kSpaTraits) {}
  static BrokenScreen* create() { return createScreen<BrokenScreen>(); }
  bool setUp() override { return false; }
};

using SceneSwitch = testing_support::GameTest;

TEST_F(SceneSwitch, TheFirstSwitchRunsTheSceneAndLaterOnesReplaceIt) {
  makeStage(640, 1136);
  EXPECT_EQ(stage->runningScene(), nullptr);
  SceneManager::OnMakeUp();
  EXPECT_EQ(screen(), "MakeUp");
  const uint64_t generation = stage->sceneGeneration();
  SceneManager::OnDressUP();
  EXPECT_EQ(screen(), "DressUP");
  EXPECT_GT(stage->sceneGeneration(), generation);
}

TEST_F(SceneSwitch, AScreenThatFailsToBuildKeepsTheCurrentOne) {
  launch();
  step(5);
  testing_support::LogCapture log;
  SceneManager::switchTo<BrokenScreen>("Broken");
  EXPECT_EQ(screen(), "LoadingScreen");
  EXPECT_EQ(log.count("Broken"), 1u);
  step(5);  // the half-built screen is freed with the frame; nothing else changes
  EXPECT_EQ(screen(), "LoadingScreen");
}

TEST_F(SceneSwitch, EverySwitchEmptiesTheTextureCache) {
  launch();
  EXPECT_GT(stage->textures().size(), 0u);
  SceneManager::OnSpa();
  const std::size_t spaImages = stage->textures().size();
  EXPECT_GT(spaImages, 0u);
  SceneManager::OnMainMenu();
  SceneManager::OnSpa();
  // Only what the new screen loaded is cached: neither the splash's nor the menu's images.
  EXPECT_EQ(stage->textures().size(), spaImages);
}

}  // namespace
