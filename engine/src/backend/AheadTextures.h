// AheadTextures: textures of the next screen made from decoded-ahead pictures a few a frame
// while the current screen shows, held by path until the next screen asks for them. Needs
// the renderer they belong to alive until it is destroyed.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "backend/ImageCodec.h"

namespace engine {

class AheadTextures {
 public:
  // What loadTexture() would have made of a good image file. One that failed is not kept: it is
  // tried again when asked for, as without decoding ahead (on a page it may not be fetched yet).
  struct Made {
    ImageFile file;  // its header only
    SDL_Texture* handle = nullptr;
    bool opaque = false;
  };

  AheadTextures() = default;
  ~AheadTextures() { clear(); }
  AheadTextures(const AheadTextures&) = delete;
  AheadTextures& operator=(const AheadTextures&) = delete;

  void add(const std::string& path, Made made);
  // Takes it out: the caller owns its texture now.
  std::optional<Made> take(const std::string& path);
  // Destroys the textures no longer wanted, so a screen the player did not go to holds nothing.
  void keepOnly(const std::unordered_set<std::string>& paths);
  bool contains(const std::string& path) const { return made_.contains(path); }
  std::size_t size() const { return made_.size(); }
  // The pixel memory they hold, four bytes a pixel as the renderer keeps them.
  std::size_t bytes() const;
  void clear();

 private:
  std::unordered_map<std::string, Made> made_;
};

}  // namespace engine
