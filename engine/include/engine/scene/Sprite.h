// Sprite: a textured quad, anchored at its centre, sized to its image.
#pragma once

#include <string>

#include "engine/render/RenderDevice.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
 public:
  // A missing or undecodable file gives the stand-in texture (and one log line).
  static Sprite* create(const std::string& file);
  static Sprite* createWithTexture(Texture* texture);
  Sprite() = default;

  // Takes the new image's size; position, scale, rotation, z-order and visibility stay.
  void setTexture(const std::string& file);
  void setTexture(Texture* texture);
  Texture* texture() const { return texture_.get(); }
  const std::string& file() const { return file_; }
  void setBlendMode(BlendMode mode) { blend_ = mode; }

  const char* className() const override { return "Sprite"; }

 protected:
  void draw(DrawContext& context, const Affine& world, uint8_t opacity) override;
  void dumpFields(nlohmann::json& out) const override;

 private:
  Ptr<Texture> texture_;
  std::string file_;
  BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine
