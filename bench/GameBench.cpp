// Game figures: launch to the splash's first picture, a menu-to-spa switch to its first
// picture, and how much faster than real time the front screens simulate headless. Each has
// a plain-SDL baseline doing the same image work, so scripts/bench.sh can print ratios.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <set>
#include <string>
#include <vector>

#include "app/InitHook.h"
#include "app/SceneManager.h"
#include "engine/app/Application.h"
#include "engine/app/Stage.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/InterfaceJNI.h"

namespace {

const std::string kAssets = MAKEOVER_ASSET_DIR;

engine::StageOptions benchStage(engine::WindowFactory window) {
  engine::StageOptions o;
  o.files = engine::FileLocations(kAssets, "/tmp");
  o.windowFactory = std::move(window);
  o.audioOutputFactory = engine::createSilentAudioOutput;
  return o;
}

void quietLogs() { engine::setLogLevel(engine::LogLevel::Error); }

// Draws the named images centred, as a bare SDL program would.
void drawImages(SDL_Renderer* renderer, const std::vector<std::string>& files) {
  SDL_RenderClear(renderer);
  for (const std::string& f : files) {
    SDL_Surface* s = IMG_Load((kAssets + "/" + f).c_str());
    if (!s) continue;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_Rect r{320 - s->w / 2, 568 - s->h / 2, s->w, s->h};
    SDL_RenderCopy(renderer, t, nullptr, &r);
    SDL_DestroyTexture(t);
    SDL_FreeSurface(s);
  }
  SDL_RenderPresent(renderer);
}

// A 640 x 1136 software renderer, like the engine's headless window.
struct PlainTarget {
  PlainTarget()
      : surface(SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {}
  ~PlainTarget() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  PlainTarget(const PlainTarget&) = delete;
  PlainTarget& operator=(const PlainTarget&) = delete;
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

void BM_LaunchToSplashFrame(benchmark::State& state) {
  quietLogs();
  for (auto _ : state) {
    engine::Stage stage(benchStage(engine::createOffscreenWindow));
    stage.createWindow("bench");
    makeoverInitHook(nullptr);
    engine::Application::instance()->finishLaunching();
    stage.render();
    releaseGameApp();
  }
}
BENCHMARK(BM_LaunchToSplashFrame)->Unit(benchmark::kMillisecond);

void BM_LaunchToSplashFrame_PlainSdl(benchmark::State& state) {
  for (auto _ : state) {
    PlainTarget target;  // a launch opens its window too
    drawImages(target.renderer, {"BG_Loading.jpg", "Title.png"});
  }
}
BENCHMARK(BM_LaunchToSplashFrame_PlainSdl)->Unit(benchmark::kMillisecond);

void BM_MenuToSpaFrame(benchmark::State& state) {
  quietLogs();
  engine::Stage stage(benchStage(engine::createOffscreenWindow));
  stage.createWindow("bench");
  makeoverInitHook(nullptr);
  engine::Application::instance()->finishLaunching();
  for (auto _ : state) {
    state.PauseTiming();
    SceneManager::OnMainMenu();
    stage.step();
    stage.render();
    state.ResumeTiming();
    SceneManager::OnSpa();
    stage.render();
  }
  releaseGameApp();
}
BENCHMARK(BM_MenuToSpaFrame)->Unit(benchmark::kMillisecond);

struct SpaImages {
  std::vector<std::string> files;
  std::size_t cached = 0;  // what the texture cache holds: the images only read, not drawn, too
};

// The opacity a node is drawn with: its own times every ancestor's, as the draw visits them.
unsigned shownOpacity(const engine::Node& node) {
  unsigned shown = 255;
  for (const engine::Node* n = &node; n; n = n->parent()) shown = (shown * n->opacity() + 127u) / 255u;
  return shown;
}

// Read off a freshly built spa rather than listed by hand, so the baseline decodes what the
// station decodes even as its art changes. Only what the first picture draws counts: a window
// decodes an image when it is first drawn, so the spa's hidden sprites (the later stages'
// tools, the masks, the menu) cost the timed frame nothing, and the baseline skips them too.
SpaImages spaImages() {
  engine::Stage stage(benchStage(engine::createOffscreenWindow));
  stage.createWindow("bench");
  makeoverInitHook(nullptr);
  engine::Application::instance()->finishLaunching();
  SceneManager::OnMainMenu();
  stage.step();
  SceneManager::OnSpa();
  stage.step();
  std::set<std::string> files;
  if (engine::Scene* scene = stage.runningScene()) {
    scene->forEachInDrawOrder(
        [&](engine::Node& node) {
          const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
          const engine::Texture* texture = sprite ? sprite->texture() : nullptr;
          if (texture && !texture->name().empty() && shownOpacity(node) > 0) files.insert(texture->name());
        },
        true);
  }
  SpaImages images{{files.begin(), files.end()}, stage.textures().size()};
  releaseGameApp();
  return images;
}

void BM_MenuToSpaFrame_PlainSdlDecode(benchmark::State& state) {
  quietLogs();
  const SpaImages images = spaImages();
  PlainTarget target;  // the window is already open when a screen switches
  for (auto _ : state) drawImages(target.renderer, images.files);
  state.counters["images"] = static_cast<double>(images.files.size());
  state.counters["cached_textures"] = static_cast<double>(images.cached);
}
BENCHMARK(BM_MenuToSpaFrame_PlainSdlDecode)->Unit(benchmark::kMillisecond);

// Ten seconds of splash and menu, logic only, as headless scripted runs do it.
void BM_HeadlessTenSecondsOfFrontScreens(benchmark::State& state) {
  quietLogs();
  for (auto _ : state) {
    engine::Stage stage(benchStage(engine::createNullWindow));
    stage.createWindow("bench");
    makeoverInitHook(nullptr);
    engine::Application::instance()->finishLaunching();
    for (int i = 0; i < 600; ++i) stage.step();
    releaseGameApp();
  }
  state.counters["simulated_seconds"] = 10;
}
BENCHMARK(BM_HeadlessTenSecondsOfFrontScreens)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
// What a bare stage costs before any game content: subtracting it from the launch figure
// shows how much of a launch is the game's own set-up.
void BM_EmptyStageFirstFrame(benchmark::State& state) {
  quietLogs();
  for (auto _ : state) {
    engine::Stage stage(benchStage(engine::createOffscreenWindow));
    stage.createWindow("bench");
    stage.runScene(engine::Scene::create());
    stage.render();
  }
}
BENCHMARK(BM_EmptyStageFirstFrame)->Unit(benchmark::kMillisecond);
}  // namespace
