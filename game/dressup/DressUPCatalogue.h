// The wardrobe as data: the nine categories (their icon, page and place in the bottom row,
// thumbnails and slot heights, what item n puts on and with which sprites), the praise of
// every item, and where the tassel hangs on each dress.
#pragma once

#include <array>
#include <string>

#include "content/Catalogue.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Sprite.h"
#include "frame/ThumbStrip.h"

class DressUP;

namespace dressup {

using DressUPSprite = engine::Sprite* DressUP::*;

enum class Treatment { Dress, Hair, Jewellery };

struct DressCategory {
  int number;  // the value of currentCategory
  Treatment treatment;
  int page;      // the trio of the bottom row it belongs to
  float placeX;  // design x of its icon's place; the row stands at design y 60
  DressUPSprite icon;
  const char* wornPattern;
  DressUPSprite worn;   // the sprite item n changes
  DressUPSprite flyer;  // jewellery only: the copy that flies onto the figure
};

// Counts and file stems come from the catalogue (assets/catalogue.json).
inline constexpr int kDressCategoryCount = static_cast<int>(content::dressup::kFamilies.size());
inline constexpr int kItemsPerCategory = content::kItemsPerFamily;
inline constexpr float kIconRowY = 60;

// The side panel's thumbnails and slot heights, categories 1 to 9 in order.
extern const std::array<StripCategory, kDressCategoryCount> kDressStrip;

// Categories 1 to 9 in order.
const std::array<DressCategory, kDressCategoryCount>& dressCategories();
// Null outside 1 to 9.
const DressCategory* dressCategory(int number);
// The first category of a trio of the bottom row (1, 4 or 7); 0 outside 1 to 3.
int firstDressCategoryOfPage(int page);

// The item's spoken praise, or null: some items have none.
const char* praiseFor(int category, int item);
// The image item n of a category wears; earring 5 wears earring 6's image (the catalogue's
// swaps).
std::string wornImage(int category, int item);
// Design point of the tassel on a dress (category 1 or 2, item 1 to 10), before the figure's
// 70 is taken off: the catalogue's point plus that 70. Saree 10's place for anything else:
// she starts in saree 10.
engine::Vec2 tasselPlace(int category, int item);

}  // namespace dressup
