// The platform's folders: assets beside the executable, writable data in the per-user folder.
#include <SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/files/FileLocations.h"

namespace engine {

std::string FileLocations::defaultAssetDir() {
  char* base = SDL_GetBasePath();
  if (!base) return "assets";
  std::string dir = std::string(base) + "assets";
  SDL_free(base);
  return dir;
}

std::string FileLocations::defaultWritableDir() {
  char* pref = SDL_GetPrefPath("stagekit", "makeover");
  if (!pref) {
    logWarning("files", std::string("no per-user folder (") + SDL_GetError() + "); writing beside the game");
    return ".";
  }
  std::string dir(pref);
  SDL_free(pref);
  if (!dir.empty() && dir.back() == '/') dir.pop_back();
  return dir;
}

}  // namespace engine
