/*
 * Renders the stage afresh so that the pixels read back show its present state, then reads them
 * from the window's device and writes them as a PNG. The first step to fail logs its reason and
 * ends the attempt.
 */
#include "engine/render/Screenshot.h"

#include "backend/ImageCodec.h"
#include "engine/app/Stage.h"
#include "engine/core/Log.h"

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
  std::string error;
  if (!writePngFile(image, path, error)) {
    logError("screenshot", "cannot write '" + path + "': " + error);
    return false;
  }
  return true;
}

}  // namespace engine
