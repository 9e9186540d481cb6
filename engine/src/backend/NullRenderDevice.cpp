#include "backend/NullRenderDevice.h"

#include "backend/ImageCodec.h"

namespace engine {

Ptr<Texture> NullRenderDevice::loadTexture(const std::string& path, const std::string& name, std::string& problem) {
  // Nothing is ever drawn here, so the pixels are never inflated: the checked header gives
  // the size, which is all the scene's layout needs.
  const std::optional<ImageFile> file = readImageFile(path, problem);
  if (!file) return {};
  ++stats_.texturesLoaded;
  return Ptr<Texture>(make<Texture>(static_cast<int>(file->header.width), static_cast<int>(file->header.height), name));
}

Ptr<Texture> NullRenderDevice::createTexture(const Image& image, const std::string& name) {
  return Ptr<Texture>(make<Texture>(image.width, image.height, name));
}

Ptr<Texture> NullRenderDevice::createRenderTarget(int width, int height) {
  return Ptr<Texture>(make<Texture>(width, height, ""));
}

}  // namespace engine
