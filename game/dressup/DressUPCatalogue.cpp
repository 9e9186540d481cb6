#include "dressup/DressUPCatalogue.h"

#include <array>

#include "dressup/DressUP.h"
#include "frame/AssetNames.h"

namespace dressup {
namespace {

// Earring 5 was drawn as a copy of earring 6, and the wardrobe puts that copy on.
struct WornException {
  int category;
  int item;
  int wornItem;
};
constexpr WornException kWornExceptions[] = {{.category = 5, .item = 5, .wornItem = 6}};

// Where the tassel hangs at the waist of each dress, as design points before the figure's 70.
struct TasselRow {
  engine::Vec2 saree;
  engine::Vec2 salwar;
};
constexpr std::array<TasselRow, kItemsPerCategory> kTasselPlaces{{
    {.saree = {256, 681}, .salwar = {284, 713}},
    {.saree = {238, 683}, .salwar = {256, 701}},
    {.saree = {250, 701}, .salwar = {254, 681}},
    {.saree = {244, 683}, .salwar = {286, 695}},
    {.saree = {246, 671}, .salwar = {246, 665}},
    {.saree = {238, 683}, .salwar = {270, 689}},
    {.saree = {262, 665}, .salwar = {272, 707}},
    {.saree = {252, 697}, .salwar = {248, 627}},
    {.saree = {226, 626}, .salwar = {268, 685}},
    {.saree = {268, 707}, .salwar = {274, 689}},
}};

bool isItem(int item) { return item >= 1 && item <= kItemsPerCategory; }

// The bottom row stands at design y 60; the icons at x 160, 320 and 480 of each trio.
constexpr float kIconRowY = 60;

}  // namespace

}  // namespace dressup

using namespace dressup;

// Item n's praise follows the thumbnails, null where an item has none. "Execellent.mp3" and
// "fanstatic.mp3" are files of their own.
// clang-format off
std::span<const DressCategory> DressUP::categories() {
  static const DressCategory kCategories[] = {
      {.number = 1, .page = 1, .button = &DressUP::sareeIcon, .rest = {160, kIconRowY},
       .strip = {.pattern = "dressup_dress1_Thumb%d.png", .y = {898, 804, 710, 616, 521}},
       .wornPattern = "dressup_Type1_Dress%d.png", .worn = &DressUP::body,
       .praise = {"Wow.mp3", "Awesome.mp3", "fantastic.mp3", nullptr, "Superb.mp3", nullptr, "Excellent.mp3", nullptr, "Great.mp3", "perfect.mp3"},
       .wear = {.treatment = Treatment::Dress}},
      {.number = 2, .page = 1, .button = &DressUP::salwarIcon, .rest = {320, kIconRowY},
       .strip = {.pattern = "dressup_dress2_Thumb%d.png", .y = {900, 806, 712, 617, 523}},
       .wornPattern = "dressup_Type2_Dress%d.png", .worn = &DressUP::body,
       .praise = {nullptr, "Wow.mp3", nullptr, "Awesome.mp3", nullptr, "Execellent.mp3", nullptr, "perfect.mp3", "Great.mp3", "Superb.mp3"},
       .wear = {.treatment = Treatment::Dress}},
      {.number = 3, .page = 1, .button = &DressUP::hairIcon, .rest = {480, kIconRowY},
       .strip = {.pattern = "dressup_Thumb_hair%d.png", .y = {892, 798, 704, 609, 515}},
       .wornPattern = "dressup_hair%d.png", .worn = &DressUP::hairLayer,
       .praise = {"fantastic.mp3", "Awesome.mp3", nullptr, "Wow.mp3", "Superb.mp3", nullptr, "Excellent.mp3", nullptr, "Wow.mp3", "Great.mp3"},
       .wear = {.treatment = Treatment::Hair}},
      {.number = 4, .page = 2, .button = &DressUP::necklaceIcon, .rest = {160, kIconRowY},
       .strip = {.pattern = "Mackup_Thumb_necklase%d.png", .y = {902, 808, 714, 619, 525}},
       .wornPattern = "dressup_necklace%d.png", .worn = &DressUP::necklaceLayer,
       .praise = {"fantastic.mp3", "Awesome.mp3", nullptr, "correct.mp3", nullptr, "Wow.mp3", nullptr, "Superb.mp3", nullptr, "Awesome.mp3"},
       .wear = {.treatment = Treatment::Jewellery, .flyer = &DressUP::necklaceFlyer}},
      {.number = 5, .page = 2, .button = &DressUP::earringIcon, .rest = {320, kIconRowY},
       .strip = {.pattern = "Mackup_Thumb_earring%d.png", .y = {901, 807, 713, 618, 524}},
       .wornPattern = "dressup_earring%d.png", .worn = &DressUP::earringLayer,
       .praise = {"fantastic.mp3", "Great.mp3", nullptr, "perfect.mp3", "Excellent.mp3", nullptr, "Awesome.mp3", nullptr, "Superb.mp3", "Wow.mp3"},
       .wear = {.treatment = Treatment::Jewellery, .flyer = &DressUP::earringFlyer}},
      {.number = 6, .page = 2, .button = &DressUP::bindiIcon, .rest = {480, kIconRowY},
       .strip = {.pattern = "dressup_Thumb_bindi%d.png", .y = {895, 801, 707, 612, 518}},
       .wornPattern = "dressup_Bindi%d.png", .worn = &DressUP::bindiLayer,
       .praise = {"Wow.mp3", "perfect.mp3", nullptr, "Superb.mp3", "Awesome.mp3", nullptr, "correct.mp3", "Wow.mp3", nullptr, "Excellent.mp3"},
       .wear = {.treatment = Treatment::Jewellery, .flyer = &DressUP::bindiFlyer}},
      {.number = 7, .page = 3, .button = &DressUP::tikaIcon, .rest = {160, kIconRowY},
       .strip = {.pattern = "dressup_Thumb_Tikka%d.png", .y = {901, 807, 713, 619, 524}},
       .wornPattern = "dressup_tika%d.png", .worn = &DressUP::tikaLayer,
       .praise = {"Wow.mp3", "perfect.mp3", "Awesome.mp3", nullptr, "Excellent.mp3", "Great.mp3", nullptr, "fantastic.mp3", "Wow.mp3", "thatsGreat.mp3"},
       .wear = {.treatment = Treatment::Jewellery, .flyer = &DressUP::tikaFlyer}},
      {.number = 8, .page = 3, .button = &DressUP::noseRingIcon, .rest = {320, kIconRowY},
       .strip = {.pattern = "dressup_Thumb_nosering%d.png", .y = {901, 807, 713, 619, 524}},
       .wornPattern = "dressup_nosering%d.png", .worn = &DressUP::noseRingLayer,
       .praise = {"Awesome.mp3", "Excellent.mp3", nullptr, "fanstatic.mp3", "Superb.mp3", "Great.mp3", nullptr, "Awesome.mp3", nullptr, "perfect.mp3"},
       .wear = {.treatment = Treatment::Jewellery, .flyer = &DressUP::noseRingFlyer}},
      {.number = 9, .page = 3, .button = &DressUP::latkanIcon, .rest = {480, kIconRowY},
       .strip = {.pattern = "dressup_latkan_Thumb%d.png", .y = {895, 801, 707, 612, 518}},
       .wornPattern = "dressup_latkan%d.png", .worn = &DressUP::latkanLayer,
       .praise = {"Awesome.mp3", "fantastic.mp3", nullptr, "Great.mp3", "Superb.mp3", nullptr, "Awesome.mp3", nullptr, "Wow.mp3", "thatsGreat.mp3"},
       .wear = {.treatment = Treatment::Jewellery, .flyer = &DressUP::latkanFlyer}},
  };
  return kCategories;
}
// clang-format on

namespace dressup {

const char* praiseFor(int category, int item) {
  const DressCategory* c = DressUP::category(category);
  if (!c || !isItem(item)) return nullptr;
  return c->praise[static_cast<std::size_t>(item - 1)];
}

std::string wornImage(int category, int item) {
  const DressCategory* c = DressUP::category(category);
  if (!c || !isItem(item)) return "";
  int shown = item;
  for (const WornException& e : kWornExceptions) {
    if (e.category == category && e.item == item) shown = e.wornItem;
  }
  return numberedFile(c->wornPattern, shown);
}

engine::Vec2 tasselPlace(int category, int item) {
  if ((category != 1 && category != 2) || !isItem(item)) return kTasselPlaces.back().saree;
  const TasselRow& row = kTasselPlaces[static_cast<std::size_t>(item - 1)];
  return category == 1 ? row.saree : row.salwar;
}

}  // namespace dressup
