// The make-up station's seven categories as one table: the page each lives on, its button,
// the face layer it dresses, its numbered thumbnails and worn images, the global that keeps
// the choice between visits, the side panel's places and every item's praise.
#pragma once

#include <array>
#include <cstdint>

#include "content/Catalogue.h"

namespace engine {
class Sprite;
}
class MakeUp;

using MakeUpSpriteField = engine::Sprite* MakeUp::*;

// Counts and file stems come from the catalogue (assets/catalogue.json).
inline constexpr int kMakeUpCategoryCount = static_cast<int>(content::makeup::kFamilies.size());
inline constexpr int kMakeUpItemCount = content::kItemsPerFamily;
inline constexpr int kMakeUpSlotsShown = 5;

struct MakeUpCategory {
  int number;  // the value of currentCategory
  int page;    // the page of category buttons it belongs to
  MakeUpSpriteField button;
  MakeUpSpriteField layer;
  const char* thumbnailPattern;  // "…%d.png", item 1 to kMakeUpItemCount
  const char* wornPattern;       // "…%d.png", item 1 to kMakeUpItemCount
  int32_t* global;
  // y of slots 1 to 5 (and 6 to 10) as panel points at design x 90.
  std::array<float, kMakeUpSlotsShown> slotY;
  // Spoken after the sparkle; null where the item has none.
  std::array<const char*, kMakeUpItemCount> praise;
  // A second, shorter lock release after a choice (0: none).
  double extraRelease = 0;
  // The lipstick: its effect runs on the station itself and its praise comes later, so a page
  // or half tap in between silences it.
  double praiseDelay = 0;
};

// The table itself is MakeUp::categories(), which may name the station's private fields.

// The order in which a new station dresses the face from the globals.
inline constexpr std::array<int, kMakeUpCategoryCount> kMakeUpRestoreOrder = {5, 4, 1, 2, 3, 6, 7};
