/*
 * Holds the wardrobe's fixed table and answers lookups by category and item number. When an item
 * is put on, its row says which sprites take part, wornImage names the picture, tasselPlace gives
 * the point for a dress's tassel and praiseFor the sound to play. Categories and items count from
 * 1 while the arrays count from 0, so numbers are checked before one is taken off. A number out of
 * range gives null, an empty name or saree 10's place.
 */
#include "dressup/DressUPCatalogue.h"

#include <array>

#include "dressup/DressUP.h"
#include "frame/AssetNames.h"
#include "frame/Placement.h"

namespace dressup {
namespace {

using namespace content::dressup;

// The catalogue gives the tassel's points as the figure rule takes them; the station's rows
// name them before its shift is taken off.
engine::Vec2 beforeFigureShift(content::Point p) { return {p.x, p.y + kDressUPLayout.figureShiftY}; }

// Item 0, which the kept outfit uses for no jewel, fails here; without this check item - 1 would
// turn into a huge index once cast to size_t.
bool isItem(int item) { return item >= 1 && item <= kItemsPerCategory; }

// The bottom row stands at design y 60; the icons at x 160, 320 and 480 of each trio.
constexpr float kIconRowY = 60;

}  // namespace

}  // namespace dressup

using namespace dressup;
namespace family = content::dressup;

// Item n's praise follows the thumbnails, null where an item has none. "Execellent.mp3" and
// "fanstatic.mp3" are files of their own.
// clang-format off
std::span<const DressCategory> DressUP::categories() {
  // Three categories share a page, in the order of their numbers: category 5 is the second of page
  // 2, so its icon rests at x 320. Categories 1 and 2 both dress the body sprite, so putting on a
  // salwar suit replaces the saree. The jewellery rows must stay numbered 4 to 9, the range
  // WornOutfit::jewel accepts, and each must name a flyer, because wearJewellery reads through
  // that member pointer before it tests the sprite.
  static const DressCategory kCategories[] = {
      {.number = 1, .page = 1, .button = &DressUP::sareeIcon, .rest = {160, kIconRowY},
       .strip = {.pattern = family::kSaree.thumbPattern, .y = {898, 804, 710, 616, 521}},
       .wornPattern = family::kSaree.wornPattern, .worn = &DressUP::body,
       .praise = {"Wow.mp3", "Awesome.mp3", "fantastic.mp3", nullptr, "Superb.mp3", nullptr, "Excellent.mp3", nullptr, "Great.mp3", "perfect.mp3"},
       .wear = {.treatment = Treatment::Dress}},
      {.number = 2, .page = 1, .button = &DressUP::salwarIcon, .rest = {320, kIconRowY},
       .strip = {.pattern = family::kSalwar.thumbPattern, .y = {900, 806, 712, 617, 523}},
       .wornPattern = family::kSalwar.wornPattern, .worn = &DressUP::body,
       .praise = {nullptr, "Wow.mp3", nullptr, "Awesome.mp3", nullptr, "Execellent.mp3", nullptr, "perfect.mp3", "Great.mp3", "Superb.mp3"},
       .wear = {.treatment = Treatment::Dress}},
      {.number = 3, .page = 1, .button = &DressUP::hairIcon, .rest = {480, kIconRowY},
       .strip = {.pattern = family::kHair.thumbPattern, .y = {892, 798, 704, 609, 515}},
       .wornPattern = family::kHair.wornPattern, .worn = &DressUP::hairLayer,
       .praise = {"fantastic.mp3", "Awesome.mp3", nullptr, "Wow.mp3", "Superb.mp3", nullptr, "Excellent.mp3", nullptr, "Wow.mp3", "Great.mp3"},
       .wear = {.treatment = Treatment::Hair}},
      {.number = 4, .page = 2, .button = &DressUP::necklaceIcon, .rest = {160, kIconRowY},
       .strip = {.pattern = family::kNecklace.thumbPattern, .y = {902, 808, 714, 619, 525}},
       .wornPattern = family::kNecklace.wornPattern, .worn = &DressUP::necklaceLayer,
       .praise = {"fantastic.mp3", "Awesome.mp3", nullptr, "correct.mp3", nullptr, "Wow.mp3", nullptr, "Superb.mp3", nullptr, "Awesome.mp3"},
       .wear = {.treatment = Treatment::Jewellery, .flyer = &DressUP::necklaceFlyer}},
      {.number = 5, .page = 2, .button = &DressUP::earringIcon, .rest = {320, kIconRowY},
       .strip = {.pattern = family::kEarring.thumbPattern, .y = {901, 807, 713, 618, 524}},
       .wornPattern = family::kEarring.wornPattern, .worn = &DressUP::earringLayer,
       .praise = {"fantastic.mp3", "Great.mp3", nullptr, "perfect.mp3", "Excellent.mp3", nullptr, "Awesome.mp3", nullptr, "Superb.mp3", "Wow.mp3"},
       .wear = {.treatment = Treatment::Jewellery, .flyer = &DressUP::earringFlyer}},
      {.number = 6, .page = 2, .button = &DressUP::bindiIcon, .rest = {480, kIconRowY},
       .strip = {.pattern = family::kBindi.thumbPattern, .y = {895, 801, 707, 612, 518}},
       .wornPattern = family::kBindi.wornPattern, .worn = &DressUP::bindiLayer,
       .praise = {"Wow.mp3", "perfect.mp3", nullptr, "Superb.mp3", "Awesome.mp3", nullptr, "correct.mp3", "Wow.mp3", nullptr, "Excellent.mp3"},
       .wear = {.treatment = Treatment::Jewellery, .flyer = &DressUP::bindiFlyer}},
      {.number = 7, .page = 3, .button = &DressUP::tikaIcon, .rest = {160, kIconRowY},
       .strip = {.pattern = family::kTika.thumbPattern, .y = {901, 807, 713, 619, 524}},
       .wornPattern = family::kTika.wornPattern, .worn = &DressUP::tikaLayer,
       .praise = {"Wow.mp3", "perfect.mp3", "Awesome.mp3", nullptr, "Excellent.mp3", "Great.mp3", nullptr, "fantastic.mp3", "Wow.mp3", "thatsGreat.mp3"},
       .wear = {.treatment = Treatment::Jewellery, .flyer = &DressUP::tikaFlyer}},
      {.number = 8, .page = 3, .button = &DressUP::noseRingIcon, .rest = {320, kIconRowY},
       .strip = {.pattern = family::kNosering.thumbPattern, .y = {901, 807, 713, 619, 524}},
       .wornPattern = family::kNosering.wornPattern, .worn = &DressUP::noseRingLayer,
       .praise = {"Awesome.mp3", "Excellent.mp3", nullptr, "fanstatic.mp3", "Superb.mp3", "Great.mp3", nullptr, "Awesome.mp3", nullptr, "perfect.mp3"},
       .wear = {.treatment = Treatment::Jewellery, .flyer = &DressUP::noseRingFlyer}},
      {.number = 9, .page = 3, .button = &DressUP::latkanIcon, .rest = {480, kIconRowY},
       .strip = {.pattern = family::kLatkan.thumbPattern, .y = {895, 801, 707, 612, 518}},
       .wornPattern = family::kLatkan.wornPattern, .worn = &DressUP::latkanLayer,
       .praise = {"Awesome.mp3", "fantastic.mp3", nullptr, "Great.mp3", "Superb.mp3", nullptr, "Awesome.mp3", nullptr, "Wow.mp3", "thatsGreat.mp3"},
       .wear = {.treatment = Treatment::Jewellery, .flyer = &DressUP::latkanFlyer}},
  };
  // The span refers to the static rows, so it stays valid after the call returns.
  return kCategories;
}
// clang-format on

namespace dressup {

// Null covers both a bad number and an item without praise, and wearAndPraise then plays the image
// change alone. Saree 4 reads index 3, which is null.
const char* praiseFor(int category, int item) {
  const DressCategory* c = DressUP::category(category);
  if (!c || !isItem(item)) return nullptr;
  return c->praise[static_cast<std::size_t>(item - 1)];
}

// An empty name means no such item; wearKeptOutfit then leaves the dress or hair sprite as it is.
std::string wornImage(int category, int item) {
  const DressCategory* c = DressUP::category(category);
  if (!c || !isItem(item)) return "";
  int shown = item;
  for (const content::WornSwap& e : kWornSwaps) {
    // Compares with the item asked for, not with the swapped number, so swaps do not chain:
    // earring 5 becomes 6, and a swap listed for 6 would not move it on. If two rows name the same
    // item, the later one wins.
    if (e.category == category && e.item == item) shown = e.wornItem;
  }
  return numberedFile(c->wornPattern, shown);
}

// The shift added here is the one the figure placement takes off again, so callers must pass the
// result through place(Place::Figure, ...). With a shift of 70, a catalogue y of 400 comes back as
// 470.
engine::Vec2 tasselPlace(int category, int item) {
  // The last saree point stands in for bad input, which is saree 10's place as long as the list
  // ends with item 10.
  if ((category != 1 && category != 2) || !isItem(item)) return beforeFigureShift(kSareeTassels.back());
  const auto& points = category == 1 ? kSareeTassels : kSalwarTassels;
  // Both lists need a point for every item up to kItemsPerCategory, since only the item number is
  // checked, not the list's length.
  return beforeFigureShift(points[static_cast<std::size_t>(item - 1)]);
}

}  // namespace dressup
