// CaptureTexture: an off-screen picture. Nodes drawn between begin() and end() land in it
// exactly where they would be on screen; saveToFileAsync() writes it as a PNG with alpha.
//
// Saving replaces the file atomically: the PNG is written to a temporary file of its own beside
// it, flushed and renamed over the old one, so a crash mid-save never leaves a broken file and
// a failed save leaves the old one byte for byte. A success is reported only once the file is
// in place; every failure logs one error line.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/render/Color.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class DrawContext;
class Node;

class CaptureTexture : public Ref {
 public:
  // Draws with, and saves through, `services` (the Stage's). Null (and one log line) when the
  // size is not positive or too large.
  static CaptureTexture* create(Services& services, int width, int height);
  CaptureTexture(Services& services, int width, int height);
  ~CaptureTexture() override;

  int width() const { return width_; }
  int height() const { return height_; }

  // Starts drawing into the picture, cleared to `clear` (transparent by default).
  void begin(Color clear = {0, 0, 0, 0});
  // Draws `node` and its children with the transform they have in the running scene.
  void draw(Node* node);
  void end();

  // The picture's pixels, rows top to bottom. False when the device has none (null device).
  bool readPixels(Image& out);
  // Saves into the writable folder under `name` without holding up the frame: the pixels are
  // read on a later frame (once the one after the draw has been shown; headless, at the next
  // step), then encoded and written by the Stage's worker. Until they are read the picture is
  // kept as it is: a begin() first reads them, and the read holds the picture even once this
  // capture (or its screen) is gone.
  // `done(ok, fullPath)` runs exactly once, on the main thread at the start of a later step
  // (never inside this call): ok only once the whole file is in place. When it runs is set by
  // StageOptions::saveDelivery; Stage::finishPendingSaves() runs it at once. The capture may
  // be released right after this call: the save owns its pixels. With its Stage gone there is
  // no later step: `done(false, name)` then runs at once (and one line says why).
  void saveToFileAsync(const std::string& name, std::function<void(bool ok, const std::string& fullPath)> done);
  // The same, finished before it returns: `done(fullPath)` only after a successful save.
  // Returns whether it was saved.
  bool saveToFile(const std::string& name, const std::function<void(const std::string& fullPath)>& done);
  // The same with a full path (no call-back), for tools.
  bool saveToPath(const std::string& path, std::string& error);

  // The next frame the Stage draws is this picture with `drawnOver` (what was left out of it,
  // drawn as the scene would draw it, in draw order) over it, instead of `drawn`'s whole scene
  // drawn again. Only while it still stands for that frame: the same scene, no more than one
  // step later and the window's size; otherwise the frame is drawn as always. The caller
  // vouches that what it drew and what it left out make that frame.
  void showAsNextFrame(Node* drawn, const std::vector<Node*>& drawnOver);

  Texture* texture() const { return target_.get(); }

 private:
  // The pixels as drawn (colours premultiplied by alpha), for a save to straighten later.
  bool readDrawnPixels(Image& out);
  // The full path for `name`, or nothing with `error` filled.
  std::optional<std::string> savePath(const std::string& name, std::string& error) const;
  RenderDevice* device() const;

  ServicesHandle services_;
  int width_;
  int height_;
  Ptr<Texture> target_;
  std::unique_ptr<DrawContext> context_;
  // True from a save's request until its pixels are read (shared with the read).
  std::shared_ptr<bool> unread_ = std::make_shared<bool>(false);
};

}  // namespace engine
