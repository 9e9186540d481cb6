#include "engine/app/Stage.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "backend/SdlHints.h"
#include "core/ReturnFreedMemory.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleCache.h"
#include "engine/render/DrawContext.h"
#include "engine/render/PictureSaver.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"

namespace engine {
namespace {
// The Stage made last; an older one being destroyed leaves it alone.
Stage* gCurrent = nullptr;
}  // namespace

Stage::Stage(StageOptions options) : options_(std::move(options)) {
  // Nodes, timers and sounds of the first would be served by the second: refuse before
  // anything is taken over. Thrown, as a constructor cannot hand back "no".
  if (gCurrent) {
    logError("engine", "a second Stage was asked for while one runs; refused");
    throw std::logic_error("a Stage is already running");
  }
  gCurrent = this;
  setSdlHintsOnce();  // before the window and the sound-opening thread exist
  keepLargeBlocksReturnable();
  if (!isValidWindowSize(options_.width, options_.height)) {
    logError("engine", "window size " + std::to_string(options_.width) + "x" + std::to_string(options_.height) +
                           " refused; using 640x1136");
    options_.width = 640;
    options_.height = 1136;
  }
  if (!options_.windowFactory) options_.windowFactory = createNullWindow;
  beginLaunchNaming();
}

Stage::~Stage() {
  frameFromCapture_.reset();
  pictures_.reset();  // finishes the files; their completions would reach a game being torn down
  pendingSwitch_ = nullptr;
  touch_.deliverTo(nullptr);
  if (running_) {
    running_->onExit();
    running_->cleanup();
  }
  running_.reset();
  actions_.clear();
  timers_.clear();
  updaters_.clear();
  OrphanPool::drain();
  audio_.reset();
  settings_.reset();
  particles_.reset();
  textures_.reset();
  window_.reset();
  fallbackWindow_.reset();
  if (gCurrent == this) gCurrent = nullptr;
  retire();  // nodes still held elsewhere now see no services, before the members go
}

Stage* Stage::current() { return gCurrent; }

bool Stage::createWindow(const std::string& title) {
  if (window_) return true;
  WindowRequest request;
  request.title = title;
  request.width = options_.width;
  request.height = options_.height;
  if (Application* app = Application::instance()) request.attributes = app->contextAttributes();
  window_ = options_.windowFactory(request);
  if (!window_) return false;
  // Rebuilt for the new device on next use; nodes made earlier fetch theirs again on their
  // first draw (they compare deviceGeneration()).
  textures_.reset();
  particles_.reset();
  ++deviceGeneration_;
  return true;
}

RenderDevice& Stage::device() {
  if (window_) return window_->device();
  // Nodes may load images before any window exists (tests, early set-up): count, don't draw.
  if (!fallbackWindow_) {
    WindowRequest request;
    request.width = options_.width;
    request.height = options_.height;
    fallbackWindow_ = createNullWindow(request);
  }
  return fallbackWindow_->device();
}

Size Stage::windowSizeInPixels() const {
  if (window_) return window_->sizeInPixels();
  return {static_cast<float>(options_.width), static_cast<float>(options_.height)};
}

TextureCache& Stage::textures() {
  // Binds to the device of the moment: before createWindow() that is the fallback's, so
  // createWindow() has to drop this cache.
  if (!textures_) textures_ = std::make_unique<TextureCache>(device(), options_.files);
  return *textures_;
}

void Stage::purgeTextureCache() {
  if (textures_) textures_->purge();
  if (particles_) particles_->purge();
}

ParticleCache& Stage::particles() {
  if (!particles_) particles_ = std::make_unique<ParticleCache>(*this);
  return *particles_;
}

AudioPlayer& Stage::audio() {
  if (!audio_) {
    auto output = options_.audioOutputFactory ? options_.audioOutputFactory() : createSilentAudioOutput();
    audio_ = std::make_unique<AudioPlayer>(options_.files, std::move(output), &clock_);
    if (background_) audio_->enterBackground();
  }
  return *audio_;
}

Settings& Stage::settings() {
  if (!settings_) {
    std::string path;
    // An empty path makes Settings memory-only; it also stays empty, without this warning, when
    // writablePath() gives nothing.
    if (options_.files.writableDir().empty()) {
      logWarning("settings", "no writable folder: settings are kept in memory only");
    } else if (auto p = options_.files.writablePath(Settings::kFileName)) {
      path = *p;
    }
    settings_ = std::make_unique<Settings>(path);
  }
  return *settings_;
}

PictureSaver& Stage::pictureSaver() {
  if (!pictures_) pictures_ = std::make_unique<PictureSaver>();
  return *pictures_;
}

void Stage::finishPendingSaves() {
  if (!pictures_) return;
  // The completions are the game's handlers: a switch one asks for waits for the next step.
  const bool outer = !inHandlers_;
  inHandlers_ = true;
  pictures_->deliver(true);
  if (outer) inHandlers_ = false;
}

void Stage::showNextFrameFrom(FrameFromCapture frame) { frameFromCapture_ = std::move(frame); }

void Stage::addFrameUpdater(FrameUpdater* updater) {
  if (!updater) return;
  for (const auto& e : updaters_) {
    if (e.updater == updater) return;
  }
  // Stamped with the present frame: an updater added during frame 10 is first called in frame 11.
  updaters_.push_back({updater, clock_.frame()});
}

void Stage::removeFrameUpdater(FrameUpdater* updater) {
  for (auto& e : updaters_) {
    // Emptied first and erased only outside a pass, because runFrameUpdaters() walks by index up
    // to a count fixed at its start: erasing midway would shift entries and let the index run past
    // the end.
    if (e.updater == updater) e.updater = nullptr;
  }
  if (!updatingFrame_) std::erase_if(updaters_, [](const UpdaterEntry& e) { return e.updater == nullptr; });
}

std::size_t Stage::frameUpdaterCount() const {
  return static_cast<std::size_t>(
      std::count_if(updaters_.begin(), updaters_.end(), [](const UpdaterEntry& e) { return e.updater != nullptr; }));
}

void Stage::runFrameUpdaters() {
  updatingFrame_ = true;
  // By index: an updater may add others (joining at the end) or remove itself or others.
  const std::size_t count = updaters_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy, since onFrame() may add an updater and so move the vector's storage.
    const UpdaterEntry e = updaters_[i];
    if (e.updater && e.startFrame < clock_.frame()) e.updater->onFrame(FrameClock::kStep);
  }
  updatingFrame_ = false;
  std::erase_if(updaters_, [](const UpdaterEntry& e) { return e.updater == nullptr; });
}

void Stage::runScene(Scene* scene) {
  if (running_) {
    replaceScene(scene);
    return;
  }
  if (scene) show(scene);
}

bool Stage::replaceScene(Scene* scene) {
  // Replacing a scene by itself would stop its actions and timers and leave it frozen.
  if (!scene || scene == running_.get()) return false;
  return switchScene([next = Ptr<Scene>(scene)] { return next.get(); });
}

bool Stage::switchScene(std::function<Scene*()> build, std::string screen) {
  if (!build) return false;
  // The first switch asked for in a step wins; the caller says what it gave up, if anything.
  if (pendingSwitch_) return false;
  pendingSwitch_ = std::move(build);
  pendingScreen_ = std::move(screen);
  if (!handlerRunning()) {
    applyPendingSwitch();
    return true;
  }
  // The scene being left stops now, as it would if it were replaced at once: nothing more of
  // it runs in this step, and no touch reaches it. It is shown until the switch is applied.
  if (running_) {
    running_->onExit();
    running_->cleanup();
  }
  return true;
}

void Stage::applyPendingSwitch() {
  if (!pendingSwitch_) return;
  switchHeld_ = switchGate_ && !switchGate_(pendingScreen_);
  if (switchHeld_) return;
  // Before the new screen's set-up, so the sounds and images it loads count as its own.
  if (audio_) audio_->markKeptEffects();
  if (textures_) textures_->markLeft();
  if (particles_) particles_->markLeft();
  // Still pending while it is built: a switch its set-up asked for would be a second one.
  Ptr<Scene> next(pendingSwitch_());
  pendingSwitch_ = nullptr;
  if (next && next != running_) {
    show(next.get());
  } else if (running_ && !running_->isRunning()) {
    // Nothing to show instead: the player stays here and can touch it again.
    running_->onEnter();
  }
}

void Stage::show(Scene* scene) {
  scene->bindServices(handle());
  Ptr<Scene> old = std::move(running_);
  running_ = scene;
  ++sceneGeneration_;
  frameFromCapture_.reset();
  touch_.deliverTo(scene);
  if (old) {
    if (old->isRunning()) old->onExit();
    old->cleanup();
  }
  scene->onEnter();
  // Released here: no handler of the old scene can be running.
  if (old) screenLeft_ = true;
  old.reset();
}

void Stage::giveBackWhatTheScreenLeftUsed() {
  // Descriptions first: they hold textures of their own.
  if (particles_) particles_->purgeUnused();
  if (textures_) textures_->purgeUnused();
  if (audio_) audio_->releaseKeptEffects();
  if (pictures_) pictures_->releaseSpareBuffer();
  returnFreedMemory();
}

void Stage::step() {
  // Not given back at the release itself: the old screen's stopped actions and timers, and
  // what they hold, leave the runners only in the updates of the step after it, its orphans
  // in that step's drain. Nor on the arrival's own step, which has the new screen to set up.
  const bool screenLeft = std::exchange(screenLeft_, false);
  // The switch asked for by the input since the last step, built on the frame it was asked on.
  applyPendingSwitch();
  if (!loopRunning_ || switchHeld_) {
    screenLeft_ = screenLeft_ || screenLeft;  // owed to the next step that runs
    return;
  }
  inHandlers_ = true;
  clock_.advance();
  // Headless, most steps are never drawn: a picture meant for a frame gone by is let go.
  if (frameFromCapture_ && clock_.frame() > frameFromCapture_->frame + 1) frameFromCapture_.reset();
  if (pictures_) pictures_->deliver(options_.saveDelivery == SaveDelivery::NextStep);
  if (audio_) audio_->update();
  actions_.update(FrameClock::kStep, clock_.frame());
  timers_.update(clock_.frame());
  runFrameUpdaters();
  inHandlers_ = false;
  applyPendingSwitch();
  OrphanPool::drain();
  if (screenLeft) giveBackWhatTheScreenLeftUsed();
}

void Stage::render() {
  drawFrame();
  presentFrame();
}

void Stage::drawFrame() {
  if (window_) window_->prepareFrame();
  RenderDevice& dev = device();
  const Size output = windowSizeInPixels();
  std::optional<FrameFromCapture> captured = std::exchange(frameFromCapture_, std::nullopt);
  dev.beginFrame({0, 0, 0, 255});
  if (captured && frameFromCaptureHolds(*captured, running_.get(), clock_.frame(), output)) {
    drawFrameFromCapture(*captured, dev, output);
    if (statsVisible_) {
      DrawContext context(dev, output);
      drawStats(context);
    }
  } else {
    DrawContext context(dev, output);
    if (running_) running_->visit(context, Affine::identity(), 255);
    if (statsVisible_) drawStats(context);
  }
  dev.endFrame();
}

void Stage::presentFrame() {
  if (!window_) return;
  window_->present();
  // A picture drawn before this frame can now be read without waiting for the drawing.
  if (pictures_) pictures_->framePresented();
}

// A strip of blocks, one per ten frames modulo 60, so a stalled loop is visible at a glance.
void Stage::drawStats(DrawContext& context) {
  // Frame 35 gives 35 / 10 = 3, then 3 % 6 + 1 = 4 blocks; frame 60 starts again at one.
  const auto blocks = static_cast<int>((clock_.frame() / 10) % 6) + 1;
  for (int i = 0; i < blocks; ++i) {
    const Affine at{1, 0, 0, 1, 4.0f + static_cast<float>(i) * 10.0f, 4.0f};
    context.drawQuad(nullptr, at, {8, 8}, false, {255, 220, 0, 200}, BlendMode::Alpha);
  }
}

void Stage::enterBackground() {
  if (background_) return;
  // Set before anything is notified, so a repeated call returns at once and a player first made by
  // an observer starts in the background state.
  background_ = true;
  touch_.cancelAll();
  if (audio_) audio_->enterBackground();
  notifyObservers(&LifecycleObserver::onEnterBackground);
  if (Application* app = Application::instance()) app->enterBackground();
}

void Stage::enterForeground() {
  if (!background_) return;
  background_ = false;
  if (audio_) audio_->enterForeground();
  notifyObservers(&LifecycleObserver::onEnterForeground);
  if (Application* app = Application::instance()) app->enterForeground();
}

void Stage::notifyObservers(void (LifecycleObserver::*call)()) {
  // Over a copy, asking each time whether the observer is still registered: one may remove
  // itself or another from its call-back.
  const std::vector<LifecycleObserver*> snapshot = observers_;
  for (LifecycleObserver* o : snapshot) {
    if (std::find(observers_.begin(), observers_.end(), o) != observers_.end()) (o->*call)();
  }
}

void Stage::addLifecycleObserver(LifecycleObserver* observer) {
  // Null and repeated registrations are ignored, so an observer gets one call per change.
  if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) {
    observers_.push_back(observer);
  }
}

void Stage::removeLifecycleObserver(LifecycleObserver* observer) { std::erase(observers_, observer); }

}  // namespace engine
