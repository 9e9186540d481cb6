// Texture: an image the render device can draw. Backends subclass it to hold their handle.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {

class Texture : public Ref {
 public:
  Texture(int width, int height, std::string name) : width_(width), height_(height), name_(std::move(name)) {}

  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // The file name it was loaded by ("" for textures made in code).
  const std::string& name() const { return name_; }
  // Both are known only once the pixels are in: asking decodes a texture still waiting for them.
  bool isStandIn() const {
    settle();
    return standIn_;
  }
  void markStandIn() { standIn_ = true; }
  // Every pixel fully opaque (a JPEG, say): drawn at full opacity it needs no blending.
  bool isOpaque() const {
    settle();
    return opaque_;
  }
  void markOpaque() { opaque_ = true; }

 protected:
  // A texture made from its file's header decodes its pixels here, the first time they matter.
  virtual void settle() const {}
  // For settle(): what the pixels turned out to be.
  void settled(bool opaque, bool standIn) const {
    opaque_ = opaque;
    standIn_ = standIn;
  }

 private:
  int width_;
  int height_;
  std::string name_;
  mutable bool standIn_ = false;
  mutable bool opaque_ = false;
};

}  // namespace engine
