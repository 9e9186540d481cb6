/*
 * Loads particle files into definitions, each a description with its texture and blend mode, and
 * shares them by file name. An unusable file still yields a definition, one with room for no
 * particles, and it is cached like the others, so the file is not read again until its entry is
 * purged. Problems are collected on the way and reported in a single warning.
 */
#include "engine/particles/ParticleCache.h"

#include "engine/core/Log.h"
#include "engine/files/FileLocations.h"
#include "engine/files/RegularFile.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr const char* kTag = "particles";

// Keeps the slash so a name can be appended directly: "fx/rain.json" gives "fx/", and a name
// without a slash gives an empty string.
std::string folderOf(const std::string& file) {
  const auto slash = file.rfind('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

std::string joinProblems(const std::vector<std::string>& problems) {
  std::string out;
  for (const auto& p : problems) out += (out.empty() ? "" : "; ") + p;
  return out;
}

}  // namespace

ParticleDefinition::ParticleDefinition(std::string file, ParticleDescription description, Ptr<Texture> texture)
    : file_(std::move(file)), description_(std::move(description)), texture_(std::move(texture)) {
  blend_ = blendModeForFactors(description_.blendSource, description_.blendDestination, blendExact_);
  description_.embeddedImage.reset();  // the texture holds the pixels now
}

Ptr<ParticleDefinition> loadParticleDefinition(const std::string& file, Services& services) {
  ParticleReadResult read;
  std::string problem;
  std::string text;
  const auto path = services.files().assetPath(file);
  if (!path) {
    problem = "refused name: it must stay inside the asset folder";
  } else if (readRegularFile(*path, kMaxParticleFileBytes, text, problem)) {
    read = readParticleDescription(text);
  }
  if (!problem.empty()) read.problems.push_back(problem);
  // Zero capacity gives the emitter an empty pool, and with an empty pool it does not emit.
  if (!read.usable) read.description.maxParticles = 0;

  Ptr<Texture> texture;
  ParticleDescription& d = read.description;
  if (read.usable) {
    // An embedded image wins over a file name. The name is taken relative to the particle file's
    // own folder, and its texture comes from the shared texture cache.
    if (d.embeddedImage) {
      texture = services.renderDevice().createTexture(*d.embeddedImage, file);
    } else if (!d.textureFileName.empty()) {
      texture = services.textures().get(folderOf(file) + d.textureFileName);
    }
  }
  if (!read.problems.empty()) {
    // Once per launch: each screen loads its particle files afresh.
    logOncePerLaunch(LogLevel::Warning, kTag, path ? *path : file,
                     "'" + file + "': " + joinProblems(read.problems) + (read.usable ? "" : "; it shows nothing"));
  }
  return Ptr<ParticleDefinition>(make<ParticleDefinition>(file, std::move(d), texture));
}

Ptr<ParticleDefinition> ParticleCache::get(const std::string& file) {
  if (auto it = definitions_.find(file); it != definitions_.end()) return it->second;
  Ptr<ParticleDefinition> definition = loadParticleDefinition(file, services_);
  definitions_[file] = definition;
  const ParticleDescription& d = definition->description();
  // insert() tells whether the pair is new, so a pair of factors is logged once per cache, however
  // many files use it.
  if (!definition->blendIsExact() && inexactBlendsTold_.insert({d.blendSource, d.blendDestination}).second) {
    // Indexed by the blend mode's number, so the order must match that enum.
    const char* names[] = {"none", "alpha", "additive", "modulate", "multiply"};
    logInfo(kTag, "blend factors " + std::to_string(d.blendSource) + "/" + std::to_string(d.blendDestination) +
                      " have no exact drawing mode here; drawn as " + names[static_cast<int>(definition->blendMode())]);
  }
  return definition;
}

void ParticleCache::purgeUnused() {
  // A count of 1 means the map holds the last reference; a definition an emitter still uses stays.
  std::erase_if(definitions_, [](const auto& entry) { return entry.second->refCount() == 1; });
}

std::size_t ParticleCache::bytes() const {
  std::size_t total = 0;
  for (const auto& [file, definition] : definitions_) {
    if (const Texture* t = definition->texture()) {
      // Four bytes per pixel: a 256 by 128 texture counts as 131072.
      total += static_cast<std::size_t>(t->width()) * static_cast<std::size_t>(t->height()) * 4;
    }
  }
  return total;
}

}  // namespace engine
