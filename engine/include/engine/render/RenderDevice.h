// RenderDevice: what the scene graph needs of a drawing backend. The SDL backend draws;
// the null backend only counts what it was asked, so logic tests need no device at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// Same layout as the backend's vertex, so batches pass through without conversion.
// Positions are output pixels with the origin top left.
struct Vertex {
  float x, y;
  Color color;
  float u, v;
};

enum class BlendMode { None, Alpha, Additive, Modulate, Multiply };

// RGBA pixels, rows top to bottom, 4 bytes a pixel.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  Color at(int x, int y) const {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
};

// The vertices and indices a frame's batches are built in. The device keeps them from frame to
// frame, so a busy frame grows them once (geometrically) instead of on every frame.
struct BatchBuffers {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  bool inUse = false;  // a draw context is filling them
};

struct RenderStats {
  uint64_t frames = 0;
  uint64_t batches = 0;
  uint64_t triangles = 0;
  uint64_t texturesLoaded = 0;
  uint64_t texturesDecoded = 0;  // loaded textures whose pixels have been inflated
};

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // Loads an image file (full path). Null, with `problem` saying why, when it is missing,
  // refused (not a regular file, too large, claiming too many pixels) or undecodable.
  virtual Ptr<Texture> loadTexture(const std::string& path, const std::string& name, std::string& problem) = 0;
  // Image files (full paths) the next screen will load: a device that decodes on load may
  // decode them ahead, off the frame. Replaces the previous list. loadTexture() gives the same
  // texture either way; the default does nothing.
  virtual void decodeAhead(const std::vector<std::string>& /*paths*/) {}
  // The pixel memory held for the next screen: pictures decoded ahead and textures made from them.
  virtual std::size_t decodedAheadBytes() const { return 0; }
  // A texture from straight-alpha RGBA pixels.
  virtual Ptr<Texture> createTexture(const Image& image, const std::string& name) = 0;

  virtual void beginFrame(Color clear) = 0;
  // Triangles (three indices each) from one texture (null: untextured) in one blend mode.
  virtual void drawTriangles(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                             std::span<const int> indices) = 0;
  // The whole texture over an axis-aligned rectangle (output pixels, top left), mirrored as
  // asked. The default draws it as two triangles; a backend with a faster copy overrides it.
  virtual void drawImageRect(const Texture* texture, BlendMode blend, const Rect& rect, bool flipX, bool flipY,
                             Color tint);
  virtual void endFrame() = 0;
  // Copies what the last frame drew. False when the device has no pixels.
  virtual bool readPixels(Image& out) = 0;

  // Off-screen targets: drawing goes into `target` until it is set back to null.
  virtual Ptr<Texture> createRenderTarget(int width, int height) = 0;
  virtual bool setRenderTarget(Texture* target) = 0;
  virtual bool readTargetPixels(Texture* target, Image& out) = 0;
  // Rows [firstRow, firstRow + rows) of `target` into the same rows of `out`, which is sized to
  // the whole target first if it is not. A browser reads a whole window's picture in one long
  // stall; a few rows a frame cost a little each. The default reads it all and keeps the rows.
  virtual bool readTargetRows(Texture* target, int firstRow, int rows, Image& out);

  // The size drawing is laid out for, in pixels.
  virtual Size outputSize() const = 0;

  const RenderStats& stats() const { return stats_; }
  BatchBuffers& batchBuffers() { return batch_; }

 protected:
  RenderStats stats_;

 private:
  BatchBuffers batch_;
};

// Largest window (or picture) size accepted; anything above (or at or below zero) is refused.
inline constexpr int kMaxWindowSide = 16384;
bool isValidWindowSize(int width, int height);

}  // namespace engine
