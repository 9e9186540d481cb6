// Every test executable runs without a display or sound device, however it is started
// (ctest with or without a preset, or by hand). A driver already chosen by the caller stays.
#include <cstdlib>

namespace {
const bool kDummyDrivers = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();
}  // namespace
