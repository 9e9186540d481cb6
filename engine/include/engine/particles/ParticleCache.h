// ParticleCache: particle descriptions by ".plist" file name, read once (with their texture)
// until the texture cache is purged. A file that is missing or unusable is remembered too, so
// its one log line is not repeated by every burst.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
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

 private:
  std::string file_;
  ParticleDescription description_;
  Ptr<Texture> texture_;
  BlendMode blend_;
};

class ParticleCache {
 public:
  // Reads through the current Stage's asset folder, texture cache and render device.
  Ptr<ParticleDefinition> get(const std::string& file);
  void purge() { definitions_.clear(); }
  std::size_t size() const { return definitions_.size(); }

 private:
  std::unordered_map<std::string, Ptr<ParticleDefinition>> definitions_;
};

// Reads `file` now, bypassing any cache. Never null: an unusable file emits nothing.
Ptr<ParticleDefinition> loadParticleDefinition(const std::string& file);

}  // namespace engine
