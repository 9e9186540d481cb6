// GrownUpGate: what stands between a child and any way out of the game (the rating page, more
// games): a card over the dimmed screen asking a grown-up to hold a button for three seconds
// while a ring fills round it. Only a full hold lets the host be called; lifting early empties
// the ring, a tap outside the card closes it. While it is open it takes every touch of its
// screen. Needs the screen it opens over.
#pragma once

#include <functional>

#include "engine/math/Vec2.h"
#include "engine/scene/Sprite.h"

class ScreenLayer;

class GrownUpGate {
 public:
  static constexpr double kHoldSeconds = 3.0;
  static constexpr int kRingSteps = 12;
  // Over everything the screen shows, the banner frame included.
  static constexpr int kZOrder = 200;

  // Shows the gate over `screen`; `passed` runs once, after a full hold, with the gate closed.
  void open(ScreenLayer& screen, std::function<void()> passed);
  void close();
  bool isOpen() const { return shade_ != nullptr; }
  bool isHolding() const { return holding_; }
  // Whether `point` (the screen's space) lies on the open gate's hold button.
  bool onHoldButton(engine::Vec2 point) const;

  // The open gate's share of the screen's touches.
  void touchBegan(engine::Vec2 point);
  void touchMoved(engine::Vec2 point);
  void touchEnded();

 private:
  void startFilling();
  void stopFilling();
  void pass();

  ScreenLayer* screen_ = nullptr;
  engine::Sprite* shade_ = nullptr;
  engine::Sprite* panel_ = nullptr;
  engine::Sprite* holdButton_ = nullptr;
  engine::Sprite* ring_ = nullptr;
  std::function<void()> passed_;
  bool holding_ = false;
};
