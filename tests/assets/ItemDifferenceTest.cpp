// Every item of a family must look different from every other, worn and as a thumbnail. The
// measure: each image composited over mid grey, the mean RGB distance per pixel between two
// items (0..441) — over the whole tile for thumbnails (the tile and its face are shared, so
// only the item counts), over the pixels either item covers for worn layers (one canvas per
// family). The thresholds sit above the pairs a player could not tell apart at slot size
// (thumbnails 0.5-2.4, worn layers 10-14 before they were redrawn).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "content/Catalogue.h"
#include "frame/AssetNames.h"
#include "support/AssetProbe.h"

namespace {

using testing_support::Pixel;
using testing_support::Surface;

struct ItemFamily {
  const char* name;
  const content::Family* family;
  bool sharedCanvas;  // false where each worn item has its own canvas
  double minWorn, minThumb;
};

// clang-format off
constexpr ItemFamily kFamilies[] = {
    {.name = "iris", .family = &content::makeup::kEyeball, .sharedCanvas = true, .minWorn = 15, .minThumb = 2.5},
    {.name = "eyelash", .family = &content::makeup::kEyelash, .sharedCanvas = true, .minWorn = 15, .minThumb = 2.5},
    {.name = "lipstick", .family = &content::makeup::kLipstick, .sharedCanvas = true, .minWorn = 15, .minThumb = 2.5},
    {.name = "eye shadow", .family = &content::makeup::kEyeshadow, .sharedCanvas = true, .minWorn = 15, .minThumb = 2.5},
    {.name = "eyeliner", .family = &content::makeup::kEyeliner, .sharedCanvas = true, .minWorn = 15, .minThumb = 2.5},
    {.name = "eyebrow", .family = &content::makeup::kEyebrow, .sharedCanvas = true, .minWorn = 15, .minThumb = 2.5},
    {.name = "blush", .family = &content::makeup::kBlush, .sharedCanvas = true, .minWorn = 15, .minThumb = 2.5},
    {.name = "hair", .family = &content::dressup::kHair, .sharedCanvas = true, .minWorn = 30, .minThumb = 6},
    {.name = "saree", .family = &content::dressup::kSaree, .sharedCanvas = true, .minWorn = 30, .minThumb = 6},
    {.name = "salwar", .family = &content::dressup::kSalwar, .sharedCanvas = true, .minWorn = 30, .minThumb = 6},
    {.name = "necklace", .family = &content::dressup::kNecklace, .sharedCanvas = false, .minWorn = 0, .minThumb = 2.5},
    {.name = "earring", .family = &content::dressup::kEarring, .sharedCanvas = false, .minWorn = 0, .minThumb = 2.5},
    {.name = "bindi", .family = &content::dressup::kBindi, .sharedCanvas = false, .minWorn = 0, .minThumb = 2.5},
    {.name = "tika", .family = &content::dressup::kTika, .sharedCanvas = false, .minWorn = 0, .minThumb = 2.5},
    {.name = "nose ring", .family = &content::dressup::kNosering, .sharedCanvas = false, .minWorn = 0, .minThumb = 2.5},
    {.name = "tassel", .family = &content::dressup::kLatkan, .sharedCanvas = false, .minWorn = 0, .minThumb = 2.5},
};
// clang-format on

// An item that wears another's image is shown alike by the game itself (earring 5 wears
// earring 6): that pair of thumbnails may look the same.
struct AlikePair {
  int first = 0, second = 0;
};

AlikePair AlikeIn(const content::Family* family) {
  const auto& families = content::dressup::kFamilies;
  for (const content::WornSwap& s : content::dressup::kWornSwaps) {
    if (families[static_cast<std::size_t>(s.category - 1)] == family) {
      return {std::min(s.item, s.wornItem), std::max(s.item, s.wornItem)};
    }
  }
  return {};
}

std::array<double, 3> OverGrey(const std::array<std::uint8_t, 4>& p) {
  const double a = p[3] / 255.0;
  return {p[0] * a + 128 * (1 - a), p[1] * a + 128 * (1 - a), p[2] * a + 128 * (1 - a)};
}

double MeanDifference(const SDL_Surface* a, const SDL_Surface* b, bool coveredOnly) {
  double total = 0;
  long counted = 0;
  for (int y = 0; y < a->h; ++y) {
    for (int x = 0; x < a->w; ++x) {
      const auto pa = Pixel(a, x, y), pb = Pixel(b, x, y);
      if (coveredOnly && pa[3] < 8 && pb[3] < 8) continue;
      const auto ca = OverGrey(pa), cb = OverGrey(pb);
      total += std::hypot(ca[0] - cb[0], ca[1] - cb[1], ca[2] - cb[2]);
      ++counted;
    }
  }
  return counted ? total / static_cast<double>(counted) : 0.0;
}

struct Closest {
  double difference = 1e9;
  int first = 0, second = 0;
};

// The closest pair of the items of one file pattern; every image must share the first one's size.
Closest ClosestPair(const char* pattern, int count, bool coveredOnly, AlikePair alike = {}) {
  std::vector<Surface> items;
  for (int n = 1; n <= count; ++n) {
    const std::string name = numberedFile(pattern, n);
    items.push_back(testing_support::LoadRgba(std::filesystem::path(MAKEOVER_ASSET_DIR) / name));
    EXPECT_TRUE(items.back()) << name << ": " << IMG_GetError();
    if (!items.back()) return {};
    EXPECT_TRUE(items.back()->w == items[0]->w && items.back()->h == items[0]->h) << name << " has its own canvas";
    if (items.back()->w != items[0]->w || items.back()->h != items[0]->h) return {};
  }
  Closest best;
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      if (i + 1 == alike.first && j + 1 == alike.second) continue;
      const double d = MeanDifference(items[static_cast<std::size_t>(i)].get(), items[static_cast<std::size_t>(j)].get(), coveredOnly);
      if (d < best.difference) best = {d, i + 1, j + 1};
    }
  }
  return best;
}

TEST(ItemDifference, EveryItemOfAFamilyLooksDifferentWornAndAsAThumbnail) {
  IMG_Init(IMG_INIT_PNG);
  for (const ItemFamily& f : kFamilies) {
    SCOPED_TRACE(f.name);
    const Closest thumbs = ClosestPair(f.family->thumbPattern, f.family->items, false, AlikeIn(f.family));
    EXPECT_GE(thumbs.difference, f.minThumb) << "thumbnails " << thumbs.first << " and " << thumbs.second;
    std::printf("%-10s closest thumbnails %d~%d %.1f", f.name, thumbs.first, thumbs.second, thumbs.difference);
    if (f.sharedCanvas) {
      const Closest worn = ClosestPair(f.family->wornPattern, f.family->items, true);
      EXPECT_GE(worn.difference, f.minWorn) << "worn " << worn.first << " and " << worn.second;
      std::printf(", worn %d~%d %.1f", worn.first, worn.second, worn.difference);
    }
    std::printf("\n");
  }
}

}  // namespace
