#include "backend/SdlRenderDevice.h"

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord), "Vertex must match SDL_Vertex");

class SdlTexture : public Texture {
 public:
  SdlTexture(SDL_Texture* handle, int w, int h, std::string name, std::weak_ptr<bool> alive)
      : Texture(w, h, std::move(name)), handle_(handle), alive_(std::move(alive)) {}
  ~SdlTexture() override {
    if (!alive_.expired()) SDL_DestroyTexture(handle_);
  }
  SDL_Texture* handle() const { return handle_; }
  bool belongsTo(const std::shared_ptr<bool>& alive) const { return alive_.lock() == alive; }

 private:
  SDL_Texture* handle_;
  std::weak_ptr<bool> alive_;
};

const SdlTexture* asSdl(const Texture* texture, const std::shared_ptr<bool>& alive) {
  const auto* sdl = dynamic_cast<const SdlTexture*>(texture);
  return (sdl && sdl->belongsTo(alive)) ? sdl : nullptr;
}

bool readInto(SDL_Renderer* renderer, int width, int height, Image& out) {
  out.width = width;
  out.height = height;
  out.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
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

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, Size output)
    : renderer_(renderer), output_(output), alive_(std::make_shared<bool>(true)) {}

SdlRenderDevice::~SdlRenderDevice() {
  alive_.reset();
  SDL_DestroyRenderer(renderer_);
}

Ptr<Texture> SdlRenderDevice::wrap(SDL_Texture* handle, int width, int height, const std::string& name) {
  return Ptr<Texture>(make<SdlTexture>(handle, width, height, name, alive_));
}

Ptr<Texture> SdlRenderDevice::loadTexture(const std::string& path, const std::string& name) {
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) return {};
  SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer_, surface);
  const int w = surface->w, h = surface->h;
  SDL_FreeSurface(surface);
  if (!handle) return {};
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  ++stats_.texturesLoaded;
  return wrap(handle, w, h, name);
}

Ptr<Texture> SdlRenderDevice::createTexture(const Image& image, const std::string& name) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return {};
  SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!handle) return {};
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  return wrap(handle, image.width, image.height, name);
}

void SdlRenderDevice::beginFrame(Color clear) {
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);
  ++stats_.frames;
}

void SdlRenderDevice::drawTriangles(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                                    std::span<const int> indices) {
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

bool SdlRenderDevice::readPixels(Image& out) {
  return readInto(renderer_, static_cast<int>(output_.width), static_cast<int>(output_.height), out);
}

Ptr<Texture> SdlRenderDevice::createRenderTarget(int width, int height) {
  SDL_Texture* handle =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!handle) {
    logWarning("render", std::string("cannot create a render target: ") + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  return wrap(handle, width, height, "");
}

bool SdlRenderDevice::setRenderTarget(Texture* target) {
  SDL_Texture* handle = nullptr;
  if (target) {
    const SdlTexture* sdl = asSdl(target, alive_);
    if (!sdl) return false;
    handle = sdl->handle();
  }
  return SDL_SetRenderTarget(renderer_, handle) == 0;
}

bool SdlRenderDevice::readTargetPixels(Texture* target, Image& out) {
  if (!setRenderTarget(target)) return false;
  const bool ok = readInto(renderer_, target->width(), target->height(), out);
  setRenderTarget(nullptr);
  return ok;
}

}  // namespace engine
