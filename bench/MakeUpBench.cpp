// Make-up figures. A child mashing thumbnails (a tap every 4 frames, so bursts pile up): the
// worst frame's step + draw against plain SDL drawing the same frames (the same image copies
// and particle vertices). The scripted make-up session headless against real
// time. And the station's node count and memory after an hour of mashing against those
// after the first minute: nothing may grow while the station stays open.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Script.h"
#include "app/InitHook.h"
#include "app/SceneManager.h"
#include "engine/app/Application.h"
#include "engine/app/Stage.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/DrawContext.h"
#include "engine/scene/Scene.h"
#include "platform/InterfaceJNI.h"
#include "platform/RecordingHost.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;
constexpr uint64_t kTapEvery = 4;
constexpr uint64_t kFramesPerMinute = 60 * 60;
// Long enough for the first bursts to have gone: the mash is in its steady state after it.
constexpr int kWarmUpFrames = 4 * 60;
constexpr int kMeasuredFrames = 4 * 60;
// The eyeball category's five visible slots, in window pixels from the bottom left.
constexpr float kSlotYs[] = {891, 797, 703, 609, 514};
constexpr float kSlotX = 90;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A launched game showing the make-up station, its first page slid in.
class MakeUpStage {
 public:
  // With `open`, the station is shown and its first page has slid in; else the game has
  // just launched.
  explicit MakeUpStage(engine::WindowFactory window, bool open = true) {
    engine::setLogLevel(engine::LogLevel::Error);
    engine::ParticleEmitter::setDefaultSeed(7);
    engine::StageOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.files = engine::FileLocations(MAKEOVER_ASSET_DIR, "/tmp");
    o.windowFactory = std::move(window);
    o.audioOutputFactory = engine::createSilentAudioOutput;
    stage_ = std::make_unique<engine::Stage>(std::move(o));
    stage_->createWindow("bench");
    InterfaceJNI::useHost(std::make_unique<RecordingHost>());
    makeoverInitHook(nullptr);
    engine::Application::instance()->finishLaunching();
    stage_->step();
    if (!open) return;
    SceneManager::OnMakeUp();
    for (int i = 0; i < 60; ++i) stage_->step();
  }
  ~MakeUpStage() {
    releaseGameApp();
    InterfaceJNI::useHost(nullptr);
  }
  MakeUpStage(const MakeUpStage&) = delete;
  MakeUpStage& operator=(const MakeUpStage&) = delete;

  engine::Stage& stage() { return *stage_; }

  // One frame of mashing: every fourth frame a tap on the next slot.
  void mashStep() {
    if (frame_ % kTapEvery == 0) {
      const float y = kSlotYs[(frame_ / kTapEvery) % std::size(kSlotYs)];
      const engine::Vec2 view{kSlotX, static_cast<float>(kHeight) - y};
      stage_->touch().began(0, view);
      stage_->touch().ended(0, view);
    }
    ++frame_;
    stage_->step();
  }

  std::size_t nodeCount() const {
    std::size_t n = 0;
    stage_->runningScene()->forEachInDrawOrder([&n](engine::Node&) { ++n; }, false);
    return n;
  }
  std::size_t burstCount() const {
    std::size_t n = 0;
    stage_->runningScene()->forEachInDrawOrder([&n](engine::Node& node) { n += node.name() == "burst" ? 1u : 0u; },
                                               false);
    return n;
  }

 private:
  std::unique_ptr<engine::Stage> stage_;
  uint64_t frame_ = 0;
};

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_MakeUpMashWorstFrame(benchmark::State& state) {
  MakeUpStage m(engine::createOffscreenWindow);
  for (int i = 0; i < kWarmUpFrames; ++i) {
    m.mashStep();
    m.stage().render();
  }
  std::size_t bursts = 0;
  for (auto _ : state) {
    double worst = 0;
    for (int i = 0; i < kMeasuredFrames; ++i) {
      const Clock::time_point start = Clock::now();
      m.mashStep();
      m.stage().render();
      worst = std::max(worst, secondsSince(start));
      bursts = std::max(bursts, m.burstCount());
    }
    state.SetIterationTime(worst);
  }
  state.counters["bursts_alive"] = static_cast<double>(bursts);
}
BENCHMARK(BM_MakeUpMashWorstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the engine hands its device in one frame, kept to be replayed through plain SDL.
struct CapturedFrame {
  struct Copy {
    std::string texture;
    engine::BlendMode blend;
    engine::Rect rect;
    bool flipX, flipY;
    engine::Color tint;
  };
  struct Batch {
    std::string texture;
    engine::Size textureSize;
    engine::BlendMode blend;
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
  };

  std::size_t weight() const {
    std::size_t n = copies.size() * 4;
    for (const Batch& b : batches) n += b.vertices.size();
    return n;
  }

  std::vector<Copy> copies;
  std::vector<Batch> batches;
};

class CapturingDevice : public engine::RenderDevice {
 public:
  engine::Ptr<engine::Texture> loadTexture(const std::string&, const std::string&, std::string&) override { return {}; }
  engine::Ptr<engine::Texture> createTexture(const engine::Image&, const std::string&) override { return {}; }
  void beginFrame(engine::Color) override {}
  void drawTriangles(const engine::Texture* texture, engine::BlendMode blend, std::span<const engine::Vertex> vertices,
                     std::span<const int> indices) override {
    frame.batches.push_back({texture ? texture->name() : "",
                             texture ? texture->size() : engine::Size{},
                             blend,
                             {vertices.begin(), vertices.end()},
                             {indices.begin(), indices.end()}});
  }
  void drawImageRect(const engine::Texture* texture, engine::BlendMode blend, const engine::Rect& rect, bool flipX,
                     bool flipY, engine::Color tint) override {
    frame.copies.push_back({texture ? texture->name() : "", blend, rect, flipX, flipY, tint});
  }
  void endFrame() override {}
  bool readPixels(engine::Image&) override { return false; }
  engine::Ptr<engine::Texture> createRenderTarget(int, int) override { return {}; }
  bool setRenderTarget(engine::Texture*) override { return false; }
  bool readTargetPixels(engine::Texture*, engine::Image&) override { return false; }
  engine::Size outputSize() const override { return {kWidth, kHeight}; }

  CapturedFrame frame;
};

SDL_BlendMode sdlBlend(engine::BlendMode mode) {
  switch (mode) {
    case engine::BlendMode::None: return SDL_BLENDMODE_NONE;
    case engine::BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
    case engine::BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case engine::BlendMode::Modulate: return SDL_BLENDMODE_MOD;
    case engine::BlendMode::Multiply: return SDL_BLENDMODE_MUL;
  }
  return SDL_BLENDMODE_BLEND;
}

// The frame's images loaded as a bare SDL program would; an image made in code (a particle
// file's embedded picture) is stood in for by a plain one of its size.
class PlainTextures {
 public:
  explicit PlainTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~PlainTextures() {
    for (auto& [name, texture] : textures_) SDL_DestroyTexture(texture);
  }
  PlainTextures(const PlainTextures&) = delete;
  PlainTextures& operator=(const PlainTextures&) = delete;

  SDL_Texture* get(const std::string& name, engine::Size size) {
    auto found = textures_.find(name);
    if (found != textures_.end()) return found->second;
    SDL_Surface* surface = IMG_Load((std::string(MAKEOVER_ASSET_DIR) + "/" + name).c_str());
    if (!surface) {
      const int w = std::max(1, static_cast<int>(size.width)), h = std::max(1, static_cast<int>(size.height));
      surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 200));
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    return textures_[name] = texture;
  }

 private:
  SDL_Renderer* renderer_;
  std::map<std::string, SDL_Texture*> textures_;
};

// A plain program that knows its background is opaque and covers the window does not clear
// under it either, as the engine does not.
bool coversWindowOpaquely(const CapturedFrame& frame) {
  if (frame.copies.empty()) return false;
  const CapturedFrame::Copy& first = frame.copies.front();
  return first.blend == engine::BlendMode::None && first.rect.minX() <= 0 && first.rect.minY() <= 0 &&
         first.rect.maxX() >= kWidth && first.rect.maxY() >= kHeight;
}

void drawPlain(SDL_Renderer* renderer, const CapturedFrame& frame, PlainTextures& textures) {
  if (!coversWindowOpaquely(frame)) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  // The engine interleaves copies and batches in draw order; the sum of the work is the same.
  for (const CapturedFrame::Copy& c : frame.copies) {
    SDL_Texture* t = textures.get(c.texture, c.rect.size);
    SDL_SetTextureBlendMode(t, sdlBlend(c.blend));
    SDL_SetTextureAlphaMod(t, c.tint.a);
    const SDL_FRect dst{c.rect.origin.x, c.rect.origin.y, c.rect.size.width, c.rect.size.height};
    if (c.flipX || c.flipY) {
      const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
      SDL_RenderCopyExF(renderer, t, nullptr, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else {
      SDL_RenderCopyF(renderer, t, nullptr, &dst);
    }
    SDL_SetTextureAlphaMod(t, 255);
  }
  for (const CapturedFrame::Batch& b : frame.batches) {
    SDL_Texture* t = textures.get(b.texture, b.textureSize);
    SDL_SetTextureBlendMode(t, sdlBlend(b.blend));
    SDL_RenderGeometry(renderer, t, reinterpret_cast<const SDL_Vertex*>(b.vertices.data()),
                       static_cast<int>(b.vertices.size()), b.indices.data(), static_cast<int>(b.indices.size()));
  }
  SDL_RenderPresent(renderer);
}

void BM_MakeUpMashWorstFrame_PlainSdl(benchmark::State& state) {
  // The measured frames of the same mash, as the engine handed them to its device. Recorded
  // over a drawing window, whose textures know their pixels: the opaque backgrounds arrive
  // unblended, as they do in the timed engine frames (a window that draws nothing cannot tell).
  std::vector<CapturedFrame> frames;
  {
    MakeUpStage m(engine::createOffscreenWindow);
    for (int i = 0; i < kWarmUpFrames + kMeasuredFrames; ++i) {
      m.mashStep();
      if (i < kWarmUpFrames) continue;
      CapturingDevice device;
      {
        engine::DrawContext context(device, {kWidth, kHeight});
        m.stage().runningScene()->visit(context, engine::Affine::identity(), 255);
      }
      frames.push_back(std::move(device.frame));
    }
  }
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  {
    PlainTextures textures(renderer);
    for (const CapturedFrame& f : frames) drawPlain(renderer, f, textures);  // every image loaded before timing
    for (auto _ : state) {
      double worst = 0;
      for (const CapturedFrame& f : frames) {
        const Clock::time_point start = Clock::now();
        drawPlain(renderer, f, textures);
        worst = std::max(worst, secondsSince(start));
      }
      state.SetIterationTime(worst);
    }
  }
  std::size_t heaviest = 0;
  for (const CapturedFrame& f : frames) heaviest = std::max(heaviest, f.weight());
  state.counters["heaviest_frame_vertices"] = static_cast<double>(heaviest);
  std::size_t unblended = 0;
  for (const CapturedFrame::Copy& c : frames.front().copies) unblended += c.blend == engine::BlendMode::None;
  state.counters["opaque_copies_a_frame"] = static_cast<double>(unblended);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_MakeUpMashWorstFrame_PlainSdl)->UseManualTime()->Unit(benchmark::kMillisecond);

// The make-up part of the player's scripted session (every category, every item once),
// logic only, as a headless run plays it: from the switch to the station to the script's
// end. The launch and the screens before it are left out; they are the front screens' figure.
struct MakeUpSession {
  std::vector<TimedEvent> events;  // frames counted from the switch to the make-up
  uint64_t frames = 0;
};

MakeUpSession makeUpSession() {
  const ScriptParse parsed = loadScript(MAKEOVER_SOURCE_DIR "/tests/data/scripts/makeup-session.script");
  const std::vector<TimedEvent> all = scheduleScript(parsed.commands);
  // The press on the spa's next button (585, 1075) is the switch.
  const engine::Vec2 next{585, 1075};
  auto it = std::find_if(all.begin(), all.end(),
                         [&](const TimedEvent& e) { return e.command.op == ScriptOp::Down && e.command.a == next; });
  MakeUpSession session;
  if (it == all.end()) return session;
  const uint64_t switchFrame = it->frame;
  for (++it; it != all.end(); ++it) {
    if (it->command.op != ScriptOp::Down && it->command.op != ScriptOp::Up) continue;
    if (it->command.op == ScriptOp::Up && it->command.a == next) continue;
    session.events.push_back({it->frame - switchFrame, it->command});
    session.frames = it->frame - switchFrame + 1;
  }
  return session;
}

void BM_MakeUpScriptedSession(benchmark::State& state) {
  const MakeUpSession session = makeUpSession();
  std::string scene;
  uint64_t images = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto m = std::make_unique<MakeUpStage>(engine::createNullWindow, false);
    state.ResumeTiming();
    SceneManager::OnMakeUp();
    std::size_t next = 0;
    for (uint64_t tick = 0; tick < session.frames; ++tick) {
      for (; next < session.events.size() && session.events[next].frame <= tick; ++next) {
        const ScriptCommand& c = session.events[next].command;
        const engine::Vec2 view{c.a.x, static_cast<float>(kHeight) - c.a.y};
        if (c.op == ScriptOp::Down) m->stage().touch().began(0, view);
        if (c.op == ScriptOp::Up) m->stage().touch().ended(0, view);
      }
      m->stage().step();
    }
    state.PauseTiming();
    scene = m->stage().runningScene()->children().front()->className();
    images = m->stage().renderDevice().stats().texturesDecoded;
    m.reset();
    state.ResumeTiming();
  }
  state.counters["simulated_seconds"] = static_cast<double>(session.frames) / 60.0;
  state.counters["ends_on_makeup"] = scene == "MakeUp" ? 1 : 0;
  state.counters["images_decoded"] = static_cast<double>(images);
}
BENCHMARK(BM_MakeUpScriptedSession)->Unit(benchmark::kMillisecond);

// An hour of mashing, logic only (the drawing holds no state that grows): nodes, running
// actions, timers and resident memory after the first minute and after the hour.
void BM_MakeUpMashHour(benchmark::State& state) {
  for (auto _ : state) {
    MakeUpStage m(engine::createNullWindow);
    for (uint64_t f = 0; f < kFramesPerMinute; ++f) m.mashStep();
    const double nodesMinute = static_cast<double>(m.nodeCount());
    const double actionsMinute = static_cast<double>(m.stage().actions().size());
    const double rssMinute = residentMegabytes();
    for (uint64_t f = kFramesPerMinute; f < 60 * kFramesPerMinute; ++f) m.mashStep();
    state.counters["nodes_after_minute"] = nodesMinute;
    state.counters["nodes_after_hour"] = static_cast<double>(m.nodeCount());
    state.counters["actions_after_minute"] = actionsMinute;
    state.counters["actions_after_hour"] = static_cast<double>(m.stage().actions().size());
    state.counters["rss_after_minute_MB"] = rssMinute;
    state.counters["rss_after_hour_MB"] = residentMegabytes();
  }
}
BENCHMARK(BM_MakeUpMashHour)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace
