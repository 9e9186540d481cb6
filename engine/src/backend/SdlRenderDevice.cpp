#include "backend/SdlRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

#include "backend/DecodeAhead.h"
#include "backend/ImageCodec.h"
#include "engine/core/Log.h"
#include "engine/render/StandIn.h"

namespace engine {
namespace {

// How many decoded pixels a frame turns into textures ahead of the next screen: half a
// full-window background, a couple of milliseconds of copying on a slow driver, so the frames
// that show meanwhile stay smooth. A larger picture still goes, alone in its frame.
constexpr uint64_t kAheadPixelsPerFrame = 640 * 1136 / 2;

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// A page with one thread has no worker: the frames before the next screen decode for it.
constexpr DecodeAhead::Worker kAheadWorker = DecodeAhead::Worker::Caller;
#else
constexpr DecodeAhead::Worker kAheadWorker = DecodeAhead::Worker::Thread;
#endif

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord), "Vertex must match SDL_Vertex");

class SdlTexture : public Texture {
 public:
  SdlTexture(SDL_Texture* handle, int w, int h, std::string name, std::weak_ptr<bool> alive)
      : Texture(w, h, std::move(name)), handle_(handle), alive_(std::move(alive)) {}
  // Sized by its file's header; the pixels are decoded by `device` when first needed.
  SdlTexture(SdlRenderDevice& device, ImageFile file, std::string path, std::string name, std::weak_ptr<bool> alive)
      : Texture(static_cast<int>(file.header.width), static_cast<int>(file.header.height), std::move(name)),
        alive_(std::move(alive)),
        device_(&device),
        file_(std::move(file)),
        path_(std::move(path)) {}
  ~SdlTexture() override {
    if (handle_ && !alive_.expired()) SDL_DestroyTexture(handle_);
  }
  SDL_Texture* handle() const {
    settle();
    return handle_;
  }
  bool belongsTo(const std::shared_ptr<bool>& alive) const { return alive_.lock() == alive; }

 protected:
  void settle() const override {
    if (!file_) return;
    if (!alive_.expired()) decode();
    file_.reset();
  }

 private:
  // A body that fails now, after its header and chunks passed, shows the checker at the
  // size the header gave: the scene has been laid out for that size since the load.
  void decode() const {
    std::string problem;
    bool opaque = false;
    handle_ = device_->decodeTexture(*file_, opaque, problem);
    if (handle_) {
      settled(opaque, false);
      return;
    }
    logStandIn(name(), path_, problem);
    handle_ = device_->standInHandle();
    settled(false, true);
  }

  mutable SDL_Texture* handle_ = nullptr;
  std::weak_ptr<bool> alive_;
  SdlRenderDevice* device_ = nullptr;
  mutable std::optional<ImageFile> file_;  // set until the pixels are decoded
  std::string path_;
};

const SdlTexture* asSdl(const Texture* texture, const std::shared_ptr<bool>& alive) {
  const auto* sdl = dynamic_cast<const SdlTexture*>(texture);
  return (sdl && sdl->belongsTo(alive)) ? sdl : nullptr;
}

bool readInto(SDL_Renderer* renderer, int width, int height, Image& out) {
  out.width = width;
  out.height = height;
  // Every byte is read over: a buffer that already has the size (a recycled one) is not cleared.
  out.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), width * 4) == 0;
}

}  // namespace

SDL_BlendMode toSdlBlendMode(BlendMode mode) {
  switch (mode) {
    case BlendMode::None: return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Modulate: return SDL_BLENDMODE_MOD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
  }
  return SDL_BLENDMODE_BLEND;
}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, Size output, TextureDecoding decoding)
    : renderer_(renderer), output_(output), decoding_(decoding), alive_(std::make_shared<bool>(true)) {
  int logicalWidth = 0, logicalHeight = 0;
  SDL_RenderGetLogicalSize(renderer_, &logicalWidth, &logicalHeight);
  letterboxed_ = logicalWidth != 0;
}

SdlRenderDevice::~SdlRenderDevice() {
  ahead_.reset();
  madeAhead_.clear();
  alive_.reset();
  SDL_DestroyRenderer(renderer_);
}

Ptr<Texture> SdlRenderDevice::wrap(SDL_Texture* handle, int width, int height, const std::string& name) {
  // Sprites are drawn scaled to the window, bounced and turned: sampled nearest, their edges
  // would stair-step.
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  return Ptr<Texture>(make<SdlTexture>(handle, width, height, name, alive_));
}

void SdlRenderDevice::decodeAhead(const std::vector<std::string>& paths) {
  if (decoding_ != TextureDecoding::OnLoad) return;
  if (!ahead_) ahead_ = std::make_unique<DecodeAhead>(kAheadWorker, needsOpaqueAlpha());
  madeAhead_.keepOnly(std::unordered_set<std::string>(paths.begin(), paths.end()));
  // A texture already made stays made: only the rest go to the worker.
  std::vector<std::string> toDecode;
  toDecode.reserve(paths.size());
  for (const std::string& path : paths) {
    if (!madeAhead_.contains(path)) toDecode.push_back(path);
  }
  ahead_->request(toDecode);
}

void SdlRenderDevice::makeTexturesAhead() {
  if (!ahead_) return;
  for (DecodeAhead::Finished& finished : ahead_->takeFinished(kAheadPixelsPerFrame)) {
    SDL_Surface* surface = finished.decoded.surface;
    if (!finished.decoded.file || !surface) {
      SDL_FreeSurface(surface);
      continue;
    }
    std::string problem;
    SDL_Texture* handle = textureFromDecoded(surface, finished.decoded.opaque, problem);
    if (!handle) continue;
    madeAhead_.add(finished.path,
                   {.file = std::move(*finished.decoded.file), .handle = handle, .opaque = finished.decoded.opaque});
  }
}

std::size_t SdlRenderDevice::decodedAheadBytes() const {
  // Pictures still with the worker and textures already made from them: both are the next
  // screen's, held ahead of its arrival.
  return (ahead_ ? ahead_->heldBytes() : 0) + madeAhead_.bytes();
}

Ptr<Texture> SdlRenderDevice::wrapDecoded(SDL_Texture* handle, const ImageFile& file, const std::string& name,
                                          bool opaque) {
  ++stats_.texturesLoaded;
  Ptr<Texture> texture = wrap(handle, static_cast<int>(file.header.width), static_cast<int>(file.header.height), name);
  if (opaque) texture->markOpaque();
  return texture;
}

Ptr<Texture> SdlRenderDevice::loadTexture(const std::string& path, const std::string& name, std::string& problem) {
  bool opaque = false;
  if (auto made = madeAhead_.take(path)) return wrapDecoded(made->handle, made->file, name, made->opaque);
  if (auto decoded = ahead_ ? ahead_->claim(path) : std::nullopt) {
    // The same steps as below, with the worker's file and pixels.
    problem = decoded->problem;
    if (!decoded->file || !decoded->surface) return {};
    SDL_Texture* handle = textureFromDecoded(decoded->surface, decoded->opaque, problem);
    return handle ? wrapDecoded(handle, *decoded->file, name, decoded->opaque) : Ptr<Texture>();
  }
  std::optional<ImageFile> file = readImageFile(path, problem);
  if (!file) return {};
  if (decoding_ == TextureDecoding::WhenFirstDrawn) {
    ++stats_.texturesLoaded;
    return Ptr<Texture>(make<SdlTexture>(*this, std::move(*file), path, name, alive_));
  }
  SDL_Texture* handle = decodeTexture(*file, opaque, problem);
  return handle ? wrapDecoded(handle, *file, name, opaque) : Ptr<Texture>();
}

// A GL renderer keeps a picture without alpha (a JPEG) in a four-byte format and copies its
// spare byte as the alpha of an unblended draw: on WebGL a snapshot's background came out
// transparent. Given real opaque alpha, it draws the same on every renderer; the software
// renderer already does, and is left as it is.
bool SdlRenderDevice::needsOpaqueAlpha() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

SDL_Texture* SdlRenderDevice::decodeTexture(const ImageFile& file, bool& opaque, std::string& problem) {
  SDL_Surface* surface = decodeImageFile(file, problem);
  if (!surface) return nullptr;
  return textureFromSurface(surface, opaque, problem);
}

SDL_Texture* SdlRenderDevice::textureFromSurface(SDL_Surface* surface, bool& opaque, std::string& problem) {
  opaque = surfaceIsOpaque(surface);
  return textureFromDecoded(surface, opaque, problem);
}

SDL_Texture* SdlRenderDevice::textureFromDecoded(SDL_Surface* surface, bool opaque, std::string& problem) {
  // Unless the worker already made the copy.
  if (opaque && surfaceIsOpaque(surface) && needsOpaqueAlpha()) surface = solidRgbaCopy(surface);
  SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!handle) {
    problem = std::string("cannot make a texture: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  // As wrap() sets it for textures made whole.
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  ++stats_.texturesDecoded;
  return handle;
}

SDL_Texture* SdlRenderDevice::standInHandle() {
  SDL_Texture* handle = textureFromImage(standInImage());
  // As wrap() sets it for textures made whole.
  if (handle) SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  return handle;
}

SDL_Texture* SdlRenderDevice::textureFromImage(const Image& image) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (handle) SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  return handle;
}

Ptr<Texture> SdlRenderDevice::createTexture(const Image& image, const std::string& name) {
  SDL_Texture* handle = textureFromImage(image);
  if (!handle) return {};
  return wrap(handle, image.width, image.height, name);
}

void SdlRenderDevice::beginFrame(Color clear) {
  flushClear();
  pendingClear_ = clear;
  ++stats_.frames;
}

void SdlRenderDevice::flushClear() {
  if (!pendingClear_) return;
  const Color c = *pendingClear_;
  pendingClear_.reset();
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

bool SdlRenderDevice::overwritesWholeTarget(BlendMode blend, const Rect& rect) const {
  // A letterboxed window clears its bars too, which no picture covers.
  if (blend != BlendMode::None || (!targetSize_ && letterboxed_)) return false;
  const Size size = targetSize_.value_or(output_);
  return rect.origin.x <= 0.0f && rect.origin.y <= 0.0f && rect.origin.x + rect.size.width >= size.width &&
         rect.origin.y + rect.size.height >= size.height;
}

void SdlRenderDevice::drawTriangles(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                                    std::span<const int> indices) {
  flushClear();
  SDL_Texture* handle = nullptr;
  if (texture) {
    const SdlTexture* sdl = asSdl(texture, alive_);
    if (!sdl) return;  // made by another device: nothing sensible to draw
    handle = sdl->handle();
    SDL_SetTextureBlendMode(handle, toSdlBlendMode(blend));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, toSdlBlendMode(blend));
  }
  SDL_RenderGeometry(renderer_, handle, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                     static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
  ++stats_.batches;
  stats_.triangles += indices.size() / 3;
}

void SdlRenderDevice::drawImageRect(const Texture* texture, BlendMode blend, const Rect& rect, bool flipX, bool flipY,
                                    Color tint) {
  const SdlTexture* sdl = texture ? asSdl(texture, alive_) : nullptr;
  // A frame whose first picture replaces every pixel (an opaque background) need not be
  // cleared first: that is a window's worth of writes saved on each frame and snapshot.
  if (sdl && pendingClear_ && overwritesWholeTarget(blend, rect)) pendingClear_.reset();
  flushClear();
  if (!sdl) return;
  SDL_Texture* handle = sdl->handle();
  SDL_SetTextureBlendMode(handle, toSdlBlendMode(blend));
  SDL_SetTextureColorMod(handle, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(handle, tint.a);
  const SDL_FRect dst{rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  if (flip == 0) {
    // The software renderer's mirrored copy goes through its rotation code: far slower.
    SDL_RenderCopyF(renderer_, handle, nullptr, &dst);
  } else {
    SDL_RenderCopyExF(renderer_, handle, nullptr, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
  // Geometry batches carry their tint in the vertices; leave the texture neutral for them.
  SDL_SetTextureColorMod(handle, 255, 255, 255);
  SDL_SetTextureAlphaMod(handle, 255);
  ++stats_.batches;
  stats_.triangles += 2;
}

void SdlRenderDevice::endFrame() {
  flushClear();
  // Once per frame of the window, after its drawing: a capture's pass into a target is not one.
  if (!targetSize_) makeTexturesAhead();
}

bool SdlRenderDevice::readPixels(Image& out) {
  flushClear();
  // A window shrunk to fit the screen shows the picture scaled: read what is really shown.
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  const int width = static_cast<int>(std::lround(output_.width * scaleX));
  const int height = static_cast<int>(std::lround(output_.height * scaleY));
  return readInto(renderer_, width, height, out);
}

bool SdlRenderDevice::readTargetRows(Texture* target, int firstRow, int rows, Image& out) {
  if (!target) return false;
  const int width = target->width();
  const int height = target->height();
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  if (out.width != width || out.height != height || out.rgba.size() != bytes) {
    out.width = width;
    out.height = height;
    // Every row is read over before it is used: a recycled buffer is not cleared.
    out.rgba.resize(bytes);
  }
  const int first = std::clamp(firstRow, 0, height);
  const int count = std::clamp(rows, 0, height - first);
  if (count == 0) return true;
  if (!setRenderTarget(target)) return false;
  const SDL_Rect strip{0, first, width, count};
  uint8_t* at = out.rgba.data() + static_cast<std::size_t>(first) * static_cast<std::size_t>(width) * 4;
  const bool ok = SDL_RenderReadPixels(renderer_, &strip, SDL_PIXELFORMAT_RGBA32, at, width * 4) == 0;
  setRenderTarget(nullptr);
  return ok;
}

Ptr<Texture> SdlRenderDevice::createRenderTarget(int width, int height) {
  SDL_Texture* handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!handle) {
    logWarning("render", std::string("cannot create a render target: ") + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  return wrap(handle, width, height, "");
}

bool SdlRenderDevice::setRenderTarget(Texture* target) {
  flushClear();
  SDL_Texture* handle = nullptr;
  if (target) {
    const SdlTexture* sdl = asSdl(target, alive_);
    if (!sdl) return false;
    handle = sdl->handle();
  }
  if (SDL_SetRenderTarget(renderer_, handle) != 0) return false;
  targetSize_ = target ? std::optional<Size>(target->size()) : std::nullopt;
  return true;
}

bool SdlRenderDevice::readTargetPixels(Texture* target, Image& out) {
  if (!setRenderTarget(target)) return false;
  const bool ok = readInto(renderer_, target->width(), target->height(), out);
  setRenderTarget(nullptr);
  return ok;
}

}  // namespace engine
