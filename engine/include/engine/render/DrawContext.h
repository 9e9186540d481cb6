// DrawContext: turns the scene graph's quads into batched triangles for the render device.
// Consecutive quads with the same texture and blend mode go out as one call. The batches are
// built in the device's buffers, kept across frames; a context opened while another holds
// them (drawing a capture from inside a frame) builds in buffers of its own.
#pragma once

#include <vector>

#include "engine/math/Affine.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class DrawContext {
 public:
  DrawContext(RenderDevice& device, Size output);
  ~DrawContext();
  DrawContext(const DrawContext&) = delete;
  DrawContext& operator=(const DrawContext&) = delete;

  // The rectangle (0,0)-(size) in node space, transformed by `world`, textured and tinted.
  void drawQuad(const Texture* texture, const Affine& world, Size size, bool flipX, Color tint, BlendMode blend);
  // Triangles already in world coordinates (origin bottom left); converted and batched.
  void drawWorldTriangles(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                          std::span<const int> indices);
  void flush();

  RenderDevice& device() { return device_; }
  float outputHeight() const { return output_.height; }

 private:
  void switchTo(const Texture* texture, BlendMode blend);

  RenderDevice& device_;
  Size output_;
  const Texture* texture_ = nullptr;
  BlendMode blend_ = BlendMode::Alpha;
  // Borrowed from the device's buffers for the context's life (moved in, moved back), so they
  // keep their capacity across frames.
  BatchBuffers* lender_ = nullptr;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
