// StandIn: what is shown in place of an image that cannot be, and the one line that says so,
// whether the file is refused when loaded or its pixels fail when first decoded.
#pragma once

#include <string>

#include "engine/render/RenderDevice.h"

namespace engine {

// A 16 x 16 magenta and dark grey checker: unmistakable on screen, harmless to everything else.
Image standInImage();

// The warning naming the image `file` (found at `path`) and why it shows the stand-in, once
// per launch however many screens load the file.
void logStandIn(const std::string& file, const std::string& path, const std::string& problem);

}  // namespace engine
