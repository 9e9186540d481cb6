/*
 * Ties a sprite to a texture and remembers the file name and device generation that go with it.
 * Both create functions and the file overload end in setTexture(Texture*), which also sets the
 * content size. When draw finds that the stage's device generation has changed, it has the texture
 * fetched again by name before drawing.
 */
#include "engine/scene/Sprite.h"

#include <nlohmann/json.hpp>

#include "engine/app/Stage.h"
#include "engine/core/Log.h"
#include "engine/render/DrawContext.h"

namespace engine {

Sprite* Sprite::create(const std::string& file) {
  Sprite* sprite = make<Sprite>();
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
  Stage* stage = Stage::current();
  Ptr<Texture> texture = stage ? stage->textures().get(file) : Ptr<Texture>();
  setTexture(texture.get());
  // Set last, because the overload has just overwritten file_ with the texture's name, or with
  // nothing for a null texture; the requested name must survive for a later refresh.
  file_ = file;
}

void Sprite::setTexture(Texture* texture) {
  texture_ = texture;
  if (const Stage* stage = Stage::current()) deviceGeneration_ = stage->deviceGeneration();
  file_ = texture ? texture->name() : std::string();
  setContentSize(texture ? texture->size() : Size{});
}

void Sprite::refreshForDevice(Stage& stage) {
  // Recorded before the early return, so a sprite with no file name warns once per device
  // generation, not on every draw.
  deviceGeneration_ = stage.deviceGeneration();
  if (file_.empty()) {
    logWarning("textures", "a sprite's texture made in code before the window cannot be drawn; make it after the window");
    return;
  }
  // The same file gives the same size: only the handle changes, never the sprite's layout.
  texture_ = stage.textures().get(file_);
}

void Sprite::draw(DrawContext& context, const Affine& world, uint8_t opacity) {
  if (Stage* stage = Stage::current(); stage && stage->deviceGeneration() != deviceGeneration_) {
    refreshForDevice(*stage);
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
