// LoadingScreen: the splash. Background and pulsing title; 4.5 s after it is first shown it
// hands over to the menu. Touching it does nothing.
#pragma once

#include "frame/ScreenLayer.h"

namespace engine {
class Scene;
}

class LoadingScreen : public ScreenLayer {
 public:
  static constexpr double kShowSeconds = 4.5;

  LoadingScreen() : ScreenLayer(kLoadingScreenTraits) {}
  static LoadingScreen* create() { return createScreen<LoadingScreen>(); }
  static engine::Scene* createScene();

  // The hand-over to the menu (the name the timer has always had).
  void StarAnimation_1();

 protected:
  bool setUp() override;

 private:
  engine::Sprite* bgSprite = nullptr;
  engine::Sprite* titleSprite = nullptr;
};
