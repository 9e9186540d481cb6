/*
 * Encodes an RGBA image to PNG in memory by giving SDL_image a custom stream whose callbacks write
 * into the caller's string. encodePng() wraps the pixels in a surface and points the stream at a
 * Sink on its own stack, which the callbacks reach through sinkOf().
 */
#include "backend/PngEncoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {
namespace {

// An SDL stream over a growing string: SDL_image writes the PNG into it.
struct Sink {
  std::string* bytes;
  std::size_t at = 0;
};

Sink& sinkOf(SDL_RWops* rw) { return *static_cast<Sink*>(rw->hidden.unknown.data1); }

Sint64 SDLCALL sinkSize(SDL_RWops* rw) { return static_cast<Sint64>(sinkOf(rw).bytes->size()); }

Sint64 SDLCALL sinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  Sink& s = sinkOf(rw);
  const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(s.at)
                                                                         : static_cast<Sint64>(s.bytes->size());
  const Sint64 to = base + offset;
  // Seeking stops at the end of the string; a refused seek leaves the position as it was.
  if (to < 0 || to > static_cast<Sint64>(s.bytes->size())) return -1;
  s.at = static_cast<std::size_t>(to);
  return to;
}

size_t SDLCALL sinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t SDLCALL sinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  Sink& s = sinkOf(rw);
  const std::size_t n = size * count;
  // Grows only past the end: 4 bytes at position 8 of a 10-byte string make it 12, while a write
  // inside overwrites in place.
  if (s.at + n > s.bytes->size()) s.bytes->resize(s.at + n);
  std::memcpy(s.bytes->data() + s.at, data, n);
  s.at += n;
  return count;
}

int SDLCALL sinkClose(SDL_RWops* rw) {
  // Only the stream is freed: the Sink and its string belong to encodePng() and its caller.
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

bool encodePng(const Image& image, std::string& bytes, std::string& error) {
  // SDL trusts the dimensions when it reads the buffer, so they must match it exactly: 2 by 2
  // needs 16 bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
    error = "no pixels to save";
    return false;
  }
  // The surface borrows the pixels without copying, so freeing it leaves the image intact.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_RWops* rw = surface ? SDL_AllocRW() : nullptr;
  if (!rw) {
    error = std::string("cannot prepare the picture: ") + SDL_GetError();
    SDL_FreeSurface(surface);
    return false;
  }
  bytes.clear();
  Sink sink{&bytes};
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &sink;
  rw->size = sinkSize;
  rw->seek = sinkSeek;
  rw->read = sinkRead;
  rw->write = sinkWrite;
  rw->close = sinkClose;
  // The 1 has SDL_image close the stream, so rw must not be used or freed after this call.
  const bool ok = IMG_SavePNG_RW(surface, rw, 1) == 0 && !bytes.empty();
  if (!ok) error = std::string("cannot encode the picture: ") + IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
