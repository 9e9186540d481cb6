// The wardrobe opened straight after launch, on a window that draws nothing (fast) or draws
// into memory (for the snapshot's pixels). Sprites are found by their field names.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "app/SceneManager.h"
#include "engine/app/Window.h"
#include "frame/ScreenLayer.h"

namespace testing_support {

class DressUPTest : public GameTest {
 protected:
  // Opens the wardrobe; `frame0` is the frame it is shown on, so its actions' first step is
  // frame0 + 1 and at(n) is n frames of its own time.
  void openWardrobe(int width = 640, int height = 1136, engine::WindowFactory window = engine::createNullWindow,
                    const std::string& assets = MAKEOVER_ASSET_DIR) {
    makeStage(width, height);
    stageWindow(std::move(window), width, height, assets);
    makeoverInitHook(nullptr);
    ASSERT_TRUE(engine::Application::instance()->finishLaunching());
    step();
    host->clear();
    stage->audio().clearRequests();
    SceneManager::OnDressUP();
    if (screen() != "DressUP") step();
    ASSERT_EQ(screen(), "DressUP");
    const engine::Node* shown = layer();
    ASSERT_NE(shown, nullptr);
    frame0 = shown->shownFrame();
  }
  // Steps until `frames` frames of the wardrobe's own time have passed.
  void stepTo(uint64_t frames) {
    while (stage->frame() < frame0 + frames) step();
  }

  engine::Sprite* sprite(const std::string& name) const { return dynamic_cast<engine::Sprite*>(find(name)); }
  std::string image(const std::string& name) const {
    engine::Sprite* s = sprite(name);
    return s ? s->file() : "(no " + name + ")";
  }
  bool shown(const std::string& name) const {
    engine::Node* n = find(name);
    return n && n->isVisible();
  }
  // A tap on the centre of a sprite, then one frame. Touches reach the screen at once, so
  // the tap's frame (returned) is the one before that step.
  uint64_t tapOn(const std::string& name) { return tapAt(centreOf(name)); }
  uint64_t tapAt(engine::Vec2 p) {
    const uint64_t frame = stage->frame();
    tap(p);
    step();
    return frame;
  }
  // Shows the half holding `item` and taps its slot; returns the tap's frame.
  uint64_t pick(int item) {
    const engine::Node* previous = find("thumbPrevButton");
    const bool secondHalf = previous && previous->opacity() == 255;
    if (item > 5 && !secondHalf) {
      tapOn("thumbNextButton");
      step(20);
    }
    if (item <= 5 && secondHalf) {
      tapOn("thumbPrevButton");
      step(20);
    }
    stage->audio().clearRequests();
    return tapOn(slot(item));
  }
  void nextPage() {
    tapOn("categoryNextButton");
    step(50);
  }
  void choose(const std::string& icon) {
    tapOn(icon);
    step(20);
  }
  static std::string slot(int n) { return "thumbSlots[" + std::to_string(n - 1) + "]"; }

  std::vector<engine::Vec2> burstPlaces() const {
    std::vector<engine::Vec2> places;
    for (engine::Node* b : all("burst")) places.push_back(b->position());
    return places;
  }
  // Effects requested since `from`, with their frames counted from `from`.
  std::vector<std::pair<uint64_t, std::string>> effectsSince(uint64_t from) const {
    std::vector<std::pair<uint64_t, std::string>> out;
    for (const auto& r : stage->audio().requests()) {
      if (r.kind == engine::AudioRequestKind::Effect && r.frame >= from) out.emplace_back(r.frame - from, r.file);
    }
    return out;
  }
  bool touchOn() const {
    const engine::Scene* scene = stage->runningScene();
    if (!scene || scene->children().empty()) return false;
    auto* screen = dynamic_cast<ScreenLayer*>(scene->children().front().get());
    return screen && screen->touchLocks().enabled();
  }

  uint64_t frame0 = 0;

 private:
  // Replaces the stage's window and assets before the game opens its window.
  void stageWindow(engine::WindowFactory window, int width, int height, const std::string& assets) {
    releaseGameApp();
    stage.reset();
    engine::StageOptions options;
    options.width = width;
    options.height = height;
    options.files = engine::FileLocations(assets, data.str());
    options.windowFactory = std::move(window);
    options.audioOutputFactory = engine::createSilentAudioOutput;
    stage = std::make_unique<engine::Stage>(std::move(options));
  }
};

}  // namespace testing_support
