// A small screen over the frame, for the shared station components' tests: it takes any
// station's traits, so each station's variant of a component is one table row.
#pragma once

#include <functional>

#include "app/SceneManager.h"
#include "frame/ScreenLayer.h"

namespace testing_support {

class ComponentScreen : public ScreenLayer {
 public:
  explicit ComponentScreen(const ScreenTraits& traits) : ScreenLayer(traits) {}
  // Builds the screen with `build` as its set-up and shows it through SceneManager.
  static ComponentScreen* show(const ScreenTraits& traits, std::function<void(ComponentScreen&)> build) {
    auto* screen = engine::make<ComponentScreen>(traits);
    screen->build_ = std::move(build);
    if (!screen->setUp()) return nullptr;
    SceneManager::go(screen);
    return screen;
  }

  // Runs the set-up with `build` as its content and shows the screen (for subclasses made
  // with engine::make).
  void setUpFor(std::function<void(ComponentScreen&)> build) {
    build_ = std::move(build);
    if (setUp()) SceneManager::go(this);
  }

  std::function<void()> onTouch;
  std::function<void()> onEnd;
  int moves = 0;
  int ends = 0;

  using ScreenLayer::scaleMin;
  using ScreenLayer::touchPoint;

 protected:
  bool setUp() override {
    if (!setUpFrame()) return false;
    if (build_) build_(*this);
    return true;
  }
  void TouchOnSprite() override {
    if (onTouch) onTouch();
  }
  void onTouchMoved(const engine::TouchList& /*touches*/) override { ++moves; }
  void onTouchEnded(const engine::TouchList& /*touches*/) override {
    ++ends;
    if (onEnd) onEnd();
  }

 private:
  std::function<void(ComponentScreen&)> build_;
};

}  // namespace testing_support
