// Stage: the engine's centre. Owns the window, the clock, the running scene and the services
// that nodes use (textures, actions, timers, touch). One Stage exists at a time; nodes reach
// it through Stage::current().
//
// One step, always in this order: clock +1 frame, finished picture saves, the sound output,
// queued input, actions, timers, frame updaters (particle emitters), the scene released by a
// replacement, then the orphan pool. Drawing is separate (render()).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/ActionRunner.h"
#include "engine/app/Window.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/files/FileLocations.h"
#include "engine/input/TouchDispatcher.h"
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

class Stage {
 public:
  explicit Stage(StageOptions options);
  ~Stage();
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
  uint64_t deviceGeneration() const { return deviceGeneration_; }
  Size windowSizeInPixels() const;

  // --- scenes ------------------------------------------------------------------------------
  void runScene(Scene* scene);
  // At once. The old scene stops now but is freed at the end of the frame, so a handler of
  // its own that asked for the switch can finish safely.
  void replaceScene(Scene* scene);
  Scene* runningScene() const { return running_.get(); }
  // Counts replacements; touch dispatch stops when it changes mid-dispatch.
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
  uint64_t frame() const { return clock_.frame(); }
  double seconds() const { return clock_.seconds(); }

  // --- application lifecycle ---------------------------------------------------------------
  void enterBackground();
  void enterForeground();
  bool inBackground() const { return background_; }

  // --- services ----------------------------------------------------------------------------
  TextureCache& textures();
  void purgeTextureCache();
  // The window's device, or a counting one before any window exists.
  RenderDevice& renderDevice() { return device(); }
  ActionRunner& actions() { return actions_; }
  TimerQueue& timers() { return timers_; }
  TouchDispatcher& touch() { return touch_; }
  const FileLocations& files() const { return options_.files; }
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
  AudioPlayer& audio();
  Settings& settings();
  // Particle descriptions by file name; dropped with the texture cache.
  ParticleCache& particles();
  // Writes pictures on a worker thread; its completions run at the start of step().
  PictureSaver& pictureSaver();
  // Waits for every picture asked for so far and runs their completions now. For tests and
  // tools at a frame boundary, and for a program about to stop (a Stage going away finishes
  // its writes but calls no completion).
  void finishPendingSaves();

  // Engine nodes that simulate every frame (particle emitters). Like actions, an updater first
  // runs on the frame after the one it was added on, and only while the loop runs.
  struct FrameUpdater {
    virtual ~FrameUpdater() = default;
    virtual void onFrame(double dt) = 0;
  };
  void addFrameUpdater(FrameUpdater* updater);
  void removeFrameUpdater(FrameUpdater* updater);
  std::size_t frameUpdaterCount() const;

 private:
  void notifyObservers(void (LifecycleObserver::*call)());
  void drawStats(DrawContext& context);
  void runFrameUpdaters();
  RenderDevice& device();

  StageOptions options_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Window> fallbackWindow_;
  std::unique_ptr<TextureCache> textures_;
  FrameClock clock_;
  ActionRunner actions_;
  TimerQueue timers_;
  TouchDispatcher touch_;
  Ptr<Scene> running_;
  std::vector<Ptr<Scene>> retiring_;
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
  uint64_t sceneGeneration_ = 0;
  uint64_t deviceGeneration_ = 0;
  double frameInterval_ = FrameClock::kStep;
  bool loopRunning_ = true;
  bool statsVisible_ = false;
  bool background_ = false;
  bool updatingFrame_ = false;
};

}  // namespace engine
