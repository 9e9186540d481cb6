/*
 * Keeps textures by path, owning each handle until take() passes it on; those replaced, unwanted
 * or cleared are destroyed.
 */
#include "backend/AheadTextures.h"

namespace engine {

void AheadTextures::add(const std::string& path, Made made) {
  if (auto it = made_.find(path); it != made_.end()) {
    // The map holds a raw handle, so overwriting the entry without this would leak the old
    // texture.
    SDL_DestroyTexture(it->second.handle);
    it->second = std::move(made);
    return;
  }
  made_.emplace(path, std::move(made));
}

std::optional<AheadTextures::Made> AheadTextures::take(const std::string& path) {
  auto it = made_.find(path);
  if (it == made_.end()) return std::nullopt;
  Made made = std::move(it->second);
  // Erasing destroys no texture, so the handle in the returned copy stays valid.
  made_.erase(it);
  return made;
}

void AheadTextures::keepOnly(const std::unordered_set<std::string>& paths) {
  std::erase_if(made_, [&](auto& entry) {
    if (paths.contains(entry.first)) return false;
    if (entry.second.handle) SDL_DestroyTexture(entry.second.handle);
    return true;
  });
}

std::size_t AheadTextures::bytes() const {
  // Starting from size_t keeps the product wide; a 1024 by 512 picture adds 2,097,152 bytes.
  std::size_t total = 0;
  for (const auto& [path, made] : made_)
    total += std::size_t{4} * made.file.header.width * made.file.header.height;
  return total;
}

void AheadTextures::clear() {
  for (auto& [path, made] : made_) {
    if (made.handle) SDL_DestroyTexture(made.handle);
  }
  made_.clear();
}

}  // namespace engine
