/*
 * Keeps the running game's one outfit, built on first use.
 */
#include "app/WornOutfit.h"

int* WornOutfit::jewel(int number) {
  // Category 4 gives index 0 and 9 gives 5; 3 gives -1, so null.
  const int index = number - kFirstJewelleryCategory;
  if (index < 0 || index >= kJewelleryCategories) return nullptr;
  return &jewels[static_cast<std::size_t>(index)];
}

WornOutfit& wornOutfit() {
  static WornOutfit outfit;
  return outfit;
}

void setWornOutfitToLaunchValues() { wornOutfit() = WornOutfit{}; }
