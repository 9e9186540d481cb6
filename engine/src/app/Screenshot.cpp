#include "engine/app/Screenshot.h"

#include "engine/app/Stage.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "render/PngEncoder.h"

namespace engine {

bool saveScreenshot(Stage& stage, const std::string& path) {
  if (!stage.window()) {
    logError("screenshot", "no window to take a picture of");
    return false;
  }
  stage.render();
  Image image;
  if (!stage.window()->device().readPixels(image)) {
    logError("screenshot", "this window has no pixels to save (run with a picture, not the null window)");
    return false;
  }
  // Encoded in memory and saved atomically: a full disk fails here, and never leaves half a
  // picture in place of the last good one.
  std::string png;
  std::string error;
  if (!encodePng(image, png, error) || !replaceFileWith(path, png, error)) {
    logError("screenshot", "picture not saved to '" + path + "': " + error);
    return false;
  }
  return true;
}

}  // namespace engine
