// Particle figures: a frame of ten emitters holding about 500 particles each (simulate and draw
// through the engine) against plain SDL_RenderGeometry drawing the same vertices on the same
// software renderer. The draw-only figure shows what the engine adds to the drawing alone; the
// hidden figure, the same ten emitters hidden, shows that a hidden emitter costs nothing per frame.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Stage.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/DrawContext.h"
#include "engine/scene/Scene.h"

namespace {

// The stage's window, the capturing device's output size and the plain SDL target share this size,
// so the engine and plain figures cover the same pixel area.
constexpr int kWidth = 640;
constexpr int kHeight = 1136;
constexpr int kEmitters = 10;

// An endless spray of 500 one-second particles, textured and added, like the game's bursts.
const char* kSpray = R"(<plist><dict>
  <key>maxParticles</key><real>500</real><key>duration</key><real>-1</real>
  <key>particleLifespan</key><real>1</real><key>particleLifespanVariance</key><real>0.2</real>
  <key>angle</key><real>90</real><key>angleVariance</key><real>180</real>
  <key>speed</key><real>120</real><key>speedVariance</key><real>60</real>
  <key>gravityy</key><real>-80</real><key>sourcePositionVariancex</key><real>30</real>
  <key>startParticleSize</key><real>14</real><key>startParticleSizeVariance</key><real>6</real>
  <key>finishParticleSize</key><real>4</real>
  <key>rotationStart</key><real>0</real><key>rotationEnd</key><real>270</real>
  <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.7</real>
  <key>startColorBlue</key><real>0.9</real><key>startColorAlpha</key><real>1</real>
  <key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>1</real>
  <key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>0</real>
  <key>blendFuncSource</key><real>770</real><key>blendFuncDestination</key><real>1</real>
  <key>textureFileName</key><string>spark.png</string>
</dict></plist>)";

std::string benchAssets() {
  static const std::string dir = [] {
    const auto d = std::filesystem::temp_directory_path() / "makeover-bench-particles";
    std::filesystem::create_directories(d);
    // The unnamed stream is destroyed at the end of the statement, which closes the file, so the
    // plist is complete on disk before an emitter reads it.
    std::ofstream(d / "spray.plist") << kSpray;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    // White leaves the tint to the vertex colours, since the texture is multiplied by them, and
    // the partial alpha keeps blending at work on every texel.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 200));
    IMG_SavePNG(s, (d / "spark.png").string().c_str());
    SDL_FreeSurface(s);
    return d.string();
  }();
  return dir;
}

// A stage with ten emitters, stepped until their pools are in their steady state.
struct ParticleStage {
  ParticleStage() {
    engine::setLogLevel(engine::LogLevel::Error);
    // Set before the first emitter is created, with the same value for each stage, so the
    // benchmarks start from the same seed.
    engine::ParticleEmitter::setDefaultSeed(3);
    engine::StageOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.files = engine::FileLocations(benchAssets(), "/tmp");
    o.windowFactory = engine::createOffscreenWindow;
    o.audioOutputFactory = engine::createSilentAudioOutput;
    stage = std::make_unique<engine::Stage>(std::move(o));
    stage->createWindow("bench");
    scene = engine::Scene::create();
    stage->runScene(scene);
    for (int i = 0; i < kEmitters; ++i) {
      engine::ParticleEmitter* e = engine::ParticleEmitter::create("spray.plist");
      // Two rows of five: emitter 7 lands at x = 64 + 2 * 128 = 320 and y = 300 + 1 * 500 = 800.
      e->setPosition(static_cast<float>(64 + (i % 5) * 128), static_cast<float>(300 + (i / 5) * 500));
      scene->addChild(e);
    }
    // At 60 steps a second this is 1.5 seconds, longer than the longest particle life of 1 + 0.2
    // seconds, so the first particles have already died and been replaced when timing starts.
    for (int i = 0; i < 90; ++i) stage->step();
  }
  std::unique_ptr<engine::Stage> stage;
  // A plain pointer, to be used only while the stage is alive: the plain replay visits the scene
  // before it resets the stage.
  engine::Scene* scene = nullptr;
};

// Keeps the batches the engine hands over, to replay them through plain SDL.
class CapturingDevice : public engine::RenderDevice {
 public:
  engine::Ptr<engine::Texture> loadTexture(const std::string&, const std::string&, std::string&) override { return {}; }
  engine::Ptr<engine::Texture> createTexture(const engine::Image&, const std::string&) override { return {}; }
  void beginFrame(engine::Color) override {}
  void drawTriangles(const engine::Texture*, engine::BlendMode, std::span<const engine::Vertex> vertices,
                     std::span<const int> indices) override {
    // Spans only borrow their memory, so both are copied; that lets the batches outlive the stage
    // that produced them. Texture and blend mode are dropped, and the replay sets its own for
    // every batch.
    batches.push_back({{vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
  }
  void endFrame() override {}
  bool readPixels(engine::Image&) override { return false; }
  engine::Ptr<engine::Texture> createRenderTarget(int, int) override { return {}; }
  bool setRenderTarget(engine::Texture*) override { return false; }
  bool readTargetPixels(engine::Texture*, engine::Image&) override { return false; }
  engine::Size outputSize() const override { return {kWidth, kHeight}; }
  struct Batch {
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
  };
  std::vector<Batch> batches;
};

void BM_TenEmittersOf500(benchmark::State& state) {
  ParticleStage p;
  for (auto _ : state) {
    p.stage->step();
    p.stage->render();
  }
  // Counts nominal particles, 10 * 500 = 5000 an iteration, rather than those alive at the time.
  state.SetItemsProcessed(state.iterations() * kEmitters * 500);
}
BENCHMARK(BM_TenEmittersOf500)->Unit(benchmark::kMillisecond);

void BM_TenEmittersOf500_DrawOnly(benchmark::State& state) {
  ParticleStage p;
  // Without a step the particles stay frozen, so each iteration draws the same picture as the
  // last.
  for (auto _ : state) p.stage->render();
  state.SetItemsProcessed(state.iterations() * kEmitters * 500);
}
BENCHMARK(BM_TenEmittersOf500_DrawOnly)->Unit(benchmark::kMillisecond);

void BM_TenEmittersOf500_Hidden(benchmark::State& state) {
  ParticleStage p;
  // Hidden after the constructor's warm-up, so the emitters enter the loop with filled pools
  // rather than empty ones.
  for (const auto& child : p.scene->children()) child->setVisible(false);
  for (auto _ : state) {
    p.stage->step();
    p.stage->render();
  }
  // Items here are emitters, 10 an iteration, so the item rate can't be compared with the particle
  // rates of the other benchmarks; compare the times.
  state.SetItemsProcessed(state.iterations() * kEmitters);
}
BENCHMARK(BM_TenEmittersOf500_Hidden)->Unit(benchmark::kMillisecond);

// The frame with nothing in it, for the hidden figure to be read against.
void BM_EmptyFrame(benchmark::State& state) {
  ParticleStage p;
  p.scene->removeAllChildren();
  for (auto _ : state) {
    p.stage->step();
    p.stage->render();
  }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

void BM_TenEmittersOf500_PlainGeometry(benchmark::State& state) {
  // The very vertices the engine draws in its steady state, replayed through plain SDL.
  ParticleStage p;
  CapturingDevice capture;
  {
    // The visit sends its triangles to the capturing device instead of the stage's window, and the
    // inner scope ends the context before the batches are read.
    engine::DrawContext context(capture, {kWidth, kHeight});
    p.scene->visit(context, engine::Affine::identity(), 255);
  }
  p.stage.reset();

  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  SDL_Surface* image = IMG_Load((benchAssets() + "/spark.png").c_str());
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, image);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const auto& b : capture.batches) {
      // The cast converts nothing: it relies on engine::Vertex having the size and member order of
      // SDL_Vertex (position, colour, texture coordinates). Changing that layout would garble this
      // replay without a compile error.
      SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(b.vertices.data()),
                         static_cast<int>(b.vertices.size()), b.indices.data(), static_cast<int>(b.indices.size()));
    }
    // SDL may queue draw calls until the present, so it belongs inside the timed loop; otherwise
    // the drawing itself could go unmeasured.
    SDL_RenderPresent(renderer);
  }
  state.SetItemsProcessed(state.iterations() * kEmitters * 500);
  // The texture goes before its renderer, as destroying a renderer also frees its textures, and
  // the target surface goes last because the renderer draws into it.
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(image);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_TenEmittersOf500_PlainGeometry)->Unit(benchmark::kMillisecond);

}  // namespace
