// StandInStation: a station screen before its own content exists — its background, the
// twinkles, and the music button, which works. The real stations replace it one by one.
#pragma once

#include "frame/Twinkles.h"

struct StandInLook {
  const char* background;
  engine::Vec2 soundButtonPlace;  // design point
};

class StandInStation : public TwinklingScreen {
 public:
  StandInStation(const ScreenTraits& traits, const StandInLook& look)
      : TwinklingScreen(traits, kStationTwinkles), look_(look) {}

 protected:
  bool setUp() override;
  void TouchOnSprite() override;

 private:
  const StandInLook& look_;
  engine::Sprite* background = nullptr;
};
