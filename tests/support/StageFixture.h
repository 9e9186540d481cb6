// A Stage with a null window over a temp asset folder; step(n) advances n frames.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Stage.h"
#include "engine/scene/Scene.h"
#include "support/TestImages.h"

namespace testing_support {

class StageTest : public ::testing::Test {
 protected:
  void SetUp() override { makeStage(engine::createNullWindow); }
  void TearDown() override { stage.reset(); }

  void makeStage(engine::WindowFactory factory, int w = 640, int h = 1136) {
    stage.reset();
    engine::StageOptions options;
    options.width = w;
    options.height = h;
    options.files = engine::FileLocations(assets.str(), data.str());
    options.windowFactory = std::move(factory);
    // Opened before the first request, so tests can look at the mixer at once.
    options.audioOutputFactory = engine::createDeviceAudioOutput;
    stage = std::make_unique<engine::Stage>(std::move(options));
    stage->createWindow("test");
  }

  // A running scene to attach nodes to.
  engine::Scene* showScene() {
    auto* scene = engine::Scene::create();
    stage->runScene(scene);
    return scene;
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) stage->step();
  }

  TempDir assets;
  TempDir data;
  std::unique_ptr<engine::Stage> stage;
};

}  // namespace testing_support
