// ParticleCache: particle descriptions by ".plist" file name, read once (with their texture)
// until the texture cache is purged. A file that is missing or unusable is remembered too, so
// its one log line is not repeated by every burst.
#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/particles/ParticleDescription.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class ParticleDefinition : public Ref {
 public:
  ParticleDefinition(std::string file, ParticleDescription description, Ptr<Texture> texture);

  const std::string& file() const { return file_; }
  const ParticleDescription& description() const { return description_; }
  // Null: untextured squares.
  Texture* texture() const { return texture_.get(); }
  BlendMode blendMode() const { return blend_; }
  // False when no drawing mode matches the file's blend factors and the nearest one is used.
  bool blendIsExact() const { return blendExact_; }

 private:
  std::string file_;
  ParticleDescription description_;
  Ptr<Texture> texture_;
  BlendMode blend_;
  bool blendExact_ = true;
};

class ParticleCache {
 public:
  // Reads through the services' asset folder, texture cache and render device.
  explicit ParticleCache(Services& services) : services_(services) {}
  Ptr<ParticleDefinition> get(const std::string& file);
  void purge() { definitions_.clear(); }
  // Drops the descriptions no emitter holds any more: those of a screen just released.
  void purgeUnused();
  std::size_t size() const { return definitions_.size(); }
  // The pixel memory of the descriptions' textures, four bytes a pixel (a texture shared with
  // the texture cache is counted there too).
  std::size_t bytes() const;

 private:
  Services& services_;
  std::unordered_map<std::string, Ptr<ParticleDefinition>> definitions_;
  std::set<std::pair<int, int>> inexactBlendsTold_;  // survives purges: once per run is enough
};

// Reads `file` now, bypassing any cache. Never null: an unusable file emits nothing.
Ptr<ParticleDefinition> loadParticleDefinition(const std::string& file, Services& services);

}  // namespace engine
