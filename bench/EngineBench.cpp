// Engine figures: a frame of N rotated, scaled, half-transparent sprites against plain SDL
// drawing the same quads with SDL_RenderGeometry on the same (software) renderer, and texture
// loading against plain SDL reading the file into memory, decoding it as PNG and making the texture.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Stage.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;
constexpr int kSide = 32;

std::string spriteImage() {
  static const std::string path = [] {
    const auto dir = std::filesystem::temp_directory_path() / "makeover-bench";
    std::filesystem::create_directories(dir);
    const auto file = dir / "sprite.png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 220, 255));
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    return dir.string();
  }();
  return path;
}

// Same layout for both sides: a grid of sprites, each turned, scaled and half transparent.
struct Placement {
  float x, y, scale, degrees;
};

Placement placementOf(int i) {
  return {static_cast<float>((i * 37) % kWidth), static_cast<float>((i * 53) % kHeight),
          0.5f + static_cast<float>(i % 5) * 0.25f, static_cast<float>((i * 29) % 360)};
}

// A stage over the sprite image's folder: drawing into memory with the software renderer, or
// on the counting device, which leaves only the engine's own work of building the batches.
std::unique_ptr<engine::Stage> benchStage(engine::WindowFactory window) {
  engine::setLogLevel(engine::LogLevel::Error);
  engine::StageOptions o;
  o.files = engine::FileLocations(spriteImage(), "/tmp");
  o.windowFactory = std::move(window);
  auto stage = std::make_unique<engine::Stage>(o);
  stage->createWindow("bench");
  return stage;
}

std::unique_ptr<engine::Stage> offscreenStage() { return benchStage(engine::createOffscreenWindow); }

void addSprites(engine::Scene* scene, int count) {
  for (int i = 0; i < count; ++i) {
    const Placement p = placementOf(i);
    engine::Sprite* s = engine::Sprite::create("sprite.png");
    s->setPosition(p.x, p.y);
    s->setScale(p.scale);
    s->setRotation(p.degrees);
    s->setOpacity(128);
    scene->addChild(s);
  }
}

// The same sprite counts for the engine and its plain baseline, so every figure has its pair.
void spriteCounts(benchmark::internal::Benchmark* b) {
  for (const int n : {100, 1000, 1024, 1025, 5000, 10000}) b->Arg(n);
}

void BM_EngineSprites(benchmark::State& state) {
  auto stage = offscreenStage();
  engine::Scene* scene = engine::Scene::create();
  stage->runScene(scene);
  addSprites(scene, static_cast<int>(state.range(0)));
  stage->step();
  for (auto _ : state) stage->render();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineSprites)->Apply(spriteCounts)->Unit(benchmark::kMillisecond);

// The same frames with no pixels to fill: what the engine adds per sprite (transforms, vertices,
// batches). The figure per sprite must not jump when a frame passes some number of quads.
void BM_EngineSpriteBatching(benchmark::State& state) {
  auto stage = benchStage(engine::createNullWindow);
  engine::Scene* scene = engine::Scene::create();
  stage->runScene(scene);
  addSprites(scene, static_cast<int>(state.range(0)));
  stage->step();
  for (auto _ : state) stage->render();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineSpriteBatching)->Arg(1024)->Arg(1025)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_PlainSdlSprites(benchmark::State& state) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  SDL_Surface* image = IMG_Load((spriteImage() + "/sprite.png").c_str());
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, image);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const int n = static_cast<int>(state.range(0));
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  for (auto _ : state) {
    vertices.clear();
    indices.clear();
    for (int i = 0; i < n; ++i) {
      const Placement p = placementOf(i);
      const float rad = p.degrees * 3.14159265f / 180.0f;
      const float c = std::cos(rad) * p.scale;
      const float s = std::sin(rad) * p.scale;
      const float h = kSide * 0.5f;
      const float corners[4][4] = {{-h, -h, 0, 1}, {h, -h, 1, 1}, {h, h, 1, 0}, {-h, h, 0, 0}};
      const int base = static_cast<int>(vertices.size());
      for (const auto& k : corners) {
        const float x = p.x + k[0] * c + k[1] * s;
        const float y = static_cast<float>(kHeight) - (p.y - k[0] * s + k[1] * c);
        vertices.push_back({{x, y}, {255, 255, 255, 128}, {k[2], k[3]}});
      }
      for (int d : {0, 1, 2, 0, 2, 3}) indices.push_back(base + d);
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    SDL_RenderPresent(renderer);
  }
  state.SetItemsProcessed(state.iterations() * n);
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(image);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_PlainSdlSprites)->Apply(spriteCounts)->Unit(benchmark::kMillisecond);

void BM_EngineTextureLoad(benchmark::State& state) {
  auto stagePtr = offscreenStage();
  engine::Stage& stage = *stagePtr;
  for (auto _ : state) {
    // Off screen the pixels wait for their first use; asking whether they are opaque is one,
    // so the figure counts the decode as the plain program does.
    const auto texture = stage.textures().get("sprite.png");
    benchmark::DoNotOptimize(texture && texture->isOpaque());
    stage.purgeTextureCache();
  }
}
BENCHMARK(BM_EngineTextureLoad)->Unit(benchmark::kMicrosecond);

// As the engine does: the file read whole into memory, then only the PNG decoder run on the
// bytes (the format is known from the magic bytes, so no detection), then the texture.
void BM_PlainSdlTextureLoad(benchmark::State& state) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  const std::string file = spriteImage() + "/sprite.png";
  for (auto _ : state) {
    std::size_t size = 0;
    void* bytes = SDL_LoadFile(file.c_str(), &size);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    SDL_Surface* s = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    SDL_free(bytes);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    benchmark::DoNotOptimize(t);
    SDL_DestroyTexture(t);
    SDL_FreeSurface(s);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_PlainSdlTextureLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
