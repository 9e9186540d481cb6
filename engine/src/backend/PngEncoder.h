// PngEncoder: an image to PNG bytes in memory. Writing the bytes is then the caller's, so a
// full disk or a short write is seen (SDL_image's own file writer does not report them all).
#pragma once

#include <string>

#include "engine/render/RenderDevice.h"

namespace engine {

// The PNG (with alpha) of `image` in `bytes`; false with `error` filled when it cannot be made.
bool encodePng(const Image& image, std::string& bytes, std::string& error);

}  // namespace engine
