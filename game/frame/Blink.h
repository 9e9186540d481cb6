// Blink: the character's eyes — open, open, closed at half a second a frame, for ever —
// restarted after a tool is let go, or stopped with the eyes closed under a tool.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Sprite.h"

struct BlinkLook {
  std::array<const char*, 3> frames{};
  const char* closed = "";
  double secondsPerFrame = 0.5;
};

inline constexpr BlinkLook kSpaBlink{.frames = {"Open_Eye.png", "Open_Eye.png", "Close_eye.png"},
                                     .closed = "Close_eye.png"};
inline constexpr BlinkLook kDressUPBlink{.frames = {"Face_New_2.png", "Face_New_2.png", "Face_New_1.png"},
                                         .closed = "Face_New_1.png"};

// "Restart the blink": stops every action on `eyes` and runs a new blink from its first frame.
void restartBlink(engine::Sprite& eyes, const BlinkLook& look);
// The same blink for a layer over the eyes (an iris or lashes drawn apart from the face): its
// own open and closed images at the look's pace, so started with the face's it shuts with it.
void restartBlink(engine::Sprite& layer, const BlinkLook& look, const std::string& open, const std::string& closed);
// "Close the eyes": stops every action on `eyes` and shows the closed image.
void closeEyes(engine::Sprite& eyes, const BlinkLook& look);
