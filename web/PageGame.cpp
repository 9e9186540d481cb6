#include "PageGame.h"

#include <SDL.h>
#include <emscripten.h>

#include "PageBridge.h"
#include "StateDump.h"
#include "app/InitHook.h"
#include "engine/app/Application.h"
#include "engine/app/ScreenLoop.h"
#include "engine/core/Log.h"
#include "engine/files/RegularFile.h"
#include "engine/particles/ParticleEmitter.h"
#include "platform/InterfaceJNI.h"

namespace {

// Script mode gives the browser its frame back after this much work, so the page stays alive
// (and its loading bar moves) while a long script runs.
constexpr double kScriptSliceMs = 12.0;
constexpr std::size_t kMaxScriptFileBytes = 256u * 1024 * 1024;

double wallSeconds() { return emscripten_get_now() / 1000.0; }

PageMode modeOf(const std::vector<ScriptCommand>& script, bool realTime) {
  if (script.empty()) return PageMode::Play;
  return realTime ? PageMode::RealTimeScript : PageMode::Script;
}

engine::StageOptions stageOptions(const PlayerOptions& o, PageMode mode) {
  engine::StageOptions s;
  s.width = o.width;
  s.height = o.height;
  s.files = engine::FileLocations(o.assetDir, o.dataDir);
  s.windowFactory = engine::createCanvasWindow;
  if (mode == PageMode::Script) {
    // As the desktop player headless: no sound device, and a picture's completion on the
    // next step, so a run repeats frame for frame.
    s.audioOutputFactory = engine::createSilentAudioOutput;
  } else {
    // No thread to open the device on; the browser keeps it silent until the first touch.
    s.audioOutputFactory = engine::createDeviceAudioOutput;
    s.saveDelivery = engine::SaveDelivery::WhenWritten;
  }
  return s;
}

// A dump or shot the script asked for; a file that could not be written was already reported.
std::string fileText(const std::string& path) {
  std::string text, problem;
  engine::readRegularFile(path, kMaxScriptFileBytes, text, problem);
  return text;
}

}  // namespace

PageGame::PageGame(const PlayerOptions& options, std::vector<ScriptCommand> script, bool realTime)
    : options_(options),
      script_(std::move(script)),
      mode_(modeOf(script_, realTime)),
      stage_(stageOptions(options_, mode_)) {}

PageGame::~PageGame() {
  runner_.reset();
  releaseGameApp();
  InterfaceJNI::useHost(nullptr);
}

bool PageGame::launch() {
  if (!stage_.createWindow("Makeover")) {
    engine::logError("page", "no WebGL canvas: the game cannot be drawn");
    return false;
  }
  engine::ParticleEmitter::setDefaultSeed(options_.seed);
  // A screen is built only once the page has its files; while they come, the game stands
  // still on the screen it leaves (outside its clock, so a script's run is unchanged).
  stage_.setSwitchGate(page::screenFilesReady);
  auto host = std::make_unique<PageHost>(options_.dataDir, mode_ == PageMode::Script);
  host_ = host.get();
  InterfaceJNI::useHost(std::move(host));
  makeoverInitHook(nullptr);
  if (!engine::Application::instance() || !engine::Application::instance()->finishLaunching()) {
    engine::logError("page", "the game did not launch");
    return false;
  }
  if (scripted()) runner_ = std::make_unique<ScriptRunner>(stage_, *host_, script_);
  lastSeconds_ = wallSeconds();
  return true;
}

std::string PageGame::stateJson() { return dumpGameState(stage_, host_ ? &host_->record() : nullptr).dump(); }

bool PageGame::frame() {
  if (over_) return false;
  const bool going = mode_ == PageMode::Script ? scriptFrame() : playFrame();
  if (!firstFrameShown_) {
    firstFrameShown_ = true;
    page::firstFrameShown();
  }
  return going;
}

bool PageGame::playFrame() {
  engine::pumpPlatformEvents(stage_);
  const double now = wallSeconds();
  const double interval = stage_.frameInterval() > 0 ? stage_.frameInterval() : engine::FrameClock::kStep;
  const int due = budget_.take(now - lastSeconds_, interval);
  lastSeconds_ = now;
  for (int i = 0; i < due; ++i) {
    if (runner_ && (!runner_->tick() || runner_->finished())) {
      finishScript();
      return false;
    }
    stage_.step();
  }
  if (!stage_.inBackground()) stage_.render();
  return true;
}

bool PageGame::scriptFrame() {
  // The page's own input and visibility play no part: the script is the player.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  const double until = emscripten_get_now() + kScriptSliceMs;
  while (emscripten_get_now() < until) {
    // The desktop player's headless loop, step for step.
    if (!runner_->tick() || runner_->finished()) {
      finishScript();
      return false;
    }
    stage_.step();
  }
  stage_.render();
  return true;
}

void PageGame::finishScript() {
  over_ = true;
  stage_.finishPendingSaves();
  for (const ScriptCommand& c : script_) {
    if (c.op == ScriptOp::Dump) page::offerDump(c.file, fileText(c.file));
    if (c.op == ScriptOp::Shot) page::offerShot(c.file, fileText(c.file));
  }
  page::scriptDone(runner_->failed());
}
