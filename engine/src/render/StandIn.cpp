#include "engine/render/StandIn.h"

#include "engine/core/Log.h"

namespace engine {

Image standInImage() {
  Image image;
  image.width = 16;
  image.height = 16;
  image.rgba.resize(16 * 16 * 4);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // Squares are 4 pixels wide: (5, 2) gives 1 + 0, odd and grey; (5, 6) gives 1 + 1, even and
      // magenta.
      const bool light = ((x / 4) + (y / 4)) % 2 == 0;
      const std::size_t i = static_cast<std::size_t>(y * 16 + x) * 4;
      image.rgba[i] = light ? 255 : 60;
      image.rgba[i + 1] = light ? 0 : 60;
      image.rgba[i + 2] = light ? 255 : 60;
      image.rgba[i + 3] = 255;
    }
  }
  return image;
}

void logStandIn(const std::string& file, const std::string& path, const std::string& problem) {
  // Each screen loads its images afresh; a damaged one they share is still one line.
  logOncePerLaunch(LogLevel::Warning, "textures", path,
                   "cannot load image '" + file + "' (" + path + "): " + problem + "; showing a stand-in");
}

}  // namespace engine
