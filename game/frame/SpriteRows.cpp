/*
 * Turns one table row into a finished child sprite: size from the row's fit, position from its
 * placement rule, then look, tag and z-order.
 */
#include "frame/SpriteRows.h"

#include <algorithm>

engine::Sprite* createRowSprite(engine::Node& parent, const SpriteLook& look, const Placement& placement, int index) {
  const ScaleFields& scales = placement.scales();
  engine::Sprite* sprite = engine::Sprite::create(look.image);
  // A negative index means a plain field, so "character" stays as it is, while index 3 gives
  // "pimples[3]".
  sprite->setName(index < 0 ? std::string(look.name) : std::string(look.name) + "[" + std::to_string(index) + "]");
  if (look.fit == Fit::Window) {
    sprite->setScale(scales.scaleX, scales.scaleY);
  } else {
    sprite->setScale(scales.scaledMin(look.scale));
  }
  sprite->setPosition(placement.at(look.place, look.at));
  sprite->setVisible(!look.hidden);
  sprite->setFlippedX(look.mirrored);
  sprite->setRotation(look.rotation);
  // Clamped before the cast, because 300 would otherwise wrap to 44 in eight bits.
  sprite->setOpacity(static_cast<uint8_t>(std::clamp(look.opacity, 0, 255)));
  if (look.tag != -1) sprite->setTag(look.tag);
  parent.addChild(sprite, look.z);
  return sprite;
}
