#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
// A 16 x 16 magenta and dark grey checker: unmistakable on screen, harmless to everything else.
Image checker() {
  Image image;
  image.width = 16;
  image.height = 16;
  image.rgba.resize(16 * 16 * 4);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool light = ((x / 4) + (y / 4)) % 2 == 0;
      const std::size_t i = static_cast<std::size_t>(y * 16 + x) * 4;
      image.rgba[i] = light ? 255 : 60;
      image.rgba[i + 1] = light ? 0 : 60;
      image.rgba[i + 2] = light ? 255 : 60;
      image.rgba[i + 3] = 255;
    }
  }
  return image;
}
}  // namespace

TextureCache::TextureCache(RenderDevice& device, const FileLocations& files) : device_(device), files_(files) {}

Ptr<Texture> TextureCache::standIn() {
  if (!standIn_) {
    standIn_ = device_.createTexture(checker(), "");
    if (standIn_) standIn_->markStandIn();
  }
  return standIn_;
}

Ptr<Texture> TextureCache::get(const std::string& file) {
  if (auto it = textures_.find(file); it != textures_.end()) return it->second;
  Ptr<Texture> texture;
  if (auto path = files_.assetPath(file)) {
    std::string problem;
    texture = device_.loadTexture(*path, file, problem);
    if (!texture) {
      logWarning("textures", "cannot load image '" + file + "' (" + *path + "): " + problem + "; showing a stand-in");
    }
  } else {
    logWarning("textures", "refused image name '" + file + "': it must stay inside the asset folder");
  }
  if (!texture) texture = standIn();
  textures_[file] = texture;
  return texture;
}

void TextureCache::purge() { textures_.clear(); }

}  // namespace engine
