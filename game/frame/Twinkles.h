// Twinkles: every second a wave of five little stars grows, spins half a turn and shrinks
// away at fixed places; two waves alternate for as long as the screen lives.
#pragma once

#include <array>

#include "engine/math/Vec2.h"
#include "frame/ScreenLayer.h"

struct TwinkleRow {
  engine::Vec2 place;  // design point
  double delay;        // seconds before it starts growing
};

using TwinkleWave = std::array<TwinkleRow, 5>;

struct TwinkleTable {
  TwinkleWave wave1;
  TwinkleWave wave2;
};

extern const TwinkleTable kStationTwinkles;
extern const TwinkleTable kMainMenuTwinkles;

// A screen that twinkles: its set-up calls startTwinkles(); the chain then runs
// StarAnimation_1, 1.0 s, StarAnimation_2, 1.0 s, ... until the layer goes away.
class TwinklingScreen : public ScreenLayer {
 public:
  TwinklingScreen(const ScreenTraits& traits, const TwinkleTable& twinkles)
      : ScreenLayer(traits), twinkles_(twinkles) {}

  void StarAnimation_1();
  void StarAnimation_2();

 protected:
  void startTwinkles();

 private:
  void showWave(const TwinkleWave& wave);
  const TwinkleTable& twinkles_;
};
