// ArrivalImages: the images each screen loads as it arrives, and the screen a player goes to
// next, so a screen's pictures can be decoded while the one before it shows and its arrival
// does not stall a frame. Needs the stage's texture cache.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Stage;
}

// The images `screen` (a screen's class name) loads on arrival; none for an unknown screen.
std::vector<std::string> arrivalImages(std::string_view screen);
// Where a player usually goes from `screen` ("" when not known).
std::string_view nextScreenAfter(std::string_view screen);
// Asks the stage's device to decode the arrival images of the screen after `shown`, keeping
// those of `shown` it has not loaded yet.
void decodeNextScreenAhead(engine::Stage& stage, std::string_view shown);
