// Spa: the station's screen. For now the stand-in station (background, twinkles, music button).
#pragma once

#include "frame/StandInStation.h"

class Spa : public StandInStation {
 public:
  Spa();
  static Spa* create() { return createScreen<Spa>(); }
};
