// CaptureTexture: an off-screen picture. Nodes drawn between begin() and end() land in it
// exactly where they would be on screen; saveToFile() writes it as a PNG with alpha.
//
// Saving replaces the file atomically: the PNG is written to a temporary file beside it,
// flushed and renamed over the old one, so a crash mid-save never leaves a broken file. The
// completion call-back runs only once the file is in place; on any failure there is one log
// line and no call-back, so the caller never hears of a file that does not exist.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class DrawContext;
class Node;

class CaptureTexture : public Ref {
 public:
  // Null (and one log line) when the size is not positive or too large.
  static CaptureTexture* create(int width, int height);
  CaptureTexture(int width, int height);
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
  // Saves into the writable folder under `name`; `done(fullPath)` after the file is in place.
  // Returns whether it was saved.
  bool saveToFile(const std::string& name, const std::function<void(const std::string& fullPath)>& done);
  // The same with a full path (no call-back), for tools.
  bool saveToPath(const std::string& path, std::string& error);

  Texture* texture() const { return target_.get(); }

 private:
  int width_;
  int height_;
  Ptr<Texture> target_;
  std::unique_ptr<DrawContext> context_;
};

}  // namespace engine
