// plain_screen_holder: the memory baseline for a screen. A plain SDL program that opens the
// player's window and renderer, holds the named images as textures (decoded, drawn once) and
// prints what it has resident, so the game's memory on that screen has a fair yardstick.
//
// Usage: plain_screen_holder ASSET_DIR IMAGE...
// Prints "resident_mb R decoded_mb D images N"; exit 1 when SDL fails, 2 on bad usage.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

double residentMegabytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return 0.0;
  unsigned long long size = 0;
  unsigned long long resident = 0;
  const int read = std::fscanf(statm, "%llu %llu", &size, &resident);
  std::fclose(statm);
  return read == 2 ? static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1048576.0 : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::string(argv[1]) == "--help") {
    std::fputs("Usage: plain_screen_holder ASSET_DIR IMAGE...\n", argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "plain_screen_holder: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("plain", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 1136,
                                        SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "plain_screen_holder: %s\n", SDL_GetError());
    return 1;
  }
  std::vector<SDL_Texture*> textures;
  double decodedBytes = 0.0;
  for (int i = 2; i < argc; ++i) {
    const std::string path = std::string(argv[1]) + "/" + argv[i];
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
      std::fprintf(stderr, "plain_screen_holder: %s: %s\n", path.c_str(), IMG_GetError());
      continue;
    }
    decodedBytes += static_cast<double>(surface->w) * surface->h * 4;
    if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface)) textures.push_back(t);
    SDL_FreeSurface(surface);
  }
  // Drawn once, as the screen shows them: a driver may keep its copy only from first use.
  for (int frame = 0; frame < 3; ++frame) {
    SDL_RenderClear(renderer);
    for (SDL_Texture* t : textures) SDL_RenderCopy(renderer, t, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  std::printf("resident_mb %.1f decoded_mb %.1f images %zu\n", residentMegabytes(), decodedBytes / 1048576.0,
              textures.size());
  for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
