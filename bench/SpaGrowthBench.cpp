// Spa figures over time: the whole scripted playthrough headless (how much faster than real
// time), and the node count and resident memory after an hour with a tool held and moved and
// after 1,000 stage changes, each against the same figures after the first minute.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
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
#include "engine/scene/Scene.h"

namespace {

constexpr float kHeight = 1136;
constexpr int kFramesPerMinute = 3600;

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct HeadlessGame {
  HeadlessGame() {
    engine::setLogLevel(engine::LogLevel::Error);
    engine::ParticleEmitter::setDefaultSeed(1);
    engine::StageOptions o;
    o.files = engine::FileLocations(MAKEOVER_ASSET_DIR, "/tmp");
    o.windowFactory = engine::createNullWindow;
    o.audioOutputFactory = engine::createSilentAudioOutput;
    stage = std::make_unique<engine::Stage>(std::move(o));
    stage->createWindow("bench");
    makeoverInitHook(nullptr);
    engine::Application::instance()->finishLaunching();
  }
  ~HeadlessGame() { releaseGameApp(); }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  engine::Vec2 view(engine::Vec2 p) const { return {p.x, kHeight - p.y}; }
  // Twinkles come and go in waves of their own (and are bounded by the frame); the rest is
  // what could pile up.
  std::size_t nodes() const {
    std::size_t n = 0;
    stage->runningScene()->forEachInDrawOrder(
        [&](engine::Node& node) {
          if (node.name() != "twinkle") ++n;
        },
        false);
    return n;
  }
  std::unique_ptr<engine::Stage> stage;
};

void BM_SpaScriptedPlaythrough(benchmark::State& state) {
  const ScriptParse script = loadScript(MAKEOVER_TEST_DATA_DIR "/scripts/spa_playthrough.script");
  if (!script.error.empty()) {
    state.SkipWithError(script.error.c_str());
    return;
  }
  const std::vector<TimedEvent> events = scheduleScript(script.commands);
  // The spa's part ends where the script dumps what it did; the tap after it opens the make-up
  // station, whose set-up is that station's figure, not this one.
  uint64_t frames = events.empty() ? 0 : events.back().frame + 1;
  for (const TimedEvent& e : events) {
    if (e.command.op == ScriptOp::Dump) {
      frames = e.frame;
      break;
    }
  }
  for (auto _ : state) {
    HeadlessGame game;
    std::size_t next = 0;
    for (uint64_t frame = 0; frame < frames; ++frame) {
      for (; next < events.size() && events[next].frame <= frame; ++next) {
        const ScriptCommand& c = events[next].command;
        if (c.op == ScriptOp::Down) game.stage->touch().began(0, game.view(c.a));
        if (c.op == ScriptOp::Move) game.stage->touch().moved(0, game.view(c.a));
        if (c.op == ScriptOp::Up) game.stage->touch().ended(0, game.view(c.a));
      }
      game.stage->step();
    }
  }
  state.counters["simulated_seconds"] = static_cast<double>(frames) / 60.0;
}
BENCHMARK(BM_SpaScriptedPlaythrough)->Unit(benchmark::kMillisecond);

// One simulated hour with the shower held and circling over the face.
void BM_SpaHourWithAToolHeld(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessGame game;
    SceneManager::OnSpa();
    for (int i = 0; i < 60; ++i) game.stage->step();
    game.stage->touch().began(0, game.view({323, 235}));
    auto run = [&](int frames, int from) {
      for (int i = from; i < from + frames; ++i) {
        const float a = static_cast<float>(i) * 0.05f;
        game.stage->touch().moved(0, game.view({320 + 150 * std::cos(a), 560 + 200 * std::sin(a)}));
        game.stage->step();
      }
    };
    run(kFramesPerMinute, 0);
    state.counters["nodes_minute"] = static_cast<double>(game.nodes());
    state.counters["rss_minute_MB"] = residentMegabytes();
    run(59 * kFramesPerMinute, kFramesPerMinute);
    state.counters["nodes_hour"] = static_cast<double>(game.nodes());
    state.counters["rss_hour_MB"] = residentMegabytes();
    game.stage->touch().ended(0, game.view({320, 560}));
  }
}
BENCHMARK(BM_SpaHourWithAToolHeld)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

// 1,000 stage changes, the arrows tapped forward and back as soon as touch comes back.
void BM_SpaThousandStageChanges(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessGame game;
    SceneManager::OnSpa();
    for (int i = 0; i < 60; ++i) game.stage->step();
    int changes = 0;
    auto page = [&](int count) {
      for (int i = 0; i < count; ++i, ++changes) {
        // Forward through the six stages, then back, and again.
        const bool forward = (changes / 5) % 2 == 0;
        const engine::Vec2 arrow = forward ? engine::Vec2{595, 215} : engine::Vec2{45, 215};
        game.stage->touch().began(0, game.view(arrow));
        game.stage->touch().ended(0, game.view(arrow));
        for (int f = 0; f < 50; ++f) game.stage->step();
      }
    };
    page(72);  // the first minute
    state.counters["nodes_minute"] = static_cast<double>(game.nodes());
    state.counters["rss_minute_MB"] = residentMegabytes();
    page(1000 - 72);
    state.counters["nodes_after_1000"] = static_cast<double>(game.nodes());
    state.counters["rss_after_1000_MB"] = residentMegabytes();
  }
}
BENCHMARK(BM_SpaThousandStageChanges)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

}  // namespace
