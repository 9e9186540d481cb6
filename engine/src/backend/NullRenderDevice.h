// NullRenderDevice: draws nothing, counts every request. It still reads and checks image
// files (header and chunks) so that sizes, bounding boxes and missing or refused files are
// exactly as with a real device; having nothing to draw, it never inflates their pixels.
#pragma once

#include "engine/render/RenderDevice.h"

namespace engine {

class NullRenderDevice : public RenderDevice {
 public:
  explicit NullRenderDevice(Size output) : output_(output) {}

  Ptr<Texture> loadTexture(const std::string& path, const std::string& name, std::string& problem) override;
  Ptr<Texture> createTexture(const Image& image, const std::string& name) override;
  void beginFrame(Color) override { ++stats_.frames; }
  void drawTriangles(const Texture*, BlendMode, std::span<const Vertex>, std::span<const int> indices) override {
    ++stats_.batches;
    stats_.triangles += indices.size() / 3;
  }
  void endFrame() override {}
  bool readPixels(Image&) override { return false; }
  Ptr<Texture> createRenderTarget(int width, int height) override;
  bool setRenderTarget(Texture*) override { return true; }
  bool readTargetPixels(Texture*, Image&) override { return false; }
  Size outputSize() const override { return output_; }

 private:
  Size output_;
};

}  // namespace engine
