// The make-up and dress-up station images, checked the way the game loads them (SDL_image)
// against the image manifest's stations group: every file is there and decodes, ".jpg" files
// are real JPEGs, the boxes that decide play keep their limits, and every worn item, placed
// where the station draws it on a 640 x 1136 window, lies where her body part is. The body
// parts come from stations-geometry.json, which the generator writes next to the assets from
// the character drawing; the places and scales are the catalogue's (content/Catalogue.h),
// where the stations draw them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assets/StationSprites.h"
#include "content/Catalogue.h"
#include "frame/AssetNames.h"
#include "support/AssetManifest.h"
#include "support/AssetProbe.h"

namespace {

using testing_support::EndsWith;
using testing_support::Pixel;
using testing_support::ReadHead;
using testing_support::StartsWith;

namespace fs = std::filesystem;

const fs::path kAssets = MAKEOVER_ASSET_DIR;
const fs::path kManifest = testing_support::kImageIndex;

// Rows keep their file order and repeats are not removed, which the once-only check further down
// relies on to see a name listed twice.
std::vector<std::string> ReadManifest() {
  std::vector<std::string> names;
  for (const auto& row : testing_support::ReadImageIndex("stations")) names.push_back(row.name);
  return names;
}

// The list is read on the first call and kept for the whole run, so the tests share one reading
// and the returned reference stays valid. An empty list would make the loops over it do no work,
// so the first test sets a floor on its size.
const std::vector<std::string>& Manifest() {
  static const std::vector<std::string> names = ReadManifest();
  return names;
}

using testing_support::Surface;
using namespace station_sprites;

// Takes a name relative to the asset directory. The result can be empty when loading fails, so
// callers test it before they touch width, height or pixels.
Surface LoadRgba(const std::string& name) { return testing_support::LoadRgba(kAssets / name); }

// The worn-item fixture derives from this one and inherits the suite set-up, so the PNG and JPEG
// decoders are initialised for both suites before their first test.
class StationImages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }
};

// ------------------------------------------------------------------------ files

TEST_F(StationImages, ManifestNamesEveryStationImageOnce) {
  const auto& names = Manifest();
  // A floor rather than an exact count, so new images need no change here. ASSERT ends the test at
  // once, since a short list would only bury the cause under many missing names.
  ASSERT_GE(names.size(), 340u) << "manifest missing or truncated: " << kManifest;
  std::set<std::string> seen;
  // insert() returns false in its second member when the name is already in the set, so each
  // repeat is reported by name and the loop goes on.
  for (const auto& n : names) EXPECT_TRUE(seen.insert(n).second) << n << " listed twice";
  // spellings as the game asks for them, and the earring image the game never asks for
  for (const char* must : {"Mackup_Thumb_lipstic1.png", "Mackup_Thumb_blusher10.png", "Mackup_Use_Lips10.png",
                           "Mackup_panel_lipsttick_Shadow.png", "dress_Panel_thumb_neckace.png",
                           "Mackup_Thumb_necklase7.png", "dressup_Thumb_Tikka3.png", "dressup_dress1_Thumb11.png",
                           "DressUP_BG.jpg", "BG_Makeup.jpg", "UnSelected_Icon.png"}) {
    EXPECT_EQ(seen.count(must), 1u) << must;
  }
  // The earring loop further down leaves out number 5 for the same reason; the two must change
  // together.
  EXPECT_EQ(seen.count("dressup_earring5.png"), 0u) << "item 5 wears earring image 6";
}

TEST_F(StationImages, EveryImageExistsDecodesAndIsTheFormatItsNameSays) {
  for (const auto& name : Manifest()) {
    SCOPED_TRACE(name);
    const fs::path file = kAssets / name;
    // An ASSERT inside this loop leaves the whole test, so the first missing or undecodable image
    // ends the run and later names are not looked at. The EXPECT lines only record a failure and
    // carry on.
    ASSERT_TRUE(fs::exists(file)) << file;
    Surface s = LoadRgba(name);
    ASSERT_TRUE(s) << IMG_GetError();
    EXPECT_GT(s->w, 0);
    EXPECT_GT(s->h, 0);
    // A PNG starts with 8 signature bytes, then 4 of chunk length, 4 of chunk type, 4 of width and
    // 4 of height. That makes 24, so bit depth is byte 24 and colour type byte 25, and 26 bytes
    // are just enough.
    const std::string head = ReadHead(file, 26);
    if (EndsWith(name, ".jpg")) {
      ASSERT_GE(head.size(), 3u);
      // These are the start-of-image marker and the first byte of the next marker. The bytes are
      // compared because a successful decode does not show that the contents match the extension.
      EXPECT_EQ(head.substr(0, 3), std::string("\xFF\xD8\xFF")) << "not a real JPEG";
      EXPECT_EQ(s->w, 640);
      EXPECT_EQ(s->h, 1136);
    } else {
      ASSERT_GE(head.size(), 26u);
      EXPECT_EQ(head.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
      // The cast through unsigned char keeps bytes of 128 and over from turning negative, and the
      // one to int makes a failure print a number instead of a control character.
      EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(head[24])), 8) << "bit depth";
      EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(head[25])), 6) << "not RGBA";
    }
  }
}

// Sprites keep a 2 px transparent margin, and transparent pixels beside visible ones carry
// colour, so scaled sprites get no dark fringes. The make-up body is cut by the bottom edge
// of its canvas on purpose (the bottom panel covers it).
TEST_F(StationImages, SpritesKeepAClearMarginAndBledEdges) {
  const std::set<std::string> cutByCanvas = {"Body_Makeup_1.png"};
  for (const auto& name : Manifest()) {
    // Absent files are passed over because the test above already reports them. JPEGs have no
    // alpha channel, so neither rule applies to them.
    if (EndsWith(name, ".jpg") || cutByCanvas.count(name) || !fs::exists(kAssets / name)) continue;
    if (!StartsWith(name, "Mackup_") && !StartsWith(name, "dress") && !StartsWith(name, "Panel_") &&
        !StartsWith(name, "Face_") && name != "download.png" && name != "UnSelected_Icon.png") {
      continue;  // drawn by the images family, checked there
    }
    SCOPED_TRACE(name);
    Surface s = LoadRgba(name);
    ASSERT_TRUE(s);
    int inMargin = 0, blackFringe = 0;
    for (int y = 0; y < s->h; ++y) {
      for (int x = 0; x < s->w; ++x) {
        const auto p = Pixel(s.get(), x, y);
        // On a 100 px wide sprite the margin is columns 0, 1, 98 and 99. Alpha up to 8 is let
        // through, so a barely visible trace of smoothing does not count as drawing.
        if ((x < 2 || y < 2 || x >= s->w - 2 || y >= s->h - 2) && p[3] > 8) ++inMargin;
        // Only fully transparent, pure black pixels go on to the neighbour check. The outermost
        // rows and columns are left out so that all four neighbours exist; without that, the
        // lookup below would read outside the image.
        if (p[3] != 0 || (p[0] | p[1] | p[2]) != 0 || x == 0 || y == 0 || x + 1 == s->w || y + 1 == s->h) continue;
        for (const auto& d : std::array<std::array<int, 2>, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}) {
          const auto q = Pixel(s.get(), x + d[0], y + d[1]);
          // The neighbour must be at least half opaque and not dark itself, as black beside a dark
          // outline makes no visible fringe. A neighbour of (60, 50, 40) sums to 150 and is
          // ignored, while (60, 50, 41) counts. The break counts each black pixel once, however
          // many bright neighbours it has.
          if (q[3] >= 128 && q[0] + q[1] + q[2] > 150) {
            ++blackFringe;
            break;
          }
        }
      }
    }
    EXPECT_EQ(inMargin, 0) << "drawing reaches into the 2 px margin";
    EXPECT_EQ(blackFringe, 0) << "transparent edge pixels are black";
  }
}

// ------------------------------------------------------------------------ boxes that decide play

struct SizeLimit {
  // A limit applies to each manifest name that begins with this text, and the maximum itself is
  // still allowed.
  std::string prefix;
  int maxWidth, maxHeight;
  const char* why;
};

TEST_F(StationImages, BoxesThatDecidePlayKeepTheirLimits) {
  const std::vector<SizeLimit> limits = {
      {"Mackup_Thumb_eye", 144, 88, "eye-shadow slots are 88 px apart; 144 wide to lie on the side panel"},
      {"Mackup_Thumb_lip", 144, 88, "make-up slots"},
      {"Mackup_Thumb_blu", 144, 88, "make-up slots"},
      {"dressup_dress", 144, 94, "dress-up slots are 94 px apart"},
      {"dressup_Thumb_", 144, 94, "dress-up slots"},
      {"Mackup_Thumb_neck", 144, 94, "dress-up slots"},
      {"Mackup_Thumb_ear", 144, 94, "dress-up slots"},
      {"dressup_latkan_Thumb", 144, 94, "dress-up slots"},
      {"dress_Panel_thumb_", 150, 150, "icons 160 apart, arrows 115 from the outer ones"},
  };
  int checked = 0;
  for (const auto& name : Manifest()) {
    // The search does not stop at the first match, so a name that fitted two prefixes would be
    // counted twice and upset the total below. Keep the prefixes distinct when adding a row.
    for (const auto& l : limits) {
      if (!StartsWith(name, l.prefix)) continue;
      SCOPED_TRACE(name);
      Surface s = LoadRgba(name);
      ASSERT_TRUE(s);
      EXPECT_LE(s->w, l.maxWidth) << l.why;
      EXPECT_LE(s->h, l.maxHeight) << l.why;
      ++checked;
    }
  }
  // every thumbnail of the catalogue's families (and the dress-up strip's spare slot) and every
  // dress-up icon is limited
  int expected = 1 + static_cast<int>(content::dressup::kFamilies.size());
  for (const auto* f : content::makeup::kFamilies) expected += f->items;
  for (const auto* f : content::dressup::kFamilies) expected += f->items;
  EXPECT_EQ(checked, expected);
}

// Buttons tested before a close neighbour must keep their half-heights under the distance.
TEST_F(StationImages, CloseButtonsDoNotOverlap) {
  // The distance is between the button centres in window pixels. It is written by hand from the
  // stations' positions, so moving a button means changing it here too.
  struct Pair {
    const char* first;
    const char* second;
    double distance;
  };
  const std::vector<Pair> pairs = {
      {"Mackup_Side_Prev.png", "bt_Setting.png", 60},  // make-up: (90,1015) over (55,1075)
      {"download.png", "bt_Setting.png", 80},          // dress-up: (55,955) over (55,875)
      {"UnSelected_Icon.png", "Mackup_Side_Prev.png", 102},
  };
  for (const auto& p : pairs) {
    SCOPED_TRACE(std::string(p.first) + " / " + p.second);
    Surface a = LoadRgba(p.first), b = LoadRgba(p.second);
    ASSERT_TRUE(a && b);
    // Only heights count, not the sideways offset. For a distance of 60, heights of 40 and 78 give
    // 20 + 39 = 59 and pass, while 40 and 80 give exactly 60 and fail. Dividing by 2.0 keeps the
    // half pixel of odd heights.
    EXPECT_LT(a->h / 2.0 + b->h / 2.0, p.distance);
  }
}

// ------------------------------------------------------------------------ worn items on her

struct Family {
  std::string stem;
  Placement at;
};

// Where a station draws a catalogue layer on a 640 x 1136 window: the make-up's figure rule
// lifts its points by 60, the dress-up's takes them as they are.
Placement OnDressUp(const content::LayerPlace& p) {
  return {static_cast<double>(p.x), static_cast<double>(p.y), p.scale, static_cast<double>(p.rotation)};
}
// Window y grows upwards, so adding 60 raises the layer: a catalogue y of 500 becomes 560. Use
// this for make-up layers only, or the comparison with her body parts is 60 px out.
Placement OnMakeUp(const content::LayerPlace& p) {
  Placement at = OnDressUp(p);
  at.y += 60;
  return at;
}

// Irises, shadow, liner and lashes are all drawn with this one placement, so a change to the
// catalogue's eye layer moves the four families together.
const Placement kEyes = OnMakeUp(content::makeup::kEyesLayer);

// A failed load gives a default Box instead of ending the test. Only the box leaves this function,
// so tests that also sample alpha load the surface themselves.
Box Visible(const std::string& name, const Placement& p) {
  Surface s = LoadRgba(name);
  if (!s) return Box{};
  return VisibleBox(s.get(), p);
}

double CentreX(const Box& b) { return (b.x0 + b.x1) / 2; }
double CentreY(const Box& b) { return (b.y0 + b.y1) / 2; }

class StationWornItems : public StationImages {
 protected:
  // Skipping in SetUp keeps the test body from running, so the part lookups are not reached before
  // the generator has written their data.
  void SetUp() override {
    if (!Geometry().contains("makeup")) GTEST_SKIP() << "no " << kGeometry << " (build the assets target)";
  }
};

// Her eyes, brows, lips and cheeks are symmetric, so a layer drawn for both sides is
// centred on the midpoint of the pair: a layer cut at the wrong place shows as an offset.
TEST_F(StationWornItems, IrisesSitCentredInsideTheEyeOpenings) {
  const Box eyes = PartBox("makeup", "eyes");
  const auto l = PartPoint("makeup", "eye_l"), r = PartPoint("makeup", "eye_r");
  for (int n = 1; n <= 10; ++n) {
    const std::string name = "Mackup_Use_eyeball" + std::to_string(n) + ".png";
    SCOPED_TRACE(name);
    const Box b = Visible(name, kEyes);
    EXPECT_TRUE(b.Inside(eyes, 2.0)) << b << " outside the eyes " << eyes;
    // The box of two irises is as wide as the distance between the eye centres plus one iris. With
    // centres 60 px apart it must exceed 66, which one iris alone, lying inside its own eye,
    // cannot reach.
    EXPECT_GT(b.x1 - b.x0, (r[0] - l[0]) * 1.1) << "both irises are drawn";
    EXPECT_NEAR(CentreX(b), (l[0] + r[0]) / 2, 2.0) << b;
    EXPECT_NEAR(CentreY(b), (l[1] + r[1]) / 2, 4.0) << b;
  }
}

TEST_F(StationWornItems, EyeMakeUpSitsOnBothEyesAndUnderTheBrows) {
  const Box eyes = PartBox("makeup", "eyes");
  const Box face = PartBox("makeup", "face");
  const Box brows = PartBox("makeup", "brows");
  for (const char* stem : {"Mackup_Use_eyeshadow", "Mackup_Use_eyeliner", "Mackup_Use_eyelash"}) {
    for (int n = 1; n <= 10; ++n) {
      const std::string name = stem + std::to_string(n) + ".png";
      SCOPED_TRACE(name);
      const Box b = Visible(name, kEyes);
      EXPECT_TRUE(b.Overlaps(eyes)) << b;
      EXPECT_TRUE(b.Inside(face, 30.0)) << b << " beyond her face " << face;
      // With eyes spanning 200 to 400, the layer must begin left of 220 and end right of 380, so
      // one drawn for a single eye fails one of the two checks.
      EXPECT_LT(b.x0, eyes.x0 + 20) << "reaches the viewer's left eye";
      EXPECT_GT(b.x1, eyes.x1 - 20) << "reaches the viewer's right eye";
      // y1 is the upper edge, as y grows upwards. Shadow may therefore reach into the brows but
      // not past their top.
      EXPECT_LT(b.y1, brows.y1) << "stays under the top of the brows";
      EXPECT_NEAR(CentreX(b), CentreX(eyes), 3.0) << b << " off the eyes' midpoint";
    }
  }
}

TEST_F(StationWornItems, BrowsLipsAndBlushLandOnTheirFeatures) {
  const Box eyes = PartBox("makeup", "eyes");
  const Box brows = PartBox("makeup", "brows");
  const Box lips = PartBox("makeup", "lips");
  const Box face = PartBox("makeup", "face");
  for (int n = 1; n <= 10; ++n) {
    const std::string i = std::to_string(n);
    {
      SCOPED_TRACE("eyebrow " + i);
      const Box b = Visible("Mackup_Use_eyebrow" + i + ".png", OnMakeUp(content::makeup::kBrowsLayer));
      EXPECT_TRUE(b.Inside(brows, 6.0)) << b << " vs brows " << brows;
      // Compares the brow's lower edge with the top of the eyes, allowing 12 px of overlap: with
      // the eyes ending at 800, the brow must start above 788.
      EXPECT_GT(b.y0, eyes.y1 - 12) << "above the eyes";
      EXPECT_NEAR(CentreX(b), CentreX(brows), 3.0) << b;
    }
    {
      SCOPED_TRACE("lips " + i);
      const Box b = Visible("Mackup_Use_Lips" + i + ".png", OnMakeUp(content::makeup::kLipsLayer));
      EXPECT_TRUE(b.Inside(lips, 5.0)) << b << " vs lips " << lips;
      // Compares the areas of the bounding boxes, not painted pixels. Lips of 100 x 40 give 4000,
      // so the layer's box must exceed 2800. Together with the Inside check this bounds the size
      // from both sides.
      EXPECT_GT((b.x1 - b.x0) * (b.y1 - b.y0), 0.7 * (lips.x1 - lips.x0) * (lips.y1 - lips.y0)) << "covers the lips";
      EXPECT_NEAR(CentreX(b), CentreX(lips), 2.0) << b;
      EXPECT_NEAR(CentreY(b), CentreY(lips), 2.0) << b;
    }
    {
      SCOPED_TRACE("blush " + i);
      Surface s = LoadRgba("Mackup_Use_blush" + i + ".png");
      ASSERT_TRUE(s);
      const Placement at = OnMakeUp(content::makeup::kBlushLayer);
      // Blush is measured with its own last argument, 8, and the wardrobe test below does the
      // same; keep the two in step.
      const Box b = VisibleBox(s.get(), at, 8);
      EXPECT_TRUE(b.Inside(face, 4.0)) << b << " vs face " << face;
      for (const char* cheek : {"cheek_l", "cheek_r"}) {
        const auto c = PartPoint("makeup", cheek);
        EXPECT_GT(AlphaAt(s.get(), at, c[0], c[1]), 20) << "colours the cheek " << cheek;
      }
      for (const char* eye : {"eye_l", "eye_r"}) {
        const auto e = PartPoint("makeup", eye);
        // Samples 20 px below the eye point, towards the cheek, where blush that spreads too high
        // would show first. Alpha up to 3 is accepted as the faint end of its soft edge.
        EXPECT_LT(AlphaAt(s.get(), at, e[0], e[1] - 20), 4) << "keeps clear of the eye " << eye;
      }
    }
  }
}

TEST_F(StationWornItems, DressesCoverHerBodyAndCarryTheTasselCord) {
  const Box torso = PartBox("dressup", "torso");
  // The vertical step from the point where the station places a tassel to the knot it hangs by. It
  // comes from the generated geometry, so it follows the drawing.
  const double knotDy = Geometry().at("dressup").at("tassel_knot_dy").get<double>();
  // where the station hangs the tassel for each dress
  const auto& saree = content::dressup::kSareeTassels;
  const auto& salwar = content::dressup::kSalwarTassels;
  const Placement at = OnDressUp(content::dressup::kDressLayer);
  for (int type = 1; type <= 2; ++type) {
    for (int n = 1; n <= 10; ++n) {
      const std::string name = "dressup_Type" + std::to_string(type) + "_Dress" + std::to_string(n) + ".png";
      SCOPED_TRACE(name);
      Surface s = LoadRgba(name);
      ASSERT_TRUE(s);
      const Box b = VisibleBox(s.get(), at);
      // The roles are reversed compared with the make-up checks: here the body part must lie
      // within the item, with no slack.
      EXPECT_TRUE(torso.Inside(b, 0.0)) << "torso " << torso << " not inside " << b;
      // A box can enclose the torso and still have holes, so nine points are sampled. For a torso
      // from 270 to 370 the columns are 290, 320 and 350. Each must be fully opaque, or her body
      // would show through.
      for (double fx : {0.2, 0.5, 0.8}) {
        for (double fy : {0.2, 0.5, 0.8}) {
          const double x = torso.x0 + (torso.x1 - torso.x0) * fx, y = torso.y0 + (torso.y1 - torso.y0) * fy;
          EXPECT_EQ(AlphaAt(s.get(), at, x, y), 255) << "gap in the dress at " << x << "," << y;
        }
      }
      // Dresses are numbered from 1 and the tassel tables from 0, so dress 10 reads entry 9. Each
      // table needs an entry for every dress looped over here.
      const auto& point = (type == 1 ? saree : salwar)[static_cast<std::size_t>(n - 1)];
      const double knotX = static_cast<double>(point.x), knotY = static_cast<double>(point.y) + knotDy;
      int near = 0;
      // Takes the strongest alpha among the 25 samples within 2 px of the knot, because a cord is
      // thin and a single sample could just miss it.
      for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) near = std::max(near, AlphaAt(s.get(), at, knotX + dx, knotY + dy));
      }
      EXPECT_GT(near, 128) << "nothing for the tassel to hang from at " << knotX << "," << knotY;
    }
  }
}

TEST_F(StationWornItems, JewelleryLandsOnHerFace) {
  const auto bindi = PartPoint("dressup", "bindi");
  const auto nostril = PartPoint("dressup", "nostril_r");
  const auto lobeL = PartPoint("dressup", "earlobe_l");
  const auto lobeR = PartPoint("dressup", "earlobe_r");
  const auto hairline = PartPoint("dressup", "hairline");
  const auto chin = PartPoint("dressup", "chin");
  const auto neck = PartPoint("dressup", "neck_base");
  const Box face = PartBox("dressup", "face");
  // The height of the banner frame's lower edge in the window. The hair test below uses the same
  // number, so change both together.
  const double banner = 1041;
  for (int n = 1; n <= 10; ++n) {
    const std::string i = std::to_string(n);
    {
      SCOPED_TRACE("bindi " + i);
      const Box b = Visible("dressup_Bindi" + i + ".png", OnDressUp(content::dressup::kBindiLayer));
      EXPECT_TRUE(b.Contains(bindi[0], bindi[1], 1.0)) << b;
      EXPECT_LT(b.x1 - b.x0, 16) << "a bindi, not a mask";
      // Tests the longer side, so slim shapes are allowed: 6 x 14 passes and 10 x 11 fails.
      EXPECT_GE(std::max(b.x1 - b.x0, b.y1 - b.y0), 12) << "too small to read when worn";
    }
    {
      SCOPED_TRACE("tika " + i);
      const Box b = Visible("dressup_tika" + i + ".png", OnDressUp(content::dressup::kTikaLayer));
      EXPECT_LT(b.y1, banner) << "under the banner frame";
      EXPECT_GT(b.y0, bindi[1]) << "above the bindi";
      // The y comes from the tika's own box, so what this tests is that her parting lies within
      // the tika's width. Its height is held by the two checks above.
      EXPECT_TRUE(b.Contains(hairline[0], b.y0 + 1, 2.0)) << b << " hangs at her parting";
    }
    {
      SCOPED_TRACE("nose ring " + i);
      const Box b = Visible("dressup_nosering" + i + ".png", OnDressUp(content::dressup::kNoseringLayer));
      EXPECT_TRUE(b.Contains(nostril[0], nostril[1], 3.0)) << b;
      EXPECT_GT(CentreX(b), nostril[0] + 1.5) << b << " hangs from the nostril wing, not under the nose";
      // Both sides are bounded: 7 x 8 passes, 6 x 8 is too small and 7 x 10 too large.
      if (n == 2 || n == 6) {  // the studs: big enough to read as a jewel
        EXPECT_GE(std::min(b.x1 - b.x0, b.y1 - b.y0), 6.5) << b;
        EXPECT_LE(std::max(b.x1 - b.x0, b.y1 - b.y0), 9.0) << b;
      }
      EXPECT_TRUE(b.Inside(face, 8.0)) << b;
    }
    {
      SCOPED_TRACE("necklace " + i);
      const Box b = Visible("dressup_necklace" + i + ".png", OnDressUp(content::dressup::kNecklaceLayer));
      EXPECT_NEAR(CentreX(b), neck[0], 3.0) << b << " centred on her neck";
      EXPECT_LT(b.y1, chin[1]) << "below her chin";
    }
    if (n != 5) {
      SCOPED_TRACE("earring " + i);
      const Box b = Visible("dressup_earring" + i + ".png", OnDressUp(content::dressup::kEarringLayer));
      EXPECT_TRUE(b.Contains(lobeL[0], lobeL[1], 3.0) && b.Contains(lobeR[0], lobeR[1], 3.0))
          << b << " holds both ear lobes";
      EXPECT_LT(b.y0, lobeL[1]);
      // With the lobe at 850 and the chin at 820, the earring's lower end must fall between 790
      // and 850: below the lobe, yet no more than 30 px under the chin.
      EXPECT_GT(b.y0, chin[1] - 30) << "not hanging to her shoulders";
    }
  }
}

TEST_F(StationWornItems, HairFramesHerFaceAndLeavesFeaturesAndNecklaceClear) {
  // Single points where the hair must be fully transparent. The lips are tested apart from these,
  // at the centre of their box.
  const char* clear[] = {"bindi", "eye_l", "eye_r", "nostril_r", "forehead"};
  const auto neck = PartPoint("dressup", "neck_base");
  const auto chin = PartPoint("dressup", "chin");
  const Placement at = OnDressUp(content::dressup::kHairLayer);
  for (int n = 1; n <= 10; ++n) {
    const std::string name = "dressup_hair" + std::to_string(n) + ".png";
    SCOPED_TRACE(name);
    Surface s = LoadRgba(name);
    ASSERT_TRUE(s);
    for (const char* part : clear) {
      const auto p = PartPoint("dressup", part);
      EXPECT_EQ(AlphaAt(s.get(), at, p[0], p[1]), 0) << "hair over her " << part;
    }
    const Box lips = PartBox("dressup", "lips");
    EXPECT_EQ(AlphaAt(s.get(), at, (lips.x0 + lips.x1) / 2, (lips.y0 + lips.y1) / 2), 0) << "hair over her lips";
    // the necklace area: from the chin down past the neck base, across the neck
    for (double y = neck[1] - 20; y < chin[1] - 4; y += 4) {
      for (double dx : {-14.0, 0.0, 14.0})
        EXPECT_EQ(AlphaAt(s.get(), at, neck[0] + dx, y), 0) << "hair over the neck at y " << y;
    }
    const Box b = VisibleBox(s.get(), at);
    EXPECT_LT(b.y1, 1041 + 4) << "under the banner frame";
    EXPECT_GT(b.x1 - b.x0, 90) << "frames the face";
  }
}

TEST_F(StationWornItems, BothFacesShareOneCanvasSoTheBlinkSwapsInPlace) {
  // Both images are drawn from the same placement, so a different canvas size would make her face
  // jump at each blink. The feature checks below use the open-eyed face only.
  Surface open = LoadRgba("Face_New_2.png"), closed = LoadRgba("Face_New_1.png");
  ASSERT_TRUE(open && closed);
  EXPECT_EQ(open->w, closed->w);
  EXPECT_EQ(open->h, closed->h);
  const Placement at = OnDressUp(content::dressup::kFaceLayer);
  const Box b = VisibleBox(open.get(), at);
  for (const char* part : {"eye_l", "eye_r", "nostril_r", "chin", "forehead", "earlobe_l", "earlobe_r"}) {
    const auto p = PartPoint("dressup", part);
    EXPECT_TRUE(b.Contains(p[0], p[1], 1.0)) << part << " outside the face " << b;
    // The chin is sampled 2 px higher, inside the face, because its point lies at the lower edge,
    // where alpha may already be fading.
    EXPECT_GT(AlphaAt(open.get(), at, p[0], p[1] + (std::string(part) == "chin" ? 2 : 0)), 128) << part;
  }
}

// ------------------------------------------------------------------------ her make-up in the wardrobe

// The make-up chosen at the table, drawn again for her face in the wardrobe, where the face is
// a quarter of the table's size and turned with her head: every item of each family, placed
// where the catalogue says the wardrobe draws it, lies on that face's feature.
TEST_F(StationWornItems, TheWardrobesMakeUpLandsOnHerFaceThere) {
  const Box eyes = PartBox("dressup", "eyes");
  const Box brows = PartBox("dressup", "brows");
  const Box lips = PartBox("dressup", "lips");
  const Box face = PartBox("dressup", "face");
  const auto l = PartPoint("dressup", "eye_l"), r = PartPoint("dressup", "eye_r");
  for (const content::WardrobeMakeUp& row : content::dressup::kWornMakeUp) {
    const std::string family = row.family->key;
    const Placement at = OnDressUp(row.place);
    for (int n = 1; n <= row.family->items; ++n) {
      const std::string name = numberedFile(row.wornPattern, n);
      SCOPED_TRACE(name);
      Surface s = LoadRgba(name);
      ASSERT_TRUE(s) << IMG_GetError();
      const Box b = VisibleBox(s.get(), at, family == "blush" ? 8 : 24);
      // The checks repeat those made at the table with pixel tolerances about half as large, since
      // the face is smaller here: 2 becomes 1 and 30 becomes 13. The ratios 1.1 and 0.7 stay, as
      // they do not depend on scale.
      if (family == "eyeball") {
        EXPECT_TRUE(b.Inside(eyes, 1.0)) << b << " outside the eyes " << eyes;
        EXPECT_GT(b.x1 - b.x0, (r[0] - l[0]) * 1.1) << "both irises are drawn";
        EXPECT_NEAR(CentreX(b), (l[0] + r[0]) / 2, 1.0) << b;
        EXPECT_NEAR(CentreY(b), (l[1] + r[1]) / 2, 2.0) << b;
      } else if (family == "eyelash" || family == "eyeshadow" || family == "eyeliner") {
        EXPECT_TRUE(b.Overlaps(eyes)) << b;
        EXPECT_TRUE(b.Inside(face, 13.0)) << b << " beyond her face " << face;
        EXPECT_LT(b.x0, eyes.x0 + 9) << "reaches the viewer's left eye";
        EXPECT_GT(b.x1, eyes.x1 - 9) << "reaches the viewer's right eye";
        EXPECT_LT(b.y1, brows.y1) << "stays under the top of the brows";
        EXPECT_NEAR(CentreX(b), CentreX(eyes), 1.5) << b << " off the eyes' midpoint";
      } else if (family == "eyebrow") {
        EXPECT_TRUE(b.Inside(brows, 3.0)) << b << " vs brows " << brows;
        EXPECT_GT(b.y0, eyes.y1 - 5) << "above the eyes";
        EXPECT_NEAR(CentreX(b), CentreX(brows), 1.5) << b;
      } else if (family == "lipstick") {
        EXPECT_TRUE(b.Inside(lips, 2.5)) << b << " vs lips " << lips;
        EXPECT_GT((b.x1 - b.x0) * (b.y1 - b.y0), 0.7 * (lips.x1 - lips.x0) * (lips.y1 - lips.y0)) << "covers the lips";
        EXPECT_NEAR(CentreX(b), CentreX(lips), 1.0) << b;
        EXPECT_NEAR(CentreY(b), CentreY(lips), 1.0) << b;
      } else if (family == "blush") {
        EXPECT_TRUE(b.Inside(face, 2.0)) << b << " vs face " << face;
        for (const char* cheek : {"cheek_l", "cheek_r"}) {
          const auto c = PartPoint("dressup", cheek);
          EXPECT_GT(AlphaAt(s.get(), at, c[0], c[1]), 20) << "colours the cheek " << cheek;
        }
        for (const char* eye : {"eye_l", "eye_r"}) {
          const auto e = PartPoint("dressup", eye);
          EXPECT_LT(AlphaAt(s.get(), at, e[0], e[1] - 9), 4) << "keeps clear of the eye " << eye;
        }
      } else {
        // A family added to the catalogue's wardrobe list without a branch here fails for each of
        // its items instead of passing unchecked.
        ADD_FAILURE() << "no place on her face checked for the " << family;
      }
    }
  }
}

// A chosen item swaps in place: the ten items of a layer share one canvas, the eye families
// one canvas between them, as at the table; the irises and lashes show nothing at all while
// her lids are shut.
TEST_F(StationImages, TheWardrobesMakeUpKeepsOneCanvasPerLayerAndShutEyesShowNothing) {
  std::map<std::string, std::pair<int, int>> canvasOfLayer;
  for (const content::WardrobeMakeUp& row : content::dressup::kWornMakeUp) {
    // Rows drawn at the same point count as one layer, which is how the eye families come to share
    // an entry.
    const std::string layer = std::to_string(row.place.x) + "," + std::to_string(row.place.y);
    for (int n = 1; n <= row.family->items; ++n) {
      const std::string name = numberedFile(row.wornPattern, n);
      Surface s = LoadRgba(name);
      ASSERT_TRUE(s) << name;
      // try_emplace stores a size only for a new key and otherwise returns the existing entry, so
      // the first image of a layer sets the size for the rest. If that is 120 x 60, a later 120 x
      // 62 fails.
      const auto first = canvasOfLayer.try_emplace(layer, s->w, s->h).first;
      EXPECT_EQ(first->second, std::make_pair(s->w, s->h)) << name << " has a canvas of its own";
    }
  }
  // Also guards the grouping itself: one eye family moved to a point of its own would give five
  // entries, and two layers on the same point would give three.
  EXPECT_EQ(canvasOfLayer.size(), 4u) << "eyes, brows, lips and cheeks";
  Surface shut = LoadRgba(content::dressup::kEyesShutImage);
  ASSERT_TRUE(shut);
  for (int y = 0; y < shut->h; ++y) {
    for (int x = 0; x < shut->w; ++x) EXPECT_EQ(Pixel(shut.get(), x, y)[3], 0) << x << "," << y;
  }
}

// Her face in the wardrobe is bare where the chosen make-up goes: no brows of its own under the
// chosen ones, and open eyes that are whites for the chosen irises to sit in.
TEST_F(StationWornItems, TheWardrobeFaceLeavesBrowsAndIrisesToHerMakeUp) {
  Surface open = LoadRgba("Face_New_2.png");
  ASSERT_TRUE(open);
  const Placement at = OnDressUp(content::dressup::kFaceLayer);
  // Maps a window point to an image pixel and averages its three colours, leaving alpha out. The
  // division drops the remainder: a sum of 331 gives 110, which is not above the brow limit, while
  // 333 gives 111 and passes.
  auto brightness = [&](std::array<double, 2> p) {
    const auto uv = at.ToImage(open.get(), p[0], p[1]);
    const auto px = Pixel(open.get(), static_cast<int>(uv[0]), static_cast<int>(uv[1]));
    return (px[0] + px[1] + px[2]) / 3;
  };
  for (const char* part : {"brow_l", "brow_r"})
    EXPECT_GT(brightness(PartPoint("dressup", part)), 110) << part << " is skin";
  // The limit is far higher than for the brows because these points must be near white; an iris
  // painted into the face would darken them and show beneath the chosen one.
  for (const char* part : {"eye_l", "eye_r"})
    EXPECT_GT(brightness(PartPoint("dressup", part)), 200) << part << " is white";
}

}  // namespace
