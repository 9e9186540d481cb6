// SpriteRows: a screen's sprites as a table. One loop creates each row's sprite, places and
// scales it by the row's rule, adds it and stores it in the row's field; each sprite is named
// after its field ("character", or "pimples[3]" for an array element) for tree dumps and tests.
#pragma once

#include <span>
#include <string>

#include "engine/scene/Sprite.h"
#include "frame/FieldRef.h"
#include "frame/Placement.h"

enum class Fit {
  ScaleMin,  // uniform: scale x scaleMin
  Window,    // scaleX across, scaleY up (full-width panels and backgrounds); scale is ignored
};

// What one row asks for, whatever the screen (members in the order rows list them).
struct SpriteLook {
  const char* name = "";
  const char* image = "";
  double scale = 1.0;  // x scaleMin
  Fit fit = Fit::ScaleMin;
  Place place = Place::Screen;
  engine::Vec2 at{};  // design point (window pixels with Place::Window)
  int z = 0;
  bool hidden = false;
  bool mirrored = false;
  float rotation = 0;
  int opacity = 255;
  int tag = -1;
};

template <class Screen>
struct SpriteRow {
  FieldRef<Screen> field{};
  SpriteLook look{};
  // Instead of one sprite: a part of the screen that makes its own at this point of the order
  // (the strip's slots or arrows, the menu's buttons).
  void (Screen::*part)() = nullptr;
};

// Creates one sprite as `look` says and adds it to `parent`; `index` >= 0 appends "[index]"
// to its name.
engine::Sprite* createRowSprite(engine::Node& parent, const SpriteLook& look, const Placement& placement,
                                int index = -1);

// The set-up loop: rows in order, so later rows draw over earlier ones at the same z-order.
template <class Screen>
void createSprites(Screen& screen, std::span<const SpriteRow<Screen>> rows, const Placement& placement) {
  for (const SpriteRow<Screen>& row : rows) {
    if (row.part) {
      (screen.*row.part)();
      continue;
    }
    engine::Sprite* sprite = createRowSprite(screen, row.look, placement, row.field.index());
    if (row.field) row.field.in(screen) = sprite;
  }
}
