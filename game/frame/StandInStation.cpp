/*
 * Sets up the frame first, since the background, button and twinkles use its scale fields.
 */
#include "frame/StandInStation.h"

bool StandInStation::setUp() {
  if (!setUpFrame()) return false;
  background = addBackground(look_.background, "background");
  addSoundButton(screenPoint(look_.soundButtonPlace));
  startTwinkles();
  return true;
}

void StandInStation::TouchOnSprite() { toggleSoundIfTouched(); }
