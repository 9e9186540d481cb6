// DressUP: the station's screen. For now the stand-in station (background, twinkles, music button).
#pragma once

#include "frame/StandInStation.h"

class DressUP : public StandInStation {
 public:
  DressUP();
  static DressUP* create() { return createScreen<DressUP>(); }
};
