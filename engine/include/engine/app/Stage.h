// Stage: the engine's centre. Owns the window, the clock, the running scene and the services
// that nodes use (textures, actions, timers, sound: the Services it implements). One Stage
// exists at a time. Nodes reach its services through their scene or what they were created
// with; only the app layer (the game's start-up and screen switches) asks Stage::current().
//
// One frame: the input of the frame (touches reach their listeners as the platform delivers
// them, between steps), then step(), always in this order: the scene switch that input asked
// for, clock +1 frame, finished picture saves, the sound output, actions, timers, frame
// updaters (particle emitters), the scene switch those asked for, then the orphan pool. The
// first step to begin after a scene was released ends by giving back what only that scene used
// (unheld textures and particle descriptions, kept sound effects, spare picture memory, freed
// heap pages). Drawing is separate (render()).
//
// A scene switch asked for from any handler (a touch, an action's call-back, a timer) is
// queued and applied once, at the next of those two points, outside every handler: the new
// scene is built and shown then, and the old one released then. The old scene stops at the
// request (no more of its actions, timers or touches) but stays on view until then; a second
// switch asked for meanwhile is ignored.
//
// A switch gate (a web page fetching each screen's files as a player goes) may hold a due
// switch: until it lets the switch go, a step does nothing else, so the game's clock stands
// still and the screen being left stays on view, as stopped as at the request.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/ActionRunner.h"
#include "engine/app/Window.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Services.h"
#include "engine/files/FileLocations.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/FrameFromCapture.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Settings.h"
#include "engine/time/FrameClock.h"
#include "engine/time/TimerQueue.h"

namespace engine {

class Scene;
class Application;
class DrawContext;
class ParticleCache;
class PictureSaver;

// When the completion of a picture saved in the background (CaptureTexture::saveToFileAsync)
// reaches the game. Either way it runs at the start of a step, never inside the request.
enum class SaveDelivery {
  // On the first step after the request, which waits for the file if it is not written yet:
  // a run repeats frame for frame (tests, headless players). The default.
  NextStep,
  // On the first step after the file is written; the frame loop never waits (a window).
  WhenWritten,
};

struct StageOptions {
  int width = 640;
  int height = 1136;
  FileLocations files;
  WindowFactory windowFactory = createNullWindow;
  // The sound output audio() plays through; the default opens the device in the background
  // (or falls back to silence), so the first picture does not wait for it.
  std::function<std::unique_ptr<AudioOutput>()> audioOutputFactory = createDeviceAudioOutputInBackground;
  SaveDelivery saveDelivery = SaveDelivery::NextStep;
};

class Stage : public Services {
 public:
  // One Stage at a time: while one exists a second is refused (std::logic_error), the first
  // keeps running untouched.
  explicit Stage(StageOptions options);
  ~Stage() override;
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  static Stage* current();

  // --- window ------------------------------------------------------------------------------
  bool hasWindow() const { return window_ != nullptr; }
  // Creates the window with the application's surface attributes. False (and one log line)
  // when the platform cannot give one.
  bool createWindow(const std::string& title);
  Window* window() const { return window_.get(); }
  // Changes when a window (and so a new device) appears. Textures made for an older device
  // are not drawable: sprites and emitters compare this to fetch theirs again by file name.
  uint64_t deviceGeneration() const override { return deviceGeneration_; }
  Size windowSizeInPixels() const override;

  // --- scenes ------------------------------------------------------------------------------
  // The first scene, at once; with a scene already running, the same as replaceScene.
  void runScene(Scene* scene);
  // Switches to `scene` (see the top of this file): from a handler, queued; asked for outside
  // every handler (start-up, a tool or test between frames), at once. False when a switch is
  // already waiting, which this one then leaves alone.
  bool replaceScene(Scene* scene);
  // As replaceScene, with the scene made by `build` when the switch is applied, so its set-up
  // runs outside the handler that asked for it. A null result keeps the running scene.
  // `screen` names what is built, for the switch gate.
  bool switchScene(std::function<Scene*()> build, std::string screen = {});
  // True from a queued switch's request until it is applied.
  bool switchQueued() const { return static_cast<bool>(pendingSwitch_); }
  // Asked, with the screen's name, whenever a switch is due; false holds it until a later
  // step asks again. Without a gate every switch goes on when due.
  using SwitchGate = std::function<bool(std::string_view screen)>;
  void setSwitchGate(SwitchGate gate) { switchGate_ = std::move(gate); }
  // True while the gate holds a due switch (the game stands still).
  bool switchHeld() const { return switchHeld_; }
  Scene* runningScene() const { return running_.get(); }
  // Counts the scenes shown so far.
  uint64_t sceneGeneration() const { return sceneGeneration_; }

  // --- loop --------------------------------------------------------------------------------
  void setFrameInterval(double seconds) { frameInterval_ = seconds; }
  double frameInterval() const { return frameInterval_; }
  void stopLoop() { loopRunning_ = false; }
  void startLoop() { loopRunning_ = true; }
  bool isLoopRunning() const { return loopRunning_; }
  void setStatsVisible(bool visible) { statsVisible_ = visible; }
  bool statsVisible() const { return statsVisible_; }

  // One fixed step of game time (does nothing while the loop is stopped).
  void step();
  // Draws the running scene into the window and presents it: drawFrame(), then presentFrame().
  void render();
  void drawFrame();
  void presentFrame();
  const FrameClock& clock() const { return clock_; }
  uint64_t frame() const override { return clock_.frame(); }
  double seconds() const { return clock_.seconds(); }

  // --- application lifecycle ---------------------------------------------------------------
  void enterBackground();
  void enterForeground();
  bool inBackground() const { return background_; }

  // --- services ----------------------------------------------------------------------------
  TextureCache& textures() override;
  void purgeTextureCache();
  // The window's device, or a counting one before any window exists.
  RenderDevice& renderDevice() override { return device(); }
  ActionRunner& actions() override { return actions_; }
  TimerQueue& timers() override { return timers_; }
  TouchDispatcher& touch() { return touch_; }
  const FileLocations& files() const override { return options_.files; }
  FileLocations& files() { return options_.files; }

  // Observers for the engine's own sub-systems (audio pauses in the background, etc.).
  struct LifecycleObserver {
    virtual ~LifecycleObserver() = default;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
  };
  void addLifecycleObserver(LifecycleObserver* observer);
  void removeLifecycleObserver(LifecycleObserver* observer);

  // Created on first use. The settings file is Settings::kFileName in the writable folder.
  AudioPlayer& audio() override;
  Settings& settings() override;
  // Particle descriptions by file name; dropped with the texture cache.
  ParticleCache& particles() override;
  // Writes pictures on a worker thread; its completions run at the start of step().
  PictureSaver& pictureSaver() override;
  // Waits for every picture asked for so far and runs their completions now. For tests and
  // tools at a frame boundary, and for a program about to stop (a Stage going away finishes
  // its writes but calls no completion).
  void finishPendingSaves();
  void showNextFrameFrom(FrameFromCapture frame) override;

  // Engine nodes that simulate every frame (particle emitters, engine::FrameUpdater).
  using FrameUpdater = engine::FrameUpdater;
  void addFrameUpdater(FrameUpdater* updater) override;
  void removeFrameUpdater(FrameUpdater* updater) override;
  std::size_t frameUpdaterCount() const;

 private:
  void notifyObservers(void (LifecycleObserver::*call)());
  void drawStats(DrawContext& context);
  void runFrameUpdaters();
  RenderDevice& device();
  // True while game code may be on the stack: a step's phases, finished saves' completions or
  // a touch's delivery.
  bool handlerRunning() const { return inHandlers_ || touch_.delivering(); }
  void applyPendingSwitch();
  void show(Scene* scene);
  // What only the released screen used: unheld textures and particle descriptions, kept sound
  // effects, the spare picture memory, and the freed heap pages back to the system.
  void giveBackWhatTheScreenLeftUsed();

  StageOptions options_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Window> fallbackWindow_;
  std::unique_ptr<TextureCache> textures_;
  FrameClock clock_;
  ActionRunner actions_;
  TimerQueue timers_;
  TouchDispatcher touch_{[this] { return windowSizeInPixels().height; }};
  Ptr<Scene> running_;
  std::function<Scene*()> pendingSwitch_;
  std::string pendingScreen_;
  SwitchGate switchGate_;
  std::vector<LifecycleObserver*> observers_;
  struct UpdaterEntry {
    FrameUpdater* updater;
    uint64_t startFrame;
  };
  std::vector<UpdaterEntry> updaters_;
  std::unique_ptr<ParticleCache> particles_;
  std::unique_ptr<AudioPlayer> audio_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<PictureSaver> pictures_;
  // The next frame, when a screen has just drawn itself into a capture (showNextFrameFrom).
  std::optional<FrameFromCapture> frameFromCapture_;
  uint64_t sceneGeneration_ = 0;
  uint64_t deviceGeneration_ = 0;
  double frameInterval_ = FrameClock::kStep;
  bool loopRunning_ = true;
  bool statsVisible_ = false;
  bool background_ = false;
  bool switchHeld_ = false;
  bool updatingFrame_ = false;
  bool inHandlers_ = false;
  bool screenLeft_ = false;  // a scene was released since the last step began
};

}  // namespace engine
