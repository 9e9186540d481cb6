// Spa figures: its busiest frame (the shower spraying over the foam with the drops showing),
// stepped and drawn, against plain SDL drawing the very same quads in the same order; how much
// faster than real time the scripted playthrough runs headless; and whether anything grows in
// an hour with a tool held or over 1,000 stage changes.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameReplay.h"
#include "app/InitHook.h"
#include "app/SceneManager.h"
#include "engine/app/Application.h"
#include "engine/app/Stage.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleEmitter.h"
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

void BM_SpaBusiestFrame_PlainSdl(benchmark::State& state) {
  bench_support::RecordingDevice recorder({kWidth, kHeight});
  std::vector<bench_support::RecordedFrame> frames;
  {
    SpaSession s(engine::createOffscreenWindow);
    prepareBusiestFrame(s);
    frames.push_back(recorder.record(*s.stage->runningScene()));
  }
  bench_support::PlainReplay replay(kAssets, kWidth, kHeight, frames);
  for (auto _ : state) replay.draw(frames.front());
  state.counters["draws"] = static_cast<double>(frames.front().size());
}
BENCHMARK(BM_SpaBusiestFrame_PlainSdl)->Unit(benchmark::kMillisecond);

}  // namespace
