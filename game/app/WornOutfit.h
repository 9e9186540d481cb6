// The outfit that outlives a wardrobe visit, as the make-up globals do for the make-up: the
// wardrobe wears it when it is built and writes it as she picks; every launch starts afresh.
#pragma once

#include <array>

struct WornOutfit {
  static constexpr int kFirstJewelleryCategory = 4;
  static constexpr int kJewelleryCategories = 6;

  int dressCategory = 1;  // 1 saree, 2 salwar suit
  int dressItem = 10;     // she starts in saree 10
  int hairItem = 1;
  // Item worn of jewellery categories 4 to 9; 0 for none.
  std::array<int, kJewelleryCategories> jewels{};

  // The worn jewel of category `number` (4 to 9), or null for any other category.
  int* jewel(int number);
};

// The one outfit of the running game.
WornOutfit& wornOutfit();
void setWornOutfitToLaunchValues();
