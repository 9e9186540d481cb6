// The spa as a player reaches it (splash, menu, play) on a 640 x 1136 window, where window
// pixels are design pixels plus 60 in y for the face and the panel. A finger picks tools up,
// drags them through points and lifts; the points are where the tool's rubbing spot must go.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"

namespace testing_support {

// Where each tool's rubbing spot sits from the finger (window pixels at scaleMin 1).
inline constexpr engine::Vec2 kSoapSpot{2, 20};
inline constexpr engine::Vec2 kBrushSpot{2, 50};
inline constexpr engine::Vec2 kShowerSpot{-20, 10};
inline constexpr engine::Vec2 kTowelSpot{0, 60};
inline constexpr engine::Vec2 kSteamerSpot{0, 60};
inline constexpr engine::Vec2 kTweezersSpot{-78, 60};
inline constexpr engine::Vec2 kRemoverSpot{-87, 35};
// Markers that decide a step is done.
inline const std::vector<std::string> kFaceMarkers = {"pimples[2]", "pimples[3]", "pimples[4]", "pimples[5]"};
// A frame more than the 0.81 s a stage change keeps touch off.
inline constexpr int kStageSettleFrames = 50;

class SpaTest : public GameTest {
 protected:
  void SetUp() override {
    launch();
    ASSERT_NE(stepUntil([&] { return screen() == "MainMenu"; }), 0u);
    host->clear();
    stage->audio().clearRequests();
    tap({491, 396});  // play
    spaFrame = stepUntil([&] { return screen() == "Spa"; });
    ASSERT_NE(spaFrame, 0u);
  }

  engine::Sprite* sprite(const std::string& name) const {
    auto* s = dynamic_cast<engine::Sprite*>(find(name));
    EXPECT_NE(s, nullptr) << name;
    return s;
  }
  engine::Vec2 at(const std::string& name) const { return sprite(name)->position(); }
  bool shown(const std::string& name) const { return sprite(name)->isVisible(); }

  void down(engine::Vec2 p) { stage->touch().began(0, view(p)); }
  void move(engine::Vec2 p) { stage->touch().moved(0, view(p)); }
  void up(engine::Vec2 p) { stage->touch().ended(0, view(p)); }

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
  void settle() { step(kStageSettleFrames); }
  void nextStage(int times = 1) {
    for (int i = 0; i < times; ++i) {
      tap(centreOf("nextStageArrow"));
      settle();
    }
  }
  void prevStage(int times = 1) {
    for (int i = 0; i < times; ++i) {
      tap(centreOf("prevStageArrow"));
      settle();
    }
  }
  int countEffect(const std::string& file) const {
    int n = 0;
    for (const std::string& e : effects()) n += e == file ? 1 : 0;
    return n;
  }
  std::size_t nodeCount() const {
    std::size_t n = 0;
    stage->runningScene()->forEachInDrawOrder([&](engine::Node&) { ++n; }, false);
    return n;
  }

  uint64_t spaFrame = 0;
};

}  // namespace testing_support
