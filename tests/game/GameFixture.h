// A launched game on a stage with no window and no sound device, over the generated assets
// (stand-in images where they are missing) and a temporary data folder. Touches are given in
// window pixels from the bottom left, as a player's finger lands.
//
// Timelines: play({rows}) turns a player's case into rows (Timeline.h). Time 0 is the frame
// play() starts on; each row's `at` is rounded to whole frames of 1/60 s, and rows must come
// in time order. At a row's time the game has stepped to that frame; then, in row order, a
// finger row touches (down / move / up / tap / cancel, at `point` or at the centre of the
// node named by `on`) and an expectation row checks what it names and nothing else:
//
//   play({{.at = 0.0, .finger = Finger::Tap, .on = "settingsButton"},
//         {.at = 0.0, .sound = "PlayButton.mp3"},
//         {.at = 0.9, .node = "likeButton", .position = engine::Vec2{55, 775}},
//         {.at = 0.9, .finger = Finger::Tap, .on = "likeButton"},
//         {.at = 0.9, .hostCall = "RateGame", .hostCallsSoFar = std::vector<std::string>{"RateGame"}}});
//
// `sound` and `hostCall` must happen on exactly that frame; the *SoFar lists hold everything
// since play() began, so a doubled call fails them. A failure names the row and its time.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Timeline.h"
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
    options.files = engine::FileLocations(assetDir, data.str());
    options.windowFactory = windowFactory;
    options.audioOutputFactory = audioOutput;
    options.saveDelivery = saveDelivery;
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
  // A grown-up holds the open gate's button the full three seconds (and one frame), then lifts.
  void passGrownUpGate() {
    const engine::Vec2 hold = view(centreOf("gateHoldButton"));
    stage->touch().began(0, hold);
    step(181);
    stage->touch().ended(0, hold);
  }
  void touch(const TimelineRow& row) {
    if (row.finger == Finger::None) return;
    const engine::Vec2 p = view(row.on.empty() ? row.point : centreOf(row.on));
    engine::TouchDispatcher& t = stage->touch();
    switch (row.finger) {
      case Finger::Down: t.began(row.id, p); break;
      case Finger::Move: t.moved(row.id, p); break;
      case Finger::Up: t.ended(row.id, p); break;
      case Finger::Tap:
        t.began(row.id, p);
        t.ended(row.id, p);
        break;
      case Finger::Cancel: t.cancelled(row.id, p); break;
      case Finger::None: break;
    }
  }
  void check(const TimelineRow& row, uint64_t frame, std::size_t effectsBefore, std::size_t callsBefore) {
    if (!row.screen.empty()) {
      EXPECT_EQ(screen(), row.screen);
    }
    if (!row.node.empty()) checkNode(row);
    if (!row.sound.empty()) {
      bool heard = false;
      for (const auto& r : stage->audio().requests()) {
        heard = heard || (r.kind == engine::AudioRequestKind::Effect && r.file == row.sound && r.frame == frame);
      }
      EXPECT_TRUE(heard) << row.sound << " starts on frame " << frame;
    }
    if (!row.hostCall.empty()) {
      bool made = false;
      for (const auto& c : host->calls()) made = made || (c.method == row.hostCall && c.frame == frame);
      EXPECT_TRUE(made) << row.hostCall << " is asked on frame " << frame;
    }
    if (row.effectsSoFar) {
      const auto all = effects();
      EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(effectsBefore), all.end()),
                *row.effectsSoFar);
    }
    if (row.hostCallsSoFar) {
      const auto all = host->methods();
      EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(callsBefore), all.end()),
                *row.hostCallsSoFar);
    }
  }
  void checkNode(const TimelineRow& row) {
    engine::Node* n = find(row.node);
    if (row.exists) {
      EXPECT_EQ(n != nullptr, *row.exists) << row.node;
    }
    if (!n) {
      EXPECT_TRUE(row.exists && !*row.exists) << "no node named " << row.node;
      return;
    }
    if (row.position) {
      EXPECT_NEAR(n->position().x, row.position->x, 1e-3) << row.node;
      EXPECT_NEAR(n->position().y, row.position->y, 1e-3) << row.node;
    }
    if (row.visible) {
      EXPECT_EQ(n->isVisible(), *row.visible) << row.node;
    }
    if (row.opacity) {
      EXPECT_EQ(static_cast<int>(n->opacity()), *row.opacity) << row.node;
    }
    if (row.scale) {
      EXPECT_NEAR(n->scaleX(), *row.scale, 1e-4) << row.node;
      EXPECT_NEAR(n->scaleY(), *row.scale, 1e-4) << row.node;
    }
    if (row.image) {
      auto* sprite = dynamic_cast<engine::Sprite*>(n);
      EXPECT_TRUE(sprite && sprite->file() == *row.image) << row.node << " shows " << (sprite ? sprite->file() : "?");
    }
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
      stage->runningScene()->forEachInDrawOrder(
          [&](engine::Node& n) {
            if (n.name() == name) found.push_back(&n);
          },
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

  void play(const std::vector<TimelineRow>& rows) {
    const uint64_t start = stage->frame();
    const std::size_t effectsBefore = effects().size();
    const std::size_t callsBefore = host->calls().size();
    double last = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const TimelineRow& row = rows[i];
      SCOPED_TRACE("timeline row " + std::to_string(i) + " at " + std::to_string(row.at) + " s");
      ASSERT_GE(row.at, last) << "rows come in time order";
      last = row.at;
      const uint64_t frame = start + static_cast<uint64_t>(row.at * 60.0 + 0.5);
      while (stage->frame() < frame) stage->step();
      touch(row);
      check(row, frame, effectsBefore, callsBefore);
    }
  }

  TempDir data;
  // Where the game's files are read from; a test may point it at a folder of its own first.
  std::string assetDir = MAKEOVER_ASSET_DIR;
  // The window the next makeStage() builds; a test may look at what it is asked for.
  engine::WindowFactory windowFactory = engine::createNullWindow;
  // The sound output the next makeStage() builds: none, unless a test must hear what sounds.
  std::function<std::unique_ptr<engine::AudioOutput>()> audioOutput = engine::createSilentAudioOutput;
  // When a picture's completion comes: headless by default; a window's delivery on request.
  engine::SaveDelivery saveDelivery = engine::SaveDelivery::NextStep;
  std::unique_ptr<engine::Stage> stage;
  RecordingHost* host = nullptr;
};

}  // namespace testing_support
