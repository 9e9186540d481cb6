#include "Player.h"

#include <fstream>
#include <memory>

#include "StateDump.h"
#include "app/InitHook.h"
#include "engine/app/Application.h"
#include "engine/app/ScreenLoop.h"
#include "engine/app/Stage.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Screenshot.h"
#include "platform/DesktopHost.h"
#include "platform/InterfaceJNI.h"
#include "platform/RecordingHost.h"

namespace {

// Headless runs with no script or frame limit stop after this long.
constexpr uint64_t kDefaultHeadlessFrames = 600;

// Logs each host call like the desktop host and keeps it for dumps.
class PlayerHost : public HostBridge {
 public:
  void call(std::string_view method) override {
    log_.call(method);
    record_.call(method);
  }
  const RecordingHost& record() const { return record_; }

 private:
  DesktopHost log_;
  RecordingHost record_;
};

bool scriptTakesShots(const std::vector<ScriptCommand>& script) {
  for (const ScriptCommand& c : script) {
    if (c.op == ScriptOp::Shot) return true;
  }
  return false;
}

engine::StageOptions stageOptions(const PlayerOptions& o, bool needsPixels) {
  engine::StageOptions s;
  s.width = o.width;
  s.height = o.height;
  s.files = engine::FileLocations(o.assetDir.empty() ? engine::FileLocations::defaultAssetDir() : o.assetDir,
                                  o.dataDir.empty() ? engine::FileLocations::defaultWritableDir() : o.dataDir);
  if (o.headless) {
    // Logic-only frames need no pixels; a picture is drawn only when a shot asks for one.
    s.windowFactory = needsPixels ? engine::createOffscreenWindow : engine::createNullWindow;
    s.audioOutputFactory = engine::createSilentAudioOutput;
  } else {
    s.windowFactory = engine::createScreenWindow;
  }
  return s;
}

class ScriptRunner {
 public:
  ScriptRunner(engine::Stage& stage, const PlayerHost& host, const std::vector<ScriptCommand>& script)
      : stage_(stage), host_(host), events_(scheduleScript(script)) {}

  // Runs every event due by now, then lets one tick of script time pass. Script time runs
  // on even while the game is in the background (its frame loop stopped), so a script can
  // wait there and come back. False once the script asked to quit.
  bool tick() {
    while (next_ < events_.size() && events_[next_].frame <= ticks_) {
      if (!run(events_[next_].command)) return false;
      ++next_;
    }
    ++ticks_;
    return true;
  }
  uint64_t ticks() const { return ticks_; }
  bool finished() const { return next_ >= events_.size(); }
  bool failed() const { return failed_; }

 private:
  // Script points are window pixels from the bottom left; the engine takes view points.
  engine::Vec2 view(engine::Vec2 p) const { return {p.x, stage_.windowSizeInPixels().height - p.y}; }

  bool run(const ScriptCommand& c) {
    switch (c.op) {
      case ScriptOp::Down: stage_.touch().began(0, view(c.a)); break;
      case ScriptOp::Move: stage_.touch().moved(0, view(c.a)); break;
      case ScriptOp::Up: stage_.touch().ended(0, view(c.a)); break;
      case ScriptOp::Background: stage_.enterBackground(); break;
      case ScriptOp::Foreground: stage_.enterForeground(); break;
      case ScriptOp::Shot:
        if (!engine::saveScreenshot(stage_, c.file)) failed_ = true;
        break;
      case ScriptOp::Dump: writeDump(c.file); break;
      case ScriptOp::Quit: return false;
      default: break;
    }
    return true;
  }

  void writeDump(const std::string& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << dumpGameState(stage_, &host_.record()).dump(2) << "\n";
    if (!out) {
      engine::logError("player", "cannot write the dump '" + file + "'");
      failed_ = true;
    }
  }

  engine::Stage& stage_;
  const PlayerHost& host_;
  std::vector<TimedEvent> events_;
  std::size_t next_ = 0;
  uint64_t ticks_ = 0;
  bool failed_ = false;
};

int runHeadless(engine::Stage& stage, ScriptRunner& runner, const PlayerOptions& o, bool hasScript) {
  const uint64_t limit = o.frames ? *o.frames : (hasScript ? UINT64_MAX : kDefaultHeadlessFrames);
  while (runner.ticks() < limit) {
    if (!runner.tick()) break;
    if (hasScript && runner.finished() && !o.frames) break;
    stage.step();  // does nothing while the game is in the background
  }
  return runner.failed() ? 1 : 0;
}

int runWindowed(engine::Stage& stage, ScriptRunner& runner, const PlayerOptions& o) {
  bool quit = false;
  engine::LoopHooks hooks;
  hooks.beforeStep = [&] {
    if (!runner.tick()) quit = true;
  };
  hooks.shouldQuit = [&] { return quit || (o.frames && runner.ticks() >= *o.frames); };
  engine::runScreenLoop(stage, hooks);
  return runner.failed() ? 1 : 0;
}

}  // namespace

namespace {

int playOnStage(const PlayerOptions& options, const std::vector<ScriptCommand>& script) {
  engine::Stage stage(stageOptions(options, !options.headless || scriptTakesShots(script)));
  if (!stage.createWindow("Makeover")) {
    engine::logError("player", "cannot open a window (no display?); run with --headless to play without one");
    return 2;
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
    code = options.headless ? runHeadless(stage, runner, options, !script.empty())
                            : runWindowed(stage, runner, options);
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
