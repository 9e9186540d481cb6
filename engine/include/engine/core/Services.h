// Services: what nodes, sprites, emitters, captures and particle files reach while they run —
// the action runner, the timers, the frame count, images, particle files, sound, settings and
// the drawing device. The Stage provides them. A node has them from the tree it joins (its
// scene's) or from whoever created it with them; nothing below the app layer looks them up.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Vec2.h"

namespace engine {

class ActionRunner;
class AudioPlayer;
class FileLocations;
struct FrameFromCapture;
class ParticleCache;
class PictureSaver;
class RenderDevice;
class Settings;
class TextureCache;
class TimerQueue;

// Engine nodes that simulate every frame (particle emitters). Like actions, an updater first
// runs on the frame after the one it was added on, and only while the loop runs.
struct FrameUpdater {
  virtual ~FrameUpdater() = default;
  virtual void onFrame(double dt) = 0;
};

class Services;
// What a node holds: reads as null once the services are gone (a node kept past its Stage).
using ServicesHandle = std::shared_ptr<Services*>;

class Services {
 public:
  virtual ~Services() { retire(); }
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  virtual ActionRunner& actions() = 0;
  virtual TimerQueue& timers() = 0;
  virtual uint64_t frame() const = 0;
  virtual TextureCache& textures() = 0;
  virtual ParticleCache& particles() = 0;
  virtual AudioPlayer& audio() = 0;
  virtual Settings& settings() = 0;
  virtual RenderDevice& renderDevice() = 0;
  // Changes when a window (and so a new device) appears: textures of an older device are
  // fetched again by file name.
  virtual uint64_t deviceGeneration() const = 0;
  virtual Size windowSizeInPixels() const = 0;
  virtual const FileLocations& files() const = 0;
  virtual PictureSaver& pictureSaver() = 0;
  // The next frame is drawn as `frame` says, while it still stands for it (FrameFromCapture.h).
  virtual void showNextFrameFrom(FrameFromCapture frame) = 0;
  virtual void addFrameUpdater(FrameUpdater* updater) = 0;
  virtual void removeFrameUpdater(FrameUpdater* updater) = 0;

  const ServicesHandle& handle() const { return handle_; }

 protected:
  Services() : handle_(std::make_shared<Services*>(this)) {}
  // From here on the nodes still held elsewhere see no services (and leave them alone).
  void retire() { *handle_ = nullptr; }

 private:
  ServicesHandle handle_;
};

}  // namespace engine
