// MakeUp: the station's screen. For now the stand-in station (background, twinkles, music button).
#pragma once

#include "frame/StandInStation.h"

class MakeUp : public StandInStation {
 public:
  MakeUp();
  static MakeUp* create() { return createScreen<MakeUp>(); }
};
