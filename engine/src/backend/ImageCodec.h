// ImageCodec: image files in memory and on disk through SDL_image, for the parts of the engine
// that must not include SDL themselves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

enum class ImageFormat { Png, Jpeg };

// PNG or JPEG bytes to straight-alpha RGBA. Only the named format's decoder runs: guessing the
// format would also hand hostile bytes to decoders we never need. Nothing when they do not decode.
std::optional<Image> decodeImageBytes(const std::vector<uint8_t>& bytes, ImageFormat format, std::string& problem);

// `image` as the bytes of a PNG with alpha. Nothing, with `error`, when it cannot be encoded.
std::optional<std::vector<uint8_t>> encodePng(const Image& image, std::string& error);

// Writes `image` as a PNG with alpha to `path` (the file is complete and closed on success;
// a short write, as on a full disk, is a failure).
bool writePngFile(const Image& image, const std::string& path, std::string& error);

// A thread other than the main one that used the codec calls this before it ends: SDL keeps
// per-thread error text that only it can free.
void releaseCodecThreadState();

}  // namespace engine
