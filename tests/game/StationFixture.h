// A station as a player reaches it, on a launched game: the spa through the splash, the menu
// and play; the make-up and the wardrobe opened straight after launch, on a window that draws
// nothing (fast) or draws into memory (for the snapshot's pixels). Sprites are read by the
// names of their fields; `frame0` is the frame the station was shown on, so its actions'
// first step is frame0 + 1. On a 640 x 1136 window the spa's and the make-up's face and
// panels stand 60 pixels above their design points.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "app/SceneManager.h"
#include "engine/app/Window.h"
#include "frame/ScreenLayer.h"

namespace testing_support {

// Where each spa tool's rubbing spot sits from the finger (window pixels at scaleMin 1).
inline constexpr engine::Vec2 kSoapSpot{2, 20};
inline constexpr engine::Vec2 kBrushSpot{2, 50};
inline constexpr engine::Vec2 kShowerSpot{-20, 10};
inline constexpr engine::Vec2 kTowelSpot{0, 60};
inline constexpr engine::Vec2 kSteamerSpot{0, 60};
inline constexpr engine::Vec2 kTweezersSpot{-78, 60};
inline constexpr engine::Vec2 kRemoverSpot{-87, 35};
// Markers that decide a spa step is done.
inline const std::vector<std::string> kFaceMarkers = {"pimples[2]", "pimples[3]", "pimples[4]", "pimples[5]"};
// A frame more than the 0.81 s a spa stage change keeps touch off.
inline constexpr int kStageSettleFrames = 50;

enum class Station { Spa, MakeUp, DressUP };

class StationTest : public GameTest {
 protected:
  // --- opening a station ---
  void open(Station station) {
    switch (station) {
      case Station::Spa: openSpa(); break;
      case Station::MakeUp: openMakeUpAfterLaunch(); break;
      case Station::DressUP: openWardrobe(); break;
    }
  }
  // Splash, menu, play: the spa as a player first sees it.
  void openSpa() {
    launch(width, height);
    ASSERT_NE(stepUntil([&] { return screen() == "MainMenu"; }), 0u);
    host->clear();
    stage->audio().clearRequests();
    tap({491, 396});  // play
    frame0 = stepUntil([&] { return screen() == "Spa"; });
    ASSERT_NE(frame0, 0u);
  }
  void openMakeUpAfterLaunch() {
    launch(width, height);
    step();
    openMakeUp();
  }
  // A fresh make-up station on the running game; its time counts from now.
  void openMakeUp() {
    SceneManager::OnMakeUp();
    ASSERT_EQ(screen(), "MakeUp");
    frame0 = stage->frame();
  }
  // The wardrobe straight after launch, on the given window and art.
  void openWardrobe(int w = 640, int h = 1136, engine::WindowFactory window = engine::createNullWindow,
                    const std::string& assets = MAKEOVER_ASSET_DIR) {
    makeStage(w, h);
    stageWindow(std::move(window), w, h, assets);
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

  // --- the station's own time ---
  static uint64_t frames(double seconds) { return static_cast<uint64_t>(std::lround(seconds * 60.0)); }
  // Runs on until `seconds` of the station's time.
  void until(double seconds) { stepTo(frames(seconds)); }
  // Steps until `frames` frames of the station's time have passed.
  void stepTo(uint64_t frames) {
    while (stage->frame() < frame0 + frames) step();
  }
  uint64_t now() const { return stage->frame() - frame0; }

  // --- what a player sees ---
  engine::Sprite* sprite(const std::string& name) const { return dynamic_cast<engine::Sprite*>(find(name)); }
  std::string image(const std::string& name) const {
    const engine::Sprite* s = sprite(name);
    return s ? s->file() : "(no " + name + ")";
  }
  engine::Vec2 at(const std::string& name) const {
    const engine::Node* n = find(name);
    return n ? n->position() : engine::Vec2{-1, -1};
  }
  bool shown(const std::string& name) const {
    const engine::Node* n = find(name);
    return n && n->isVisible();
  }
  static std::string slot(int number) { return "thumbSlots[" + std::to_string(number - 1) + "]"; }
  bool touchOn() const {
    auto* station = dynamic_cast<ScreenLayer*>(layer());
    return station && station->touchLocks().enabled();
  }
  std::vector<engine::Vec2> burstPlaces() const {
    std::vector<engine::Vec2> places;
    for (engine::Node* b : all("burst")) places.push_back(b->position());
    return places;
  }
  std::size_t nodeCount() const {
    std::size_t n = 0;
    stage->runningScene()->forEachInDrawOrder([&](engine::Node&) { ++n; }, false);
    return n;
  }

  // --- what a player hears ---
  // The effect sounds asked for since `frame` (stage frames), in order.
  std::vector<std::string> effectsSince(uint64_t frame) const {
    std::vector<std::string> out;
    for (const auto& r : stage->audio().requests()) {
      if (r.kind == engine::AudioRequestKind::Effect && r.frame >= frame) out.push_back(r.file);
    }
    return out;
  }
  // The same with their frames counted from `from`.
  std::vector<std::pair<uint64_t, std::string>> timedEffectsSince(uint64_t from) const {
    std::vector<std::pair<uint64_t, std::string>> out;
    for (const auto& r : stage->audio().requests()) {
      if (r.kind == engine::AudioRequestKind::Effect && r.frame >= from) out.emplace_back(r.frame - from, r.file);
    }
    return out;
  }
  int countEffect(const std::string& file) const {
    int n = 0;
    for (const std::string& e : effects()) n += e == file ? 1 : 0;
    return n;
  }

  // --- a finger ---
  // A tap on the centre of a sprite, no step.
  void tapOn(const std::string& name) { tap(centreOf(name)); }
  // A tap, then one frame. Touches reach the screen at once, so the tap's frame (returned) is
  // the one before that step.
  uint64_t tapAndStep(const std::string& name) { return tapAndStepAt(centreOf(name)); }
  uint64_t tapAndStepAt(engine::Vec2 p) {
    const uint64_t frame = stage->frame();
    tap(p);
    step();
    return frame;
  }
  void down(engine::Vec2 p) { stage->touch().began(0, view(p)); }
  void move(engine::Vec2 p) { stage->touch().moved(0, view(p)); }
  void up(engine::Vec2 p) { stage->touch().ended(0, view(p)); }
  // Moves the finger (already down) from `from` to `to` in `moves` frames.
  void slide(engine::Vec2 from, engine::Vec2 to, int moves = 20) {
    for (int i = 1; i <= moves; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(moves);
      move(from + (to - from) * t);
      step();
    }
  }
  // Press, slide, lift.
  void drag(engine::Vec2 from, engine::Vec2 to, int moves = 20) {
    down(from);
    step();
    slide(from, to, moves);
    up(to);
    step();
  }

  // --- the spa ---
  // Presses on `tool`'s sprite and moves the finger so that the tool's spot passes over each
  // named node in turn, one frame a move; lifts when asked.
  void rubWith(const std::string& tool, engine::Vec2 spot, const std::vector<std::string>& over, bool lift = true,
               int framesPerMove = 1) {
    const engine::Vec2 start = centreOf(tool);
    down(start);
    step();
    engine::Vec2 last = start;
    for (const std::string& name : over) {
      last = at(name) - spot;
      move(last);
      step(framesPerMove);
    }
    if (lift) {
      up(last);
      step();
    }
  }
  void settle() { step(kStageSettleFrames); }
  void nextStage(int times = 1) {
    for (int i = 0; i < times; ++i) {
      tapOn("nextStageArrow");
      settle();
    }
  }
  void prevStage(int times = 1) {
    for (int i = 0; i < times; ++i) {
      tapOn("prevStageArrow");
      settle();
    }
  }

  // --- the wardrobe ---
  // Shows the half holding `item` and taps its slot; returns the tap's frame.
  uint64_t pick(int item) {
    const engine::Node* previous = find("thumbPrevButton");
    const bool secondHalf = previous && previous->opacity() == 255;
    if (item > 5 && !secondHalf) {
      tapAndStep("thumbNextButton");
      step(20);
    }
    if (item <= 5 && secondHalf) {
      tapAndStep("thumbPrevButton");
      step(20);
    }
    stage->audio().clearRequests();
    return tapAndStep(slot(item));
  }
  void nextPage() {
    tapAndStep("categoryNextButton");
    step(50);
  }
  void choose(const std::string& icon) {
    tapAndStep(icon);
    step(20);
  }

  // The window the spa and the make-up open on.
  int width = 640;
  int height = 1136;
  uint64_t frame0 = 0;

 private:
  // Replaces the stage's window and assets before the game opens its window.
  void stageWindow(engine::WindowFactory window, int w, int h, const std::string& assets) {
    releaseGameApp();
    stage.reset();
    engine::StageOptions options;
    options.width = w;
    options.height = h;
    options.files = engine::FileLocations(assets, data.str());
    options.windowFactory = std::move(window);
    options.audioOutputFactory = engine::createSilentAudioOutput;
    options.saveDelivery = saveDelivery;
    stage = std::make_unique<engine::Stage>(std::move(options));
  }
};

// A station opened before every test of the suite.
template <Station kStation>
class OpenStation : public StationTest {
 protected:
  void SetUp() override { open(kStation); }
};
using SpaTest = OpenStation<Station::Spa>;
using MakeUpTest = OpenStation<Station::MakeUp>;

}  // namespace testing_support
