/*
 * Tests the sprite's box first, then the row's condition; a null sprite never matches.
 */
#include "frame/TouchRows.h"

bool touchRowMatches(const engine::Node* sprite, TouchIf when, engine::Vec2 point) {
  if (!sprite || !sprite->boundingBox().containsPoint(point)) return false;
  switch (when) {
    case TouchIf::Always: return true;
    case TouchIf::Visible: return sprite->isVisible();
    case TouchIf::Enabled: return sprite->opacity() == 255;
  }
  return false;
}
