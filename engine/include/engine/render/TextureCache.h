// TextureCache: images by file name, loaded once until purged. A file that is missing,
// undecodable or named unsafely gives the checker stand-in and one log line naming it.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/files/FileLocations.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class TextureCache {
 public:
  TextureCache(RenderDevice& device, const FileLocations& files);

  Ptr<Texture> get(const std::string& file);
  // Drops every cached texture; nodes still holding one keep it alive.
  void purge();
  std::size_t size() const { return textures_.size(); }
  Ptr<Texture> standIn();

 private:
  RenderDevice& device_;
  const FileLocations& files_;
  std::unordered_map<std::string, Ptr<Texture>> textures_;
  Ptr<Texture> standIn_;
};

}  // namespace engine
