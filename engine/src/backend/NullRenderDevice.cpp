#include "backend/NullRenderDevice.h"

#include <SDL.h>

#include "backend/ImageCodec.h"

namespace engine {

Ptr<Texture> NullRenderDevice::loadTexture(const std::string& path, const std::string& name, std::string& problem) {
  SDL_Surface* surface = loadImageFile(path, problem);
  if (!surface) return {};
  Ptr<Texture> texture(make<Texture>(surface->w, surface->h, name));
  SDL_FreeSurface(surface);
  ++stats_.texturesLoaded;
  return texture;
}

Ptr<Texture> NullRenderDevice::createTexture(const Image& image, const std::string& name) {
  return Ptr<Texture>(make<Texture>(image.width, image.height, name));
}

Ptr<Texture> NullRenderDevice::createRenderTarget(int width, int height) {
  return Ptr<Texture>(make<Texture>(width, height, ""));
}

}  // namespace engine
