/*
 * Shows one texture as a quad, found by file name through the texture cache or handed over
 * directly. A name set before there are services waits in file_ with loadPending_ until binding
 * loads it. Drawing compares the stored device generation with the current one, and fetches the
 * texture again by name when the device has changed.
 */
#include "engine/scene/Sprite.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/DrawContext.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create(const std::string& file) {
  Sprite* sprite = make<Sprite>();
  sprite->setAnchorPoint({0.5f, 0.5f});
  sprite->setTexture(file);
  return sprite;
}

Sprite* Sprite::create(Services& services, const std::string& file) {
  Sprite* sprite = make<Sprite>();
  sprite->bindServices(services);
  sprite->setAnchorPoint({0.5f, 0.5f});
  sprite->setTexture(file);
  return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
  Sprite* sprite = make<Sprite>();
  sprite->setAnchorPoint({0.5f, 0.5f});
  sprite->setTexture(texture);
  return sprite;
}

void Sprite::setTexture(const std::string& file) {
  file_ = file;
  loadPending_ = true;
  if (Services* services = this->services()) load(*services);
}

void Sprite::load(Services& services) {
  loadPending_ = false;
  // setTexture(Texture*) overwrites file_ with the texture's own name, which can differ from the
  // one asked for. The copy restores the requested name, so a later refresh asks for the right
  // file.
  const std::string file = file_;
  Ptr<Texture> texture = services.textures().get(file);
  setTexture(texture.get());
  file_ = file;
}

void Sprite::setTexture(Texture* texture) {
  // A texture given directly cancels a load still waiting, which would otherwise replace it at
  // binding.
  loadPending_ = false;
  texture_ = texture;
  if (const Services* services = this->services()) deviceGeneration_ = services->deviceGeneration();
  file_ = texture ? texture->name() : std::string();
  setContentSize(texture ? texture->size() : Size{});
}

void Sprite::onServicesBound(Services& services) {
  if (loadPending_) {
    load(services);
  } else {
    // A texture set before binding could not record a generation, so it is taken as belonging to
    // the present device.
    deviceGeneration_ = services.deviceGeneration();
  }
}

void Sprite::refreshForDevice(Services& services) {
  // Stored before the early return, so a sprite with no file name warns once per device change and
  // not on every draw.
  deviceGeneration_ = services.deviceGeneration();
  if (file_.empty()) {
    logWarning("textures",
               "a sprite's texture made in code before the window cannot be drawn; make it after the window");
    return;
  }
  // The same file gives the same size: only the handle changes, never the sprite's layout.
  texture_ = services.textures().get(file_);
}

void Sprite::draw(DrawContext& context, const Affine& world, uint8_t opacity) {
  if (Services* services = this->services(); services && services->deviceGeneration() != deviceGeneration_) {
    refreshForDevice(*services);
  }
  if (!texture_ || opacity == 0) return;
  context.drawQuad(texture_.get(), world, contentSize(), isFlippedX(), {255, 255, 255, opacity}, blend_);
}

void Sprite::dumpFields(nlohmann::json& out) const {
  out["image"] = file_;
  out["width"] = contentSize().width;
  out["height"] = contentSize().height;
}

}  // namespace engine
