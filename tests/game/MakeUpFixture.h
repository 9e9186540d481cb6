// The make-up station opened from a launched game, with its time counted from the frame it
// was shown, and the sprites read by the names of their fields.
#pragma once

#include <string>

#include "GameFixture.h"
#include "app/SceneManager.h"
#include "frame/ScreenLayer.h"

namespace testing_support {

class MakeUpTest : public GameTest {
 protected:
  void SetUp() override {
    launch(width, height);
    step();
    openMakeUp();
  }
  void openMakeUp() {
    SceneManager::OnMakeUp();
    ASSERT_EQ(screen(), "MakeUp");
    shown = stage->frame();
  }
  static uint64_t frames(double seconds) { return static_cast<uint64_t>(seconds * 60.0 + 0.5); }
  // Runs on until `seconds` after the station was shown.
  void until(double seconds) {
    while (stage->frame() < shown + frames(seconds)) step();
  }
  // Frames since the station was shown.
  uint64_t now() const { return stage->frame() - shown; }

  engine::Sprite* sprite(const std::string& name) const {
    auto* s = dynamic_cast<engine::Sprite*>(find(name));
    EXPECT_NE(s, nullptr) << name;
    return s;
  }
  std::string image(const std::string& name) const {
    const engine::Sprite* s = sprite(name);
    return s ? s->file() : "";
  }
  engine::Vec2 at(const std::string& name) const {
    const engine::Node* n = find(name);
    return n ? n->position() : engine::Vec2{-1, -1};
  }
  static std::string slot(int number) { return "thumbSlots[" + std::to_string(number - 1) + "]"; }
  void tapOn(const std::string& name) { tap(centreOf(name)); }
  bool touchOn() const {
    auto* station = dynamic_cast<ScreenLayer*>(layer());
    return station && station->touchLocks().enabled();
  }
  // The effect sounds asked for since `frame` (stage frames), in order.
  std::vector<std::string> effectsSince(uint64_t frame) const {
    std::vector<std::string> out;
    for (const auto& r : stage->audio().requests()) {
      if (r.kind == engine::AudioRequestKind::Effect && r.frame >= frame) out.push_back(r.file);
    }
    return out;
  }

  int width = 640;
  int height = 1136;
  uint64_t shown = 0;
};

}  // namespace testing_support
