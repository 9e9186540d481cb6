// Screenshot: the window's current picture saved as a PNG (tools and the desktop player).
#pragma once

#include <string>

namespace engine {

class Stage;

// Draws the running scene and writes what the window shows to `path`. False (and one log
// line) when the window has no pixels or the file cannot be written.
bool saveScreenshot(Stage& stage, const std::string& path);

}  // namespace engine
