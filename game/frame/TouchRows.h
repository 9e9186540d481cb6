// TouchRows: a screen's touch dispatch as a first-match table. A row matches when the touch
// point lies in its sprite's box and its condition holds; the first match acts, nothing else.
#pragma once

#include <span>

#include "engine/math/Vec2.h"
#include "engine/scene/Sprite.h"
#include "frame/FieldRef.h"

enum class TouchIf {
  Always,   // no condition: the menu buttons, whatever their look
  Visible,  // hidden sprites let the touch through
  Enabled,  // opacity exactly 255: a dimmed arrow lets the touch through
};

// True when `point` (layer space) is in `sprite`'s box and the condition holds.
bool touchRowMatches(const engine::Node* sprite, TouchIf when, engine::Vec2 point);

template <class Screen>
struct TouchRow {
  FieldRef<Screen> sprite{};
  TouchIf when = TouchIf::Always;
  void (Screen::*action)(int) = nullptr;
  int argument = 0;
  // A further condition of the screen's own, asked with the argument; when it says no the
  // touch goes on to the next row, as if the sprite were not there.
  bool (Screen::*also)(int) const = nullptr;
  // Instead of a sprite: a part of the screen that answers its own sprites (the strip's slots
  // or arrows, the menu's buttons). The row matches when the part takes the point.
  bool (Screen::*part)(engine::Vec2) = nullptr;
};

// Runs the first matching row's action with its argument; true when one matched.
template <class Screen>
bool dispatchTouchRows(Screen& screen, std::span<const TouchRow<Screen>> rows, engine::Vec2 point) {
  for (const TouchRow<Screen>& row : rows) {
    if (row.part) {
      if ((screen.*row.part)(point)) return true;
      continue;
    }
    if (!touchRowMatches(row.sprite.of(screen), row.when, point)) continue;
    if (row.also && !(screen.*row.also)(row.argument)) continue;
    if (row.action) (screen.*row.action)(row.argument);
    return true;
  }
  return false;
}
