// Snapshot figure: saving a 640 x 1136 capture (read back, PNG, temporary file, flush, rename)
// against plain IMG_SavePNG of a surface holding the same pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/app/Stage.h"
#include "engine/core/Log.h"
#include "engine/render/CaptureTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;

std::filesystem::path benchDir() {
  static const std::filesystem::path dir = [] {
    const auto d = std::filesystem::temp_directory_path() / "makeover-bench-snapshot";
    std::filesystem::create_directories(d);
    // Gradients with a little grain, so the PNG compresses about as badly as a painted scene
    // does (a flat picture compresses to nothing and hides the cost of writing the file).
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_LockSurface(s);
    auto* px = static_cast<uint8_t*>(s->pixels);
    uint32_t grain = 12345;
    for (int y = 0; y < s->h; ++y) {
      for (int x = 0; x < s->w; ++x) {
        grain = grain * 1664525u + 1013904223u;
        const auto noise = static_cast<int>((grain >> 24) & 15);
        uint8_t* p = px + y * s->pitch + x * 4;
        p[0] = static_cast<uint8_t>((x / 3 + y / 5 + noise) & 0xFF);
        p[1] = static_cast<uint8_t>((y / 5 + noise) & 0xFF);
        p[2] = static_cast<uint8_t>((200 - x / 4 + noise) & 0xFF);
        p[3] = 255;
      }
    }
    SDL_UnlockSurface(s);
    IMG_SavePNG(s, (d / "picture.png").string().c_str());
    SDL_FreeSurface(s);
    return d;
  }();
  return dir;
}

struct SnapshotStage {
  SnapshotStage() {
    engine::setLogLevel(engine::LogLevel::Error);
    engine::StageOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.files = engine::FileLocations(benchDir().string(), benchDir().string());
    o.windowFactory = engine::createOffscreenWindow;
    o.audioOutputFactory = engine::createSilentAudioOutput;
    stage = std::make_unique<engine::Stage>(std::move(o));
    stage->createWindow("bench");
    engine::Scene* scene = engine::Scene::create();
    stage->runScene(scene);
    engine::Sprite* picture = engine::Sprite::create("picture.png");
    picture->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    scene->addChild(picture);
    capture = engine::CaptureTexture::create(kWidth, kHeight);
    capture->begin();
    capture->draw(scene);
    capture->end();
  }
  std::unique_ptr<engine::Stage> stage;
  engine::Ptr<engine::CaptureTexture> capture;
};

void BM_SnapshotSave(benchmark::State& state) {
  SnapshotStage s;
  for (auto _ : state) {
    bool saved = false;
    s.capture->saveToFile("screeshot.png", [&](const std::string&) { saved = true; });
    benchmark::DoNotOptimize(saved);
  }
}
BENCHMARK(BM_SnapshotSave)->Unit(benchmark::kMillisecond);

void BM_SnapshotSave_PlainSavePng(benchmark::State& state) {
  SnapshotStage s;
  engine::Image pixels;
  s.capture->readPixels(pixels);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), pixels.width, pixels.height, 32,
                                                            pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
  const std::string path = (benchDir() / "plain.png").string();
  for (auto _ : state) benchmark::DoNotOptimize(IMG_SavePNG(surface, path.c_str()));
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_SnapshotSave_PlainSavePng)->Unit(benchmark::kMillisecond);

}  // namespace
