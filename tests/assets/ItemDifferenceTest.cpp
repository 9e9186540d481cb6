// Every item of a family must look different from every other, worn and as a thumbnail. The
// measure: each image composited over mid grey, the mean RGB distance per pixel between two
// items (0..441) — over the whole tile for thumbnails (the tile and its face are shared, so
// only the item counts), over the pixels either item covers for worn layers (one canvas per
// family). The thresholds sit above the pairs a player could not tell apart at slot size
// (thumbnails 0.5-2.4, worn layers 10-14 before they were redrawn).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "StationSprites.h"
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
      const double d = MeanDifference(items[static_cast<std::size_t>(i)].get(),
                                      items[static_cast<std::size_t>(j)].get(), coveredOnly);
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

// ---------------------------------------------------------------- worn on her face

// A face stack as a 640 x 1136 window shows it, bottom to top, with the launch look's item of
// each family: the make-up station's (Place::Figure adds 60 to y) and the wardrobe's, where the
// same make-up is drawn again for her smaller face. The first row is the bare face under it.
struct FaceLayer {
  const char* family;
  const char* stem;
  station_sprites::Placement at;
  int launchItem;
  int items = 10;
};

station_sprites::Placement InWardrobe(const content::LayerPlace& p) {
  return {static_cast<double>(p.x), static_cast<double>(p.y), p.scale, static_cast<double>(p.rotation)};
}

constexpr double kEyesY = 662 + 60;
const FaceLayer kMakeUpFace[] = {
    {"body", "Body_Makeup_", {285, 478 + 60, 1, 0}, 1, 1},
    {"lipstick", "Mackup_Use_Lips", {286, 478 + 60, 1, 0}, 8},
    {"eye shadow", "Mackup_Use_eyeshadow", {395, kEyesY, 2, 0}, 5},
    {"eyeliner", "Mackup_Use_eyeliner", {395, kEyesY, 2, 0}, 9},
    {"iris", "Mackup_Use_eyeball", {395, kEyesY, 2, 0}, 1},
    {"eyelash", "Mackup_Use_eyelash", {395, kEyesY, 2, 0}, 1},
    {"eyebrow", "Mackup_Use_eyebrow", {397, 705 + 60, 1.8, 0}, 2},
    {"blush", "Mackup_Use_blush", {375, 536 + 60, 1.8, 0}, 4},
};
const FaceLayer kWardrobeFace[] = {
    {"face", "Face_New_", InWardrobe(content::dressup::kFaceLayer), 2, 2},
    {"lipstick", "Dress_Use_Lips", InWardrobe(content::dressup::kLipsLayer), 8},
    {"eye shadow", "Dress_Use_eyeshadow", InWardrobe(content::dressup::kEyesLayer), 5},
    {"eyeliner", "Dress_Use_eyeliner", InWardrobe(content::dressup::kEyesLayer), 9},
    {"iris", "Dress_Use_eyeball", InWardrobe(content::dressup::kEyesLayer), 1},
    {"eyelash", "Dress_Use_eyelash", InWardrobe(content::dressup::kEyesLayer), 1},
    {"eyebrow", "Dress_Use_eyebrow", InWardrobe(content::dressup::kBrowsLayer), 2},
    {"blush", "Dress_Use_blush", InWardrobe(content::dressup::kBlushLayer), 4},
};

struct FaceStack {
  const char* station;
  std::span<const FaceLayer> layers;
  double minOnFace;
};

using Rgb = std::array<double, 3>;

// The colour the window shows at image point (u, v), blended over `under` as the renderer's
// linear filtering does (straight alpha, so colours are weighted by their alpha).
Rgb SampleOver(const SDL_Surface* s, double u, double v, const Rgb& under) {
  const double x = u - 0.5, y = v - 0.5;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const double fx = x - x0, fy = y - y0;
  double r = 0, g = 0, b = 0, a = 0;
  for (int dy = 0; dy < 2; ++dy) {
    for (int dx = 0; dx < 2; ++dx) {
      const int px = x0 + dx, py = y0 + dy;
      if (px < 0 || py < 0 || px >= s->w || py >= s->h) continue;
      const double w = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
      const auto p = Pixel(s, px, py);
      const double pa = p[3] / 255.0 * w;
      r += p[0] * pa;
      g += p[1] * pa;
      b += p[2] * pa;
      a += pa;
    }
  }
  return {r + under[0] * (1 - a), g + under[1] * (1 - a), b + under[2] * (1 - a)};
}

class WornFace {
 public:
  explicit WornFace(std::span<const FaceLayer> stack) : stack_(stack) {
    for (const FaceLayer& layer : stack_) {
      std::vector<Surface>& items = images_.emplace_back();
      for (int n = 1; n <= layer.items; ++n) {
        const std::string name = std::string(layer.stem) + std::to_string(n) + ".png";
        items.push_back(testing_support::LoadRgba(std::filesystem::path(MAKEOVER_ASSET_DIR) / name));
        if (!items.back()) ADD_FAILURE() << name << ": " << IMG_GetError();
      }
    }
  }
  bool Loaded() const {
    for (const auto& items : images_) {
      for (const Surface& s : items) {
        if (!s) return false;
      }
    }
    return true;
  }

  // The window box that the family's layer draws on: where any of its ten items shows.
  station_sprites::Box LayerBox(std::size_t family) const {
    station_sprites::Box box{1e9, 1e9, -1e9, -1e9};
    for (const Surface& s : images_[family]) {
      const station_sprites::Box b = station_sprites::VisibleBox(s.get(), stack_[family].at);
      box = {std::min(box.x0, b.x0), std::min(box.y0, b.y0), std::max(box.x1, b.x1), std::max(box.y1, b.y1)};
    }
    return box;
  }

  // Every window pixel of `box`, row by row, with `item` of `family` worn and the launch look
  // for the rest.
  std::vector<Rgb> Render(const station_sprites::Box& box, std::size_t family, int item) const {
    std::vector<Rgb> out;
    for (int y = static_cast<int>(box.y0); y < static_cast<int>(box.y1); ++y) {
      for (int x = static_cast<int>(box.x0); x < static_cast<int>(box.x1); ++x) {
        Rgb colour{128, 128, 128};
        for (std::size_t k = 0; k < stack_.size(); ++k) {
          const int n = k == family ? item : stack_[k].launchItem;
          const SDL_Surface* s = images_[k][static_cast<std::size_t>(n - 1)].get();
          const auto uv = stack_[k].at.ToImage(s, x + 0.5, y + 0.5);
          colour = SampleOver(s, uv[0], uv[1], colour);
        }
        out.push_back(colour);
      }
    }
    return out;
  }

 private:
  std::span<const FaceLayer> stack_;
  std::vector<std::vector<Surface>> images_;
};

double MeanDifference(const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
  double total = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    total += std::hypot(a[i][0] - b[i][0], a[i][1] - b[i][1], a[i][2] - b[i][2]);
  return a.empty() ? 0.0 : total / static_cast<double>(a.size());
}

// On her face, over the box of the family's layer, the launch look around it: a lash or a liner
// that the other layers hide, or two blushes of the same shade, read as one item. A player
// tells two items apart at a glance from a mean difference of about 4 on this measure at the
// make-up table; her face in the wardrobe is a quarter of that size, and the same items there
// must still read apart.
TEST(ItemDifference, EveryMakeUpItemLooksDifferentWornOnHerFace) {
  IMG_Init(IMG_INIT_PNG);
  const FaceStack stacks[] = {{"make-up table", kMakeUpFace, 4.0}, {"wardrobe", kWardrobeFace, 4.0}};
  for (const FaceStack& stack : stacks) {
    SCOPED_TRACE(stack.station);
    const WornFace face(stack.layers);
    ASSERT_TRUE(face.Loaded());
    for (std::size_t family = 1; family < stack.layers.size(); ++family) {
      SCOPED_TRACE(stack.layers[family].family);
      const station_sprites::Box box = face.LayerBox(family);
      std::vector<std::vector<Rgb>> worn;
      for (int n = 1; n <= 10; ++n) worn.push_back(face.Render(box, family, n));
      Closest best;
      for (int i = 0; i < 10; ++i) {
        for (int j = i + 1; j < 10; ++j) {
          const double d = MeanDifference(worn[static_cast<std::size_t>(i)], worn[static_cast<std::size_t>(j)]);
          if (d < best.difference) best = {d, i + 1, j + 1};
        }
      }
      std::printf("%-13s %-10s on her face: closest %d~%d %.1f over %.0f x %.0f px\n", stack.station,
                  stack.layers[family].family, best.first, best.second, best.difference, box.x1 - box.x0,
                  box.y1 - box.y0);
      EXPECT_GE(best.difference, stack.minOnFace) << "items " << best.first << " and " << best.second;
    }
  }
}

// ---------------------------------------------------------------- tassels on the dresses

// Where the wardrobe hangs the tassel for each dress (window points), sarees then salwar suits.
constexpr std::array<std::array<double, 2>, 20> kTasselPlaces = {{
    {256, 611}, {238, 613}, {250, 631}, {244, 613}, {246, 601}, {238, 613}, {262, 595},
    {252, 627}, {226, 556}, {268, 637}, {284, 643}, {256, 631}, {254, 611}, {286, 625},
    {246, 595}, {270, 619}, {272, 637}, {248, 557}, {268, 615}, {274, 619},
}};

// How much of the tassel shows on the dress where it hangs: the share of the pixels it covers
// (at least half opaque) whose colour it changes by a visible step.
constexpr double kVisibleStep = 80;

double TasselShowing(const SDL_Surface* dress, const SDL_Surface* tassel, const std::array<double, 2>& place) {
  const station_sprites::Placement dressAt{323, 466, 1.25, 0};
  const station_sprites::Placement tasselAt{place[0], place[1], 1.5, 0};
  const station_sprites::Box box = station_sprites::VisibleBox(tassel, tasselAt, 128);
  double total = 0;
  long counted = 0;
  for (int y = static_cast<int>(box.y0); y < static_cast<int>(box.y1); ++y) {
    for (int x = static_cast<int>(box.x0); x < static_cast<int>(box.x1); ++x) {
      if (station_sprites::AlphaAt(tassel, tasselAt, x + 0.5, y + 0.5) < 128) continue;
      const auto du = dressAt.ToImage(dress, x + 0.5, y + 0.5);
      const Rgb under = SampleOver(dress, du[0], du[1], {128, 128, 128});
      const auto tu = tasselAt.ToImage(tassel, x + 0.5, y + 0.5);
      const Rgb over = SampleOver(tassel, tu[0], tu[1], under);
      total += std::hypot(over[0] - under[0], over[1] - under[1], over[2] - under[2]) >= kVisibleStep ? 1 : 0;
      ++counted;
    }
  }
  return counted ? total / static_cast<double>(counted) : 0.0;
}

// A tassel must read on every dress it can hang on, a red one on the red saree too: its gold
// cap and outline carry it where the silk matches the dress.
TEST(ItemDifference, EveryTasselShowsOnEveryDress) {
  IMG_Init(IMG_INIT_PNG);
  constexpr double kMinShowing = 0.2;
  const std::filesystem::path dir = MAKEOVER_ASSET_DIR;
  for (int n = 1; n <= 10; ++n) {
    const Surface tassel = testing_support::LoadRgba(dir / ("dressup_latkan" + std::to_string(n) + ".png"));
    ASSERT_TRUE(tassel) << "tassel " << n;
    double least = 1e9;
    std::string where;
    for (std::size_t k = 0; k < kTasselPlaces.size(); ++k) {
      const std::string name =
          "dressup_Type" + std::to_string(k < 10 ? 1 : 2) + "_Dress" + std::to_string(k % 10 + 1) + ".png";
      const Surface dress = testing_support::LoadRgba(dir / name);
      ASSERT_TRUE(dress) << name;
      const double showing = TasselShowing(dress.get(), tassel.get(), kTasselPlaces[k]);
      if (showing < least) {
        least = showing;
        where = name;
      }
    }
    std::printf("tassel %-2d shows least on %s: %.0f %%\n", n, where.c_str(), least * 100);
    EXPECT_GE(least, kMinShowing) << "tassel " << n << " on " << where;
  }
}

}  // namespace
