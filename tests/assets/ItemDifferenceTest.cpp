// Every item of a family must look different from every other, worn and as a thumbnail. The
// measure: each image composited over mid grey, the mean RGB distance per pixel between two
// items (0..441) — over the whole tile for thumbnails (the tile and its face are shared, so
// only the item counts), over the pixels either item covers for worn layers (one canvas per
// family). The thresholds sit above the pairs a player could not tell apart at slot size
// (thumbnails 0.5-2.4, worn layers 10-14 before they were redrawn).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/AssetProbe.h"

namespace {

using testing_support::Pixel;
using testing_support::Surface;

struct ItemFamily {
  const char* name;
  const char* wornStem;  // nullptr where each item has its own canvas
  const char* thumbStem;
  double minWorn, minThumb;
  int alikeFirst = 0, alikeSecond = 0;  // a pair the game itself shows alike
};

constexpr ItemFamily kFamilies[] = {
    {.name = "iris", .wornStem = "Mackup_Use_eyeball", .thumbStem = "Mackup_Thumb_eyeball", .minWorn = 15, .minThumb = 2.5},
    {.name = "eyelash", .wornStem = "Mackup_Use_eyelash", .thumbStem = "Mackup_Thumb_eyelash", .minWorn = 15, .minThumb = 2.5},
    {.name = "lipstick", .wornStem = "Mackup_Use_Lips", .thumbStem = "Mackup_Thumb_lipstic", .minWorn = 15, .minThumb = 2.5},
    {.name = "eye shadow", .wornStem = "Mackup_Use_eyeshadow", .thumbStem = "Mackup_Thumb_eyeshadow", .minWorn = 15, .minThumb = 2.5},
    {.name = "eyeliner", .wornStem = "Mackup_Use_eyeliner", .thumbStem = "Mackup_Thumb_eyeliner", .minWorn = 15, .minThumb = 2.5},
    {.name = "eyebrow", .wornStem = "Mackup_Use_eyebrow", .thumbStem = "Mackup_Thumb_eyebrow", .minWorn = 15, .minThumb = 2.5},
    {.name = "blush", .wornStem = "Mackup_Use_blush", .thumbStem = "Mackup_Thumb_blusher", .minWorn = 15, .minThumb = 2.5},
    {.name = "hair", .wornStem = "dressup_hair", .thumbStem = "dressup_Thumb_hair", .minWorn = 30, .minThumb = 6},
    {.name = "saree", .wornStem = "dressup_Type1_Dress", .thumbStem = "dressup_dress1_Thumb", .minWorn = 30, .minThumb = 6},
    {.name = "salwar", .wornStem = "dressup_Type2_Dress", .thumbStem = "dressup_dress2_Thumb", .minWorn = 30, .minThumb = 6},
    {.name = "necklace", .wornStem = nullptr, .thumbStem = "Mackup_Thumb_necklase", .minWorn = 0, .minThumb = 2.5},
    {.name = "earring", .wornStem = nullptr, .thumbStem = "Mackup_Thumb_earring", .minWorn = 0, .minThumb = 2.5,
     .alikeFirst = 5, .alikeSecond = 6},  // item 5 wears earring image 6
    {.name = "bindi", .wornStem = nullptr, .thumbStem = "dressup_Thumb_bindi", .minWorn = 0, .minThumb = 2.5},
    {.name = "tika", .wornStem = nullptr, .thumbStem = "dressup_Thumb_Tikka", .minWorn = 0, .minThumb = 2.5},
    {.name = "nose ring", .wornStem = nullptr, .thumbStem = "dressup_Thumb_nosering", .minWorn = 0, .minThumb = 2.5},
    {.name = "tassel", .wornStem = nullptr, .thumbStem = "dressup_latkan_Thumb", .minWorn = 0, .minThumb = 2.5},
};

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

// The closest pair of items 1..10 of one stem; every image must share the first one's size.
Closest ClosestPair(const std::string& stem, bool coveredOnly, int alikeFirst = 0, int alikeSecond = 0) {
  std::vector<Surface> items;
  for (int n = 1; n <= 10; ++n) {
    const std::string name = stem + std::to_string(n) + ".png";
    items.push_back(testing_support::LoadRgba(std::filesystem::path(MAKEOVER_ASSET_DIR) / name));
    EXPECT_TRUE(items.back()) << name << ": " << IMG_GetError();
    if (!items.back()) return {};
    EXPECT_TRUE(items.back()->w == items[0]->w && items.back()->h == items[0]->h) << name << " has its own canvas";
    if (items.back()->w != items[0]->w || items.back()->h != items[0]->h) return {};
  }
  Closest best;
  for (int i = 0; i < 10; ++i) {
    for (int j = i + 1; j < 10; ++j) {
      if (i + 1 == alikeFirst && j + 1 == alikeSecond) continue;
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
    const Closest thumbs = ClosestPair(f.thumbStem, false, f.alikeFirst, f.alikeSecond);
    EXPECT_GE(thumbs.difference, f.minThumb) << "thumbnails " << thumbs.first << " and " << thumbs.second;
    std::printf("%-10s closest thumbnails %d~%d %.1f", f.name, thumbs.first, thumbs.second, thumbs.difference);
    if (f.wornStem) {
      const Closest worn = ClosestPair(f.wornStem, true);
      EXPECT_GE(worn.difference, f.minWorn) << "worn " << worn.first << " and " << worn.second;
      std::printf(", worn %d~%d %.1f", worn.first, worn.second, worn.difference);
    }
    std::printf("\n");
  }
}

}  // namespace
