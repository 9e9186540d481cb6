// PngEncoder: an image to PNG bytes in memory, through zlib alone (no SDL), so the picture
// worker thread holds no SDL state. Writing the bytes is then the caller's, so a full disk or a
// short write is seen. SDL_image's writer offers no choice of filter or compression, and its
// default takes three times as long for the same size.
#pragma once

#include <string>

#include "engine/render/RenderDevice.h"

namespace engine {

// The PNG (with alpha) of `image` in `bytes`; false with `error` filled when it cannot be made.
bool encodePng(const Image& image, std::string& bytes, std::string& error);

}  // namespace engine
