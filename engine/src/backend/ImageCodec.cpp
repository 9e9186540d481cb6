/*
 * Turns PNG and JPEG bytes into pixels, in two stages for files: readImageFile() loads and checks
 * without decoding, and decodeImageFile() later inflates the bytes it kept, so a caller that needs
 * just the size can stop after the first. decodeImageBytes() starts from bytes already in memory
 * and ends in a tightly packed RGBA image. Both routes decode through decodeSurface(), and nothing
 * is kept between calls.
 */
#include "backend/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/files/RegularFile.h"
#include "engine/render/PngChunks.h"

namespace engine {

namespace {

std::span<const uint8_t> bytesOf(const ImageFile& file) {
  return {reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size()};
}

// Only the named format's decoder runs on the bytes.
SDL_Surface* decodeSurface(std::span<const uint8_t> bytes, ImageFormat format, std::string& problem) {
  // SDL takes the length as an int, so a larger size must be turned away before the cast below.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
    problem = "no image bytes";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = nullptr;
  if (rw) {
    loaded = format == ImageFormat::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    // The loaders leave the stream open, so it is closed here whether or not they succeeded.
    SDL_RWclose(rw);
  }
  if (!loaded) problem = std::string("image does not decode: ") + IMG_GetError();
  return loaded;
}

}  // namespace

std::optional<ImageFile> readImageFile(const std::string& path, std::string& problem) {
  ImageFile file;
  if (!readRegularFile(path, kMaxImageFileBytes, file.bytes, problem)) return std::nullopt;
  // The format and size come from the header, so it is parsed before the checks that depend on
  // them.
  const auto header = readImageHeader(bytesOf(file), problem);
  if (!header || !imageSizeAllowed(*header, problem)) return std::nullopt;
  if (header->format == ImageFormat::Png && !pngChunksIntact(bytesOf(file), problem)) return std::nullopt;
  if (header->format == ImageFormat::Jpeg && !jpegEndsWhole(bytesOf(file), problem)) return std::nullopt;
  file.header = *header;
  return file;
}

SDL_Surface* decodeImageFile(const ImageFile& file, std::string& problem) {
  return decodeSurface(bytesOf(file), file.header.format, problem);
}

bool surfaceIsOpaque(SDL_Surface* surface) {
  return surface->format->Amask == 0 && SDL_HasColorKey(surface) == SDL_FALSE;
}

SDL_Surface* solidRgbaCopy(SDL_Surface* surface) {
  SDL_Surface* solid = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  // The result replaces the argument either way: the caller must free only what is returned.
  if (!solid) return surface;
  SDL_FreeSurface(surface);
  return solid;
}

std::optional<Image> decodeImageBytes(std::span<const uint8_t> bytes, ImageFormat format, std::string& problem) {
  SDL_Surface* loaded = decodeSurface(bytes, format, problem);
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    problem = std::string("image does not convert: ") + SDL_GetError();
    return std::nullopt;
  }
  Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  image.rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // SDL may pad its rows, so the source advances by pitch and the target by rowBytes: at width
    // 3, row 1 lands at byte 12.
    std::memcpy(image.rgba.data() + rowBytes * static_cast<std::size_t>(y),
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch, rowBytes);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace engine
