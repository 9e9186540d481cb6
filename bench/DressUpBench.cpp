// Dress-up figures: a jewel's 0.5 s flight onto her while a dress's three bursts are still
// alive, stepped and drawn, against plain SDL drawing the very same quads in the same order;
// the frame of a download tap against a plain frame of the wardrobe; and how much faster than real time the whole game
// plays headless by its script through the player, splash to saved picture.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FrameReplay.h"
#include "Player.h"
#include "Script.h"
#include "app/InitHook.h"
#include "app/SceneManager.h"
#include "engine/app/Application.h"
#include "engine/app/Stage.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "platform/InterfaceJNI.h"

namespace {

const std::string kAssets = MAKEOVER_ASSET_DIR;
constexpr int kWidth = 640;
constexpr int kHeight = 1136;
constexpr int kFlightFrames = 30;

// A launched game showing the wardrobe on a window that draws into memory.
struct Wardrobe {
  explicit Wardrobe(engine::SaveDelivery delivery = engine::SaveDelivery::NextStep) {
    engine::setLogLevel(engine::LogLevel::Error);
    engine::ParticleEmitter::setDefaultSeed(1);
    engine::StageOptions o;
    o.files = engine::FileLocations(kAssets, "/tmp");
    o.windowFactory = engine::createOffscreenWindow;
    o.audioOutputFactory = engine::createSilentAudioOutput;
    o.saveDelivery = delivery;
    stage = std::make_unique<engine::Stage>(std::move(o));
    stage->createWindow("bench");
    makeoverInitHook(nullptr);
    engine::Application::instance()->finishLaunching();
    SceneManager::OnDressUP();
    steps(40);
  }
  ~Wardrobe() {
    releaseGameApp();
    InterfaceJNI::useHost(nullptr);
  }
  Wardrobe(const Wardrobe&) = delete;
  Wardrobe& operator=(const Wardrobe&) = delete;

  void steps(int n) {
    for (int i = 0; i < n; ++i) stage->step();
  }
  void tap(engine::Vec2 p) {
    const engine::Vec2 view{p.x, static_cast<float>(kHeight) - p.y};
    stage->touch().began(0, view);
    stage->touch().ended(0, view);
  }
  // Saree 2 bursts three times down her figure; the necklaces' trio slides in; necklace 2
  // leaves its thumbnail while the three bursts still sparkle.
  void startFlight() {
    tap({559, 674});
    steps(37);
    tap({595, 65});
    steps(50);
    tap({559, 678});
  }

  std::unique_ptr<engine::Stage> stage;
};

void BM_DressUpJewelleryFlight(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto wardrobe = std::make_unique<Wardrobe>();
    wardrobe->startFlight();
    // A window has drawn every frame before this one, so its pictures are decoded by now; off
    // screen they are decoded on first draw, which belongs to the set-up, not to the flight.
    wardrobe->stage->render();
    state.ResumeTiming();
    for (int i = 0; i < kFlightFrames; ++i) {
      wardrobe->stage->step();
      wardrobe->stage->render();
    }
    state.PauseTiming();
    wardrobe.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = kFlightFrames;
}
BENCHMARK(BM_DressUpJewelleryFlight)->Unit(benchmark::kMillisecond);

void BM_DressUpJewelleryFlight_PlainSdl(benchmark::State& state) {
  std::vector<bench_support::RecordedFrame> frames;
  std::size_t bursts = 0;
  {
    Wardrobe wardrobe;
    wardrobe.startFlight();
    bench_support::RecordingDevice recorder({kWidth, kHeight});
    for (int i = 0; i < kFlightFrames; ++i) {
      wardrobe.stage->step();
      frames.push_back(recorder.record(*wardrobe.stage->runningScene()));
    }
    wardrobe.stage->runningScene()->forEachInDrawOrder([&](engine::Node& n) { bursts += n.name() == "burst"; }, false);
  }
  bench_support::PlainReplay plain(kAssets, kWidth, kHeight, frames);
  for (auto _ : state) {
    for (const bench_support::RecordedFrame& frame : frames) plain.draw(frame);
  }
  state.counters["bursts"] = static_cast<double>(bursts);
  state.counters["draws"] = static_cast<double>(frames.back().size());
}
BENCHMARK(BM_DressUpJewelleryFlight_PlainSdl)->Unit(benchmark::kMillisecond);

// A download tap's frame (capture, controls hidden and shown, the save handed off) and a plain
// frame of the same screen, each after the menu the last snapshot opened or folded has settled.
// As in a window, the frame loop never waits for the file. Between taps the last file is
// finished untimed: 100 frames are 1.7 s of a player's time, far longer than a save takes, but
// stepped flat out they are not, and the saver would refuse taps and log a line for each.
void downloadFrames(benchmark::State& state, bool download) {
  Wardrobe wardrobe(engine::SaveDelivery::WhenWritten);
  for (auto _ : state) {
    state.PauseTiming();
    wardrobe.stage->finishPendingSaves();
    wardrobe.steps(100);
    state.ResumeTiming();
    if (download) wardrobe.tap({55, 955});
    wardrobe.stage->step();
    wardrobe.stage->render();
  }
  wardrobe.stage->finishPendingSaves();
}
void BM_DressUpDownloadTapFrame(benchmark::State& state) { downloadFrames(state, true); }
BENCHMARK(BM_DressUpDownloadTapFrame)->Unit(benchmark::kMillisecond);
void BM_DressUpPlainFrame(benchmark::State& state) { downloadFrames(state, false); }
BENCHMARK(BM_DressUpPlainFrame)->Unit(benchmark::kMillisecond);

// The player's own headless run of the whole-game script, its shot and dumps in a scratch folder.
void BM_DressUpWholeGameScript(benchmark::State& state) {
  engine::setLogLevel(engine::LogLevel::Error);
  ScriptParse script = loadScript(MAKEOVER_TEST_DATA_DIR "/scripts/whole-game.script");
  if (!script.error.empty()) {
    state.SkipWithError(script.error.c_str());
    return;
  }
  const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "makeover-bench-whole-game";
  std::filesystem::create_directories(scratch / "data");
  for (ScriptCommand& c : script.commands) {
    if (c.op == ScriptOp::Shot || c.op == ScriptOp::Dump) c.file = (scratch / c.file).string();
  }
  PlayerOptions options;
  options.headless = true;
  options.assetDir = kAssets;
  options.dataDir = (scratch / "data").string();
  options.seed = 7;
  uint64_t frames = 0;
  for (const TimedEvent& e : scheduleScript(script.commands)) frames = e.frame + 1;
  for (auto _ : state) {
    if (runPlayer(options, script.commands) != 0) state.SkipWithError("the player failed");
  }
  std::filesystem::remove_all(scratch);
  state.counters["simulated_seconds"] = static_cast<double>(frames) / 60.0;
}
BENCHMARK(BM_DressUpWholeGameScript)->Unit(benchmark::kMillisecond);

}  // namespace
