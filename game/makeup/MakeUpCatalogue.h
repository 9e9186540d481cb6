// The make-up station's seven categories as one table: the page each lives on, its button,
// its numbered thumbnails and slot places, and what an item wears: the face layer, its worn
// images, the global that keeps the choice between visits and every item's praise.
#pragma once

#include <array>
#include <cstdint>

#include "frame/CatalogueStation.h"

class MakeUp;

using MakeUpSpriteField = engine::Sprite* MakeUp::*;

inline constexpr int kMakeUpCategoryCount = 7;
inline constexpr int kMakeUpItemCount = 10;

struct MakeUpWear {
  MakeUpSpriteField layer = nullptr;
  const char* wornPattern = "";  // "…%d.png", item 1 to 10
  int32_t* global = nullptr;
  // Spoken after the sparkle; null where the item has none.
  std::array<const char*, kMakeUpItemCount> praise{};
  // A second, shorter lock release after a choice (0: none).
  double extraRelease = 0;
  // The lipstick: its effect runs on the station itself and its praise comes later, so a page
  // or half tap in between silences it.
  double praiseDelay = 0;
};

using MakeUpCategory = CatalogueCategory<MakeUp, MakeUpWear>;

// The table itself is MakeUp::categories(), which may name the station's private fields.

// The order in which a new station dresses the face from the globals.
inline constexpr std::array<int, kMakeUpCategoryCount> kMakeUpRestoreOrder = {5, 4, 1, 2, 3, 6, 7};
