// Spa figures: its busiest frame (the shower spraying over the foam with the drops showing),
// stepped and drawn, against plain SDL drawing the very same quads in the same order; how much
// faster than real time the scripted playthrough runs headless; and whether anything grows in
// an hour with a tool held or over 1,000 stage changes.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/InitHook.h"
#include "app/SceneManager.h"
#include "engine/app/Application.h"
#include "engine/app/Stage.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/DrawContext.h"
#include "engine/scene/Scene.h"

namespace {

const std::string kAssets = MAKEOVER_ASSET_DIR;
constexpr int kWidth = 640;
constexpr int kHeight = 1136;
// Pimples 2 to 5, the points that decide a face step (window pixels).
const std::vector<engine::Vec2> kFaceMarkers = {{196, 536}, {222, 420}, {393, 512}, {461, 436}};

// A launched game showing the spa, driven by one finger in window pixels.
struct SpaSession {
  explicit SpaSession(engine::WindowFactory window) {
    engine::setLogLevel(engine::LogLevel::Error);
    engine::ParticleEmitter::setDefaultSeed(1);
    engine::StageOptions o;
    o.files = engine::FileLocations(kAssets, "/tmp");
    o.windowFactory = std::move(window);
    o.audioOutputFactory = engine::createSilentAudioOutput;
    stage = std::make_unique<engine::Stage>(std::move(o));
    stage->createWindow("bench");
    makeoverInitHook(nullptr);
    engine::Application::instance()->finishLaunching();
    SceneManager::OnSpa();
    steps(60);
  }
  ~SpaSession() { releaseGameApp(); }
  SpaSession(const SpaSession&) = delete;
  SpaSession& operator=(const SpaSession&) = delete;

  void steps(int n) {
    for (int i = 0; i < n; ++i) stage->step();
  }
  engine::Vec2 view(engine::Vec2 p) const { return {p.x, static_cast<float>(kHeight) - p.y}; }
  void down(engine::Vec2 p) { stage->touch().began(0, view(p)); }
  void move(engine::Vec2 p) { stage->touch().moved(0, view(p)); }
  void up(engine::Vec2 p) { stage->touch().ended(0, view(p)); }
  // Picks the tool up at `from` and passes its rubbing spot over the face markers, a frame a move.
  void rub(engine::Vec2 from, engine::Vec2 spot, int rounds, bool lift = true) {
    down(from);
    steps(1);
    for (int r = 0; r < rounds; ++r) {
      for (engine::Vec2 m : kFaceMarkers) {
        move(m - spot);
        steps(1);
      }
    }
    if (lift) up(kFaceMarkers.back() - spot);
    steps(1);
  }
  std::size_t nodes() const {
    std::size_t n = 0;
    stage->runningScene()->forEachInDrawOrder([&](engine::Node&) { ++n; }, false);
    return n;
  }

  std::unique_ptr<engine::Stage> stage;
};

constexpr engine::Vec2 kSoap{165, 190}, kSoapSpot{2, 20};
constexpr engine::Vec2 kShower{323, 235}, kShowerSpot{-20, 10};
constexpr engine::Vec2 kForehead[2] = {{300, 870}, {310, 860}};  // under the foam's top, clear of markers

// Soaped, washed (drops), soaped again, and the shower spraying over the foam.
void prepareBusiestFrame(SpaSession& s) {
  s.rub(kSoap, kSoapSpot, 22);
  s.rub(kShower, kShowerSpot, 23);
  s.rub(kSoap, kSoapSpot, 22);
  s.down(kShower);
  for (int i = 0; i < 90; ++i) {
    s.move(kForehead[i % 2]);
    s.steps(1);
  }
}

void BM_SpaBusiestFrame(benchmark::State& state) {
  SpaSession s(engine::createOffscreenWindow);
  prepareBusiestFrame(s);
  int i = 0;
  for (auto _ : state) {
    s.move(kForehead[i++ % 2]);
    s.stage->step();
    s.stage->render();
  }
}
BENCHMARK(BM_SpaBusiestFrame)->Unit(benchmark::kMillisecond);

// Keeps what the scene hands the device for one frame, to replay it through plain SDL.
class CapturingDevice : public engine::RenderDevice {
 public:
  struct Draw {
    std::string texture;  // "" untextured
    int width = 0, height = 0;
    engine::BlendMode blend = engine::BlendMode::Alpha;
    bool isRect = false;
    engine::Rect rect;
    bool flipX = false, flipY = false;
    engine::Color tint;
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
  };
  engine::Ptr<engine::Texture> loadTexture(const std::string&, const std::string&, std::string&) override { return {}; }
  engine::Ptr<engine::Texture> createTexture(const engine::Image&, const std::string&) override { return {}; }
  void beginFrame(engine::Color) override {}
  void drawTriangles(const engine::Texture* t, engine::BlendMode blend, std::span<const engine::Vertex> vertices,
                     std::span<const int> indices) override {
    Draw d = named(t, blend);
    d.vertices.assign(vertices.begin(), vertices.end());
    d.indices.assign(indices.begin(), indices.end());
    draws.push_back(std::move(d));
  }
  void drawImageRect(const engine::Texture* t, engine::BlendMode blend, const engine::Rect& rect, bool flipX,
                     bool flipY, engine::Color tint) override {
    Draw d = named(t, blend);
    d.isRect = true;
    d.rect = rect;
    d.flipX = flipX;
    d.flipY = flipY;
    d.tint = tint;
    draws.push_back(std::move(d));
  }
  void endFrame() override {}
  bool readPixels(engine::Image&) override { return false; }
  engine::Ptr<engine::Texture> createRenderTarget(int, int) override { return {}; }
  bool setRenderTarget(engine::Texture*) override { return false; }
  bool readTargetPixels(engine::Texture*, engine::Image&) override { return false; }
  engine::Size outputSize() const override { return {kWidth, kHeight}; }
  std::vector<Draw> draws;

 private:
  static Draw named(const engine::Texture* t, engine::BlendMode blend) {
    Draw d;
    d.blend = blend;
    if (t) {
      d.texture = t->name();
      d.width = t->width();
      d.height = t->height();
    }
    return d;
  }
};

SDL_BlendMode sdlBlend(engine::BlendMode b) {
  switch (b) {
    case engine::BlendMode::None: return SDL_BLENDMODE_NONE;
    case engine::BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case engine::BlendMode::Modulate: return SDL_BLENDMODE_MOD;
    case engine::BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    case engine::BlendMode::Alpha: break;
  }
  return SDL_BLENDMODE_BLEND;
}

// The image file when there is one; a blank of the same size for images made in code.
SDL_Texture* plainTexture(SDL_Renderer* r, const CapturingDevice::Draw& d) {
  SDL_Surface* s = IMG_Load((kAssets + "/" + d.texture).c_str());
  if (!s) {
    s = SDL_CreateRGBSurfaceWithFormat(0, d.width, d.height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  return t;
}

void BM_SpaBusiestFrame_PlainSdl(benchmark::State& state) {
  CapturingDevice capture;
  {
    SpaSession s(engine::createOffscreenWindow);
    prepareBusiestFrame(s);
    engine::DrawContext context(capture, {kWidth, kHeight});
    s.stage->runningScene()->visit(context, engine::Affine::identity(), 255);
  }
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  std::map<std::string, SDL_Texture*> textures;
  for (const auto& d : capture.draws) {
    if (!d.texture.empty() && !textures.count(d.texture)) textures[d.texture] = plainTexture(renderer, d);
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const auto& d : capture.draws) {
      SDL_Texture* t = d.texture.empty() ? nullptr : textures[d.texture];
      if (t) SDL_SetTextureBlendMode(t, sdlBlend(d.blend));
      if (d.isRect && t) {
        SDL_SetTextureColorMod(t, d.tint.r, d.tint.g, d.tint.b);
        SDL_SetTextureAlphaMod(t, d.tint.a);
        const SDL_FRect dst{d.rect.minX(), d.rect.minY(), d.rect.size.width, d.rect.size.height};
        const int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer, t, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
      } else if (!d.isRect) {
        SDL_RenderGeometry(renderer, t, reinterpret_cast<const SDL_Vertex*>(d.vertices.data()),
                           static_cast<int>(d.vertices.size()), d.indices.data(), static_cast<int>(d.indices.size()));
      }
    }
    SDL_RenderPresent(renderer);
  }
  state.counters["draws"] = static_cast<double>(capture.draws.size());
  for (auto& [name, t] : textures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_SpaBusiestFrame_PlainSdl)->Unit(benchmark::kMillisecond);

}  // namespace
