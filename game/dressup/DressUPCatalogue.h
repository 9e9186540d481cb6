// The wardrobe as data: the nine categories (their icon, page and place in the bottom row,
// thumbnails and slot heights, what item n puts on and with which sprites), the praise of
// every item, and where the tassel hangs on each dress.
#pragma once

#include <string>

#include "content/Catalogue.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Sprite.h"
#include "frame/CatalogueStation.h"

class DressUP;

namespace dressup {

using DressUPSprite = engine::Sprite* DressUP::*;

enum class Treatment { Dress, Hair, Jewellery };

// What only the wardrobe's categories have.
struct DressWear {
  Treatment treatment = Treatment::Dress;
  DressUPSprite flyer = nullptr;  // jewellery only: the copy that flies onto the figure
};

// The table itself is DressUP::categories(), which may name the station's private fields.
using DressCategory = CatalogueCategory<DressUP, DressWear>;

// The families, their counts and file stems come from the catalogue (assets/catalogue.json).
inline constexpr int kDressCategoryCount = static_cast<int>(content::dressup::kFamilies.size());
inline constexpr int kItemsPerCategory = content::kItemsPerFamily;

// The item's spoken praise, or null: some items have none.
const char* praiseFor(int category, int item);
// The image item n of a category wears; earring 5 wears earring 6's image (the catalogue's
// swaps).
std::string wornImage(int category, int item);
// Design point of the tassel on a dress (category 1 or 2, item 1 to 10), before the figure's
// 70 is taken off: the catalogue's point plus that 70. Saree 10's place for anything else:
// she starts in saree 10.
engine::Vec2 tasselPlace(int category, int item);

// The make-up family as the wardrobe's figure wears it (its images and layer place), or null
// for a family she does not wear here.
constexpr const content::WardrobeMakeUp* wardrobeMakeUp(const content::Family& family) {
  for (const content::WardrobeMakeUp& row : content::dressup::kWornMakeUp) {
    if (row.family == &family) return &row;
  }
  return nullptr;
}

}  // namespace dressup
