#include "Player.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "FrameTimes.h"
#include "PlayerHost.h"
#include "QuietSoundLibrary.h"
#include "ScriptRunner.h"
#include "StateDump.h"
#include "app/InitHook.h"
#include "engine/app/Application.h"
#include "engine/app/ScreenLoop.h"
#include "engine/app/Stage.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleEmitter.h"
#include "platform/InterfaceJNI.h"

namespace {

// Headless runs with no script or frame limit stop after this long.
constexpr uint64_t kDefaultHeadlessFrames = 600;

engine::StageOptions stageOptions(const PlayerOptions& o) {
  engine::StageOptions s;
  s.width = o.width;
  s.height = o.height;
  s.files = engine::FileLocations(o.assetDir, o.dataDir);
  if (o.headless) {
    // Pixels in memory: a shot and the game's own snapshot need them. Frames are still only
    // simulated; a picture is drawn only when one of those asks for it.
    s.windowFactory = engine::createOffscreenWindow;
    s.audioOutputFactory = engine::createSilentAudioOutput;
  } else {
    s.windowFactory = engine::createScreenWindow;
    // On screen a frame never waits for a snapshot's file; headless runs repeat frame for frame.
    s.saveDelivery = engine::SaveDelivery::WhenWritten;
    quietSoundLibraryNoise();
  }
  return s;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

int runHeadless(engine::Stage& stage, ScriptRunner& runner, const PlayerOptions& o, bool hasScript, FrameTimes* times) {
  const uint64_t limit = o.frames ? *o.frames : (hasScript ? UINT64_MAX : kDefaultHeadlessFrames);
  while (runner.ticks() < limit) {
    // Measured, never consulted: game time is the step count alone.
    const auto start = std::chrono::steady_clock::now();
    const double toolBefore = runner.toolMilliseconds();
    if (!runner.tick()) break;
    if (hasScript && runner.finished() && !o.frames) break;
    stage.step();  // does nothing while the game is in the background
    const double stepMs = millisecondsSince(start) - (runner.toolMilliseconds() - toolBefore);
    if (times)
      times->add(stage.frame(), runningScreenName(stage), stepMs, 0.0, 0.0, stage.renderDevice().decodedAheadBytes());
  }
  return runner.failed() ? 1 : 0;
}

int runWindowed(engine::Stage& stage, ScriptRunner& runner, const PlayerOptions& o, FrameTimes* times) {
  bool quit = false;
  engine::LoopHooks hooks;
  double toolCounted = 0.0;
  if (times) {
    hooks.afterFrame = [&](const engine::FrameTiming& t) {
      const double tool = runner.toolMilliseconds() - toolCounted;
      toolCounted = runner.toolMilliseconds();
      times->add(stage.frame(), runningScreenName(stage), std::max(t.stepMs - tool, 0.0), t.drawMs, t.presentMs,
                 stage.renderDevice().decodedAheadBytes());
    };
  }
  hooks.beforeStep = [&] {
    if (!runner.tick()) quit = true;
  };
  hooks.shouldQuit = [&] { return quit || (o.frames && runner.ticks() >= *o.frames); };
  engine::runScreenLoop(stage, hooks);
  return runner.failed() ? 1 : 0;
}

int playOnStage(const PlayerOptions& options, const std::vector<ScriptCommand>& script) {
  std::unique_ptr<FrameTimes> times;
  if (!options.frameTimesFile.empty()) {
    times = std::make_unique<FrameTimes>(options.frameTimesFile);
    if (!times->ok()) {
      engine::logError("player", "cannot write the frame times '" + options.frameTimesFile + "'");
      return 1;
    }
  }
  engine::Stage stage(stageOptions(options));
  if (!stage.createWindow("Makeover")) {
    engine::logError("player", "no display: cannot open a window; run with --headless to play without one");
    return 1;
  }
  // Particles are the only randomness; a seed makes a scripted run repeat exactly.
  engine::ParticleEmitter::setDefaultSeed(options.seed);
  auto host = std::make_unique<PlayerHost>();
  PlayerHost* hostView = host.get();
  InterfaceJNI::useHost(std::move(host));

  makeoverInitHook(nullptr);
  int code = 1;
  if (engine::Application::instance() && engine::Application::instance()->finishLaunching()) {
    ScriptRunner runner(stage, *hostView, script);
    code = options.headless ? runHeadless(stage, runner, options, !script.empty(), times.get())
                            : runWindowed(stage, runner, options, times.get());
    if (times && !times->finish()) code = 1;
    // A picture asked for just before quitting is still written and handed to the host, while
    // the game that asked for it is alive.
    stage.finishPendingSaves();
  } else {
    engine::logError("player", "the game did not launch");
  }
  releaseGameApp();
  InterfaceJNI::useHost(nullptr);
  return code;
}

}  // namespace

int runPlayer(const PlayerOptions& options, const std::vector<ScriptCommand>& script) {
  const int code = playOnStage(options, script);
  engine::shutdownPlatform();
  return code;
}
