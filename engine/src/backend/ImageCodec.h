// ImageCodec: image files in memory and on disk through SDL_image, for the parts of the engine
// that must not include SDL themselves.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/ImageHeader.h"
#include "engine/render/RenderDevice.h"

struct SDL_Surface;

namespace engine {

// An image file for a texture, read and checked but not decoded: its size is known from its
// header, its pixels are inflated only when decodeImageFile() is called.
struct ImageFile {
  ImageHeader header;
  std::string bytes;
};

// Every guard a hostile file needs, all before a pixel is decoded: a regular file only, at
// most kMaxImageFileBytes, a PNG or JPEG by its signature (whatever its name says), a size its
// header claims within kMaxImageSide and kMaxImagePixels, a PNG's chunks whole and a JPEG's
// data ending in its end marker.
// Nothing, with `problem`, when refused.
std::optional<ImageFile> readImageFile(const std::string& path, std::string& problem);

// The pixels of a checked file. The caller frees the surface; null with `problem` when the
// body does not decode.
SDL_Surface* decodeImageFile(const ImageFile& file, std::string& problem);

// Every pixel opaque: no alpha channel and no colour key.
bool surfaceIsOpaque(SDL_Surface* surface);
// An RGBA copy of an opaque surface, its alpha all opaque, freeing the original; the original
// when the copy cannot be made.
SDL_Surface* solidRgbaCopy(SDL_Surface* surface);

// PNG or JPEG bytes to straight-alpha RGBA. Only the named format's decoder runs: guessing the
// format would also hand hostile bytes to decoders we never need. Nothing when they do not decode.
std::optional<Image> decodeImageBytes(std::span<const uint8_t> bytes, ImageFormat format, std::string& problem);

}  // namespace engine
