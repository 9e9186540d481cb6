// TextureCache: images by file name, loaded once until purged. A file that is missing,
// refused or named unsafely gives the checker stand-in and one log line naming it. Where the
// device decodes pixels only when first drawn (off screen), a file whose header and chunks are
// sound but whose compressed pixels are not keeps the size its header gives; it logs its line
// and shows the checker, stretched to that size, when it is first drawn.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/files/FileLocations.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class TextureCache {
 public:
  TextureCache(RenderDevice& device, const FileLocations& files);

  Ptr<Texture> get(const std::string& file);
  // The next screen's images, by file name: the device may decode them ahead (see
  // RenderDevice::decodeAhead). Names outside the asset folder are left to get() to refuse.
  void decodeAhead(const std::vector<std::string>& files);
  // Drops every cached texture; nodes still holding one keep it alive.
  void purge();
  // Drops the textures nothing but the cache holds (no sprite, emitter or action): what a
  // screen just released used alone. Files that gave the stand-in stay remembered.
  void purgeUnused();
  std::size_t size() const { return textures_.size(); }
  // The pixel memory of the cached textures, four bytes a pixel, the stand-in not counted.
  std::size_t bytes() const;
  bool contains(const std::string& file) const { return textures_.contains(file); }
  // The file names cached now, in no particular order.
  std::vector<std::string> names() const;
  Ptr<Texture> standIn();

 private:
  RenderDevice& device_;
  const FileLocations& files_;
  std::unordered_map<std::string, Ptr<Texture>> textures_;
  Ptr<Texture> standIn_;
};

}  // namespace engine
