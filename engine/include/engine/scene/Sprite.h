// Sprite: a textured quad, anchored at its centre, sized to its image. A sprite made without
// services takes its image (and its size) when it joins a tree that has them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/RenderDevice.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
 public:
  // A missing or undecodable file gives the stand-in texture (and one log line).
  static Sprite* create(const std::string& file);
  static Sprite* create(Services& services, const std::string& file);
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
  void onServicesBound(Services& services) override;

 private:
  void load(Services& services);
  // A texture of an older device (made before the window) is fetched again by its file name.
  void refreshForDevice(Services& services);

  Ptr<Texture> texture_;
  uint64_t deviceGeneration_ = 0;
  std::string file_;
  bool loadPending_ = false;  // file_ waits for services
  BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine
