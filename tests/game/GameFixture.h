// A launched game on a stage with no window and no sound device, over the generated assets
// (stand-in images where they are missing) and a temporary data folder. Touches are given in
// window pixels from the bottom left, as a player's finger lands.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/InitHook.h"
#include "engine/app/Application.h"
#include "engine/app/Stage.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Settings.h"
#include "platform/InterfaceJNI.h"
#include "platform/RecordingHost.h"
#include "support/TestImages.h"

namespace testing_support {

class GameTest : public ::testing::Test {
 protected:
  void TearDown() override {
    releaseGameApp();
    InterfaceJNI::useHost(nullptr);
    stage.reset();
  }

  void launch(int width = 640, int height = 1136) {
    makeStage(width, height);
    makeoverInitHook(nullptr);
    ASSERT_TRUE(engine::Application::instance()->finishLaunching());
  }

  void makeStage(int width, int height) {
    releaseGameApp();
    stage.reset();
    engine::StageOptions options;
    options.width = width;
    options.height = height;
    options.files = engine::FileLocations(MAKEOVER_ASSET_DIR, data.str());
    options.windowFactory = engine::createNullWindow;
    options.audioOutputFactory = engine::createSilentAudioOutput;
    stage = std::make_unique<engine::Stage>(std::move(options));
    auto recording = std::make_unique<RecordingHost>();
    host = recording.get();
    InterfaceJNI::useHost(std::move(recording));
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) stage->step();
  }
  void stepSeconds(double seconds) { step(static_cast<int>(seconds * 60.0 + 0.5)); }
  // Steps until `done` holds, at most `limit` frames. The frame it first held, or 0.
  uint64_t stepUntil(const std::function<bool()>& done, int limit = 3600) {
    for (int i = 0; i < limit; ++i) {
      stage->step();
      if (done()) return stage->frame();
    }
    return 0;
  }

  engine::Vec2 view(engine::Vec2 p) const { return {p.x, stage->windowSizeInPixels().height - p.y}; }
  void tap(engine::Vec2 p) {
    stage->touch().began(0, view(p));
    stage->touch().ended(0, view(p));
  }

  std::string screen() const {
    const engine::Scene* scene = stage->runningScene();
    if (!scene || scene->children().empty()) return "";
    return scene->children().front()->className();
  }
  engine::Node* layer() const {
    const engine::Scene* scene = stage->runningScene();
    return scene && !scene->children().empty() ? scene->children().front().get() : nullptr;
  }
  // Nodes of the running screen with this name, in draw order.
  std::vector<engine::Node*> all(const std::string& name) const {
    std::vector<engine::Node*> found;
    if (stage->runningScene()) {
      stage->runningScene()->forEachInDrawOrder([&](engine::Node& n) { if (n.name() == name) found.push_back(&n); },
                                                false);
    }
    return found;
  }
  engine::Node* find(const std::string& name) const {
    auto nodes = all(name);
    return nodes.empty() ? nullptr : nodes.front();
  }
  // Centre of a node in window pixels.
  engine::Vec2 centreOf(const std::string& name) const {
    engine::Node* n = find(name);
    EXPECT_NE(n, nullptr) << name;
    if (!n) return {};
    const engine::Rect box = n->boundingBox();
    return n->parent()->convertToWorldSpace({box.midX(), box.midY()});
  }

  std::vector<std::string> effects() const { return files(engine::AudioRequestKind::Effect); }
  std::vector<std::string> files(engine::AudioRequestKind kind) const {
    std::vector<std::string> out;
    for (const auto& r : stage->audio().requests()) {
      if (r.kind == kind) out.push_back(r.file);
    }
    return out;
  }
  // Frame of the first request of this kind and file, or 0.
  uint64_t requestFrame(engine::AudioRequestKind kind, const std::string& file) const {
    for (const auto& r : stage->audio().requests()) {
      if (r.kind == kind && r.file == file) return r.frame;
    }
    return 0;
  }

  TempDir data;
  std::unique_ptr<engine::Stage> stage;
  RecordingHost* host = nullptr;
};

}  // namespace testing_support
