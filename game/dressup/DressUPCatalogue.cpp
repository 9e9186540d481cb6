#include "dressup/DressUPCatalogue.h"

#include "dressup/DressUP.h"
#include "dressup/DressUPRows.h"
#include "frame/AssetNames.h"
#include "frame/Placement.h"

namespace dressup {
namespace {

using namespace content::dressup;

// Item n's praise per category, one row per item as the wardrobe's designers listed them;
// null where an item has none. "Execellent.mp3" and "fanstatic.mp3" are files of their own.
using PraiseRow = std::array<const char*, kDressCategoryCount>;
// clang-format off
constexpr std::array<PraiseRow, kItemsPerCategory> kPraise{{
    // Saree          Salwar            Hair             Necklace          Earring           Bindi             Tika               Nose ring         Latkan
    {"Wow.mp3",       nullptr,          "fantastic.mp3", "fantastic.mp3",  "fantastic.mp3",  "Wow.mp3",        "Wow.mp3",         "Awesome.mp3",    "Awesome.mp3"},
    {"Awesome.mp3",   "Wow.mp3",        "Awesome.mp3",   "Awesome.mp3",    "Great.mp3",      "perfect.mp3",    "perfect.mp3",     "Excellent.mp3",  "fantastic.mp3"},
    {"fantastic.mp3", nullptr,          nullptr,         nullptr,          nullptr,          nullptr,          "Awesome.mp3",     nullptr,          nullptr},
    {nullptr,         "Awesome.mp3",    "Wow.mp3",       "correct.mp3",    "perfect.mp3",    "Superb.mp3",     nullptr,           "fanstatic.mp3",  "Great.mp3"},
    {"Superb.mp3",    nullptr,          "Superb.mp3",    nullptr,          "Excellent.mp3",  "Awesome.mp3",    "Excellent.mp3",   "Superb.mp3",     "Superb.mp3"},
    {nullptr,         "Execellent.mp3", nullptr,         "Wow.mp3",        nullptr,          nullptr,          "Great.mp3",       "Great.mp3",      nullptr},
    {"Excellent.mp3", nullptr,          "Excellent.mp3", nullptr,          "Awesome.mp3",    "correct.mp3",    nullptr,           nullptr,          "Awesome.mp3"},
    {nullptr,         "perfect.mp3",    nullptr,         "Superb.mp3",     nullptr,          "Wow.mp3",        "fantastic.mp3",   "Awesome.mp3",    nullptr},
    {"Great.mp3",     "Great.mp3",      "Wow.mp3",       nullptr,          "Superb.mp3",     nullptr,          "Wow.mp3",         nullptr,          "Wow.mp3"},
    {"perfect.mp3",   "Superb.mp3",     "Great.mp3",     "Awesome.mp3",    "Wow.mp3",        "Excellent.mp3",  "thatsGreat.mp3",  "perfect.mp3",    "thatsGreat.mp3"},
}};
// clang-format on

// The catalogue gives the tassel's points as the figure rule takes them; the station's rows
// name them before its shift is taken off.
engine::Vec2 beforeFigureShift(content::Point p) { return {p.x, p.y + kDressUPLayout.figureShiftY}; }

bool isItem(int item) { return item >= 1 && item <= kItemsPerCategory; }

}  // namespace

const std::array<StripCategory, kDressCategoryCount> kDressStrip{{
    {.pattern = kSaree.thumbPattern, .y = {898, 804, 710, 616, 521}},
    {.pattern = kSalwar.thumbPattern, .y = {900, 806, 712, 617, 523}},
    {.pattern = kHair.thumbPattern, .y = {892, 798, 704, 609, 515}},
    {.pattern = kNecklace.thumbPattern, .y = {902, 808, 714, 619, 525}},
    {.pattern = kEarring.thumbPattern, .y = {901, 807, 713, 618, 524}},
    {.pattern = kBindi.thumbPattern, .y = {895, 801, 707, 612, 518}},
    {.pattern = kTika.thumbPattern, .y = {901, 807, 713, 619, 524}},
    {.pattern = kNosering.thumbPattern, .y = {901, 807, 713, 619, 524}},
    {.pattern = kLatkan.thumbPattern, .y = {895, 801, 707, 612, 518}},
}};

}  // namespace dressup

using namespace dressup;
namespace family = content::dressup;

const std::array<DressCategory, kDressCategoryCount> DressUPRows::kCategories{{
    {.number = 1, .treatment = Treatment::Dress, .page = 1, .placeX = 160, .icon = &DressUP::sareeIcon,
     .wornPattern = family::kSaree.wornPattern, .worn = &DressUP::body, .flyer = nullptr},
    {.number = 2, .treatment = Treatment::Dress, .page = 1, .placeX = 320, .icon = &DressUP::salwarIcon,
     .wornPattern = family::kSalwar.wornPattern, .worn = &DressUP::body, .flyer = nullptr},
    {.number = 3, .treatment = Treatment::Hair, .page = 1, .placeX = 480, .icon = &DressUP::hairIcon,
     .wornPattern = family::kHair.wornPattern, .worn = &DressUP::hairLayer, .flyer = nullptr},
    {.number = 4, .treatment = Treatment::Jewellery, .page = 2, .placeX = 160, .icon = &DressUP::necklaceIcon,
     .wornPattern = family::kNecklace.wornPattern, .worn = &DressUP::necklaceLayer, .flyer = &DressUP::necklaceFlyer},
    {.number = 5, .treatment = Treatment::Jewellery, .page = 2, .placeX = 320, .icon = &DressUP::earringIcon,
     .wornPattern = family::kEarring.wornPattern, .worn = &DressUP::earringLayer, .flyer = &DressUP::earringFlyer},
    {.number = 6, .treatment = Treatment::Jewellery, .page = 2, .placeX = 480, .icon = &DressUP::bindiIcon,
     .wornPattern = family::kBindi.wornPattern, .worn = &DressUP::bindiLayer, .flyer = &DressUP::bindiFlyer},
    {.number = 7, .treatment = Treatment::Jewellery, .page = 3, .placeX = 160, .icon = &DressUP::tikaIcon,
     .wornPattern = family::kTika.wornPattern, .worn = &DressUP::tikaLayer, .flyer = &DressUP::tikaFlyer},
    {.number = 8, .treatment = Treatment::Jewellery, .page = 3, .placeX = 320, .icon = &DressUP::noseRingIcon,
     .wornPattern = family::kNosering.wornPattern, .worn = &DressUP::noseRingLayer, .flyer = &DressUP::noseRingFlyer},
    {.number = 9, .treatment = Treatment::Jewellery, .page = 3, .placeX = 480, .icon = &DressUP::latkanIcon,
     .wornPattern = family::kLatkan.wornPattern, .worn = &DressUP::latkanLayer, .flyer = &DressUP::latkanFlyer},
}};

namespace dressup {

const std::array<DressCategory, kDressCategoryCount>& dressCategories() { return DressUPRows::kCategories; }

const DressCategory* dressCategory(int number) {
  if (number < 1 || number > kDressCategoryCount) return nullptr;
  return &DressUPRows::kCategories[static_cast<std::size_t>(number - 1)];
}

int firstDressCategoryOfPage(int page) { return page >= 1 && page <= 3 ? 3 * page - 2 : 0; }

const char* praiseFor(int category, int item) {
  if (!dressCategory(category) || !isItem(item)) return nullptr;
  return kPraise[static_cast<std::size_t>(item - 1)][static_cast<std::size_t>(category - 1)];
}

std::string wornImage(int category, int item) {
  const DressCategory* c = dressCategory(category);
  if (!c || !isItem(item)) return "";
  int shown = item;
  for (const content::WornSwap& e : kWornSwaps) {
    if (e.category == category && e.item == item) shown = e.wornItem;
  }
  return numberedFile(c->wornPattern, shown);
}

engine::Vec2 tasselPlace(int category, int item) {
  if ((category != 1 && category != 2) || !isItem(item)) return beforeFigureShift(kSareeTassels.back());
  const auto& points = category == 1 ? kSareeTassels : kSalwarTassels;
  return beforeFigureShift(points[static_cast<std::size_t>(item - 1)]);
}

}  // namespace dressup
