#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/StandIn.h"

namespace engine {
namespace {

std::size_t pixelBytes(const Texture& texture) {
  return static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.height()) * 4;
}

}  // namespace

TextureCache::TextureCache(RenderDevice& device, const FileLocations& files) : device_(device), files_(files) {}

Ptr<Texture> TextureCache::standIn() {
  if (!standIn_) {
    standIn_ = device_.createTexture(standInImage(), "");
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
    if (!texture) logStandIn(file, *path, problem);
  } else {
    logWarning("textures", "refused image name '" + file + "': it must stay inside the asset folder");
  }
  if (!texture) texture = standIn();
  textures_[file] = texture;
  return texture;
}

void TextureCache::decodeAhead(const std::vector<std::string>& files) {
  std::vector<std::string> paths;
  paths.reserve(files.size());
  for (const std::string& file : files) {
    // Refused names are skipped without a log line here; get() logs them when they are really
    // asked for.
    if (auto path = files_.assetPath(file)) paths.push_back(*path);
  }
  device_.decodeAhead(paths);
}

std::vector<std::string> TextureCache::names() const {
  std::vector<std::string> out;
  out.reserve(textures_.size());
  for (const auto& [file, texture] : textures_) out.push_back(file);
  return out;
}

void TextureCache::purge() { textures_.clear(); }

void TextureCache::purgeUnused() {
  std::erase_if(textures_, [this](const auto& entry) {
    const Ptr<Texture>& texture = entry.second;
    return texture != standIn_ && texture->refCount() == 1;
  });
}

std::size_t TextureCache::bytes() const {
  std::size_t total = 0;
  for (const auto& [file, texture] : textures_) {
    if (texture != standIn_) total += pixelBytes(*texture);
  }
  return total;
}

}  // namespace engine
