// The generated front-screen, frame and spa images, checked the way the game loads them
// (SDL_image) against the table in assets/manifest/images-front-spa.txt: every file is
// there, decodes, has its size; sizes that decide play stay inside their limits; layers
// cut from the character drawing line up with her features.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/AssetManifest.h"
#include "support/AssetProbe.h"
#include "support/TestImages.h"

namespace {

using testing_support::EndsWith;
using testing_support::Pixel;
using testing_support::ReadHead;

namespace fs = std::filesystem;

const fs::path kAssets = MAKEOVER_ASSET_DIR;
// Used just for the failure text in ListsEveryImageOnce; ReadManifest passes the bare file name
// instead, so renaming the manifest means changing both.
const fs::path kManifest = testing_support::ManifestPath("images-front-spa.txt");

struct ImageRow {
  std::string name;
  int width = 0;
  int height = 0;
};

struct ProbeRow {
  std::string image;
  // The scale divides in LayerLinesUpWithTheCharacter, so a row must not give 0.
  double x = 0, y = 0, scale = 1;  // where the game draws the image
  double px = 0, py = 0;           // a design point on screen
  bool opaque = true;
  std::string why;
};

// gtest finds these by argument-dependent lookup, so they must stay in the namespace of the row
// types; failures then print the row instead of raw bytes.
void PrintTo(const ImageRow& row, std::ostream* os) { *os << row.name; }
void PrintTo(const ProbeRow& row, std::ostream* os) { *os << row.image << " @ " << row.px << "," << row.py; }

struct Manifest {
  std::vector<ImageRow> images;
  std::vector<ProbeRow> probes;
};

// Parses on the first call and keeps the result in a function-local static, so the returned
// reference stays valid for the tests and the parameter generators alike. The file is read in two
// passes, and each pass's parser turns down the other kind of line.
const Manifest& ReadManifest() {
  static const Manifest manifest = [] {
    using Fields = std::istringstream;
    Manifest m;
    m.images = testing_support::ReadManifestRows<ImageRow>(
        "images-front-spa.txt", [](Fields& fields, const std::string&, ImageRow& r) {
          // The marker test comes before the sizes, so a probe line stops here. A line with a
          // missing or non-numeric size also yields false.
          return fields >> r.name && r.name != "@" && fields >> r.width >> r.height;
        });
    m.probes = testing_support::ReadManifestRows<ProbeRow>(
        "images-front-spa.txt", [](Fields& fields, const std::string& why, ProbeRow& p) {
          std::string at, expect;
          if (!(fields >> at) || at != "@") return false;
          if (!(fields >> p.image >> p.x >> p.y >> p.scale >> p.px >> p.py >> expect)) return false;
          // Any other word, a misspelt "opaque" included, makes this a probe for a clear pixel.
          p.opaque = expect == "opaque";
          p.why = why;
          return true;
        });
    return m;
  }();
  return manifest;
}

using testing_support::Surface;

Surface LoadRgba(const std::string& name) { return testing_support::LoadRgba(kAssets / name); }

// Full-window pictures and strips reach their edges on purpose; every other sprite keeps a
// transparent margin so scaling never cuts a hard edge.
const std::set<std::string> kFullBleed = {"bg_Spalsh.png",      "Penel.png",      "AddPannel.png",
                                          "Charecters_Spa.png", "Gate_Shade.png", "ShowerPipe.png"};

// SetUpTestSuite runs once per suite, before its first image, and ImageSprites inherits it.
class ImageFiles : public ::testing::TestWithParam<ImageRow> {
 protected:
  static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }
};

TEST(ImageFilesManifest, ListsEveryImageOnce) {
  const auto& rows = ReadManifest().images;
  // A manifest without rows would generate no per-image cases and so no failures there; this floor
  // makes that visible. 60 rows pass, 59 fail.
  ASSERT_GE(rows.size(), 60u) << "manifest missing or truncated: " << kManifest;
  std::set<std::string> names;
  // insert().second is false when the name is already in the set.
  for (const auto& r : rows) EXPECT_TRUE(names.insert(r.name).second) << r.name << " listed twice";
  for (const char* must : {"Charecter.png", "bg_Spalsh.png", "Spa_pimpal1.png", "BG_Loading.jpg"}) {
    EXPECT_EQ(names.count(must), 1u) << must;
  }
}

TEST_P(ImageFiles, ExistsDecodesAndHasItsSize) {
  const ImageRow& row = GetParam();
  const fs::path file = kAssets / row.name;
  ASSERT_TRUE(fs::exists(file)) << file;
  Surface s = LoadRgba(row.name);
  // Fatal, because the size checks below dereference the surface.
  ASSERT_TRUE(s) << row.name << ": " << IMG_GetError();
  EXPECT_EQ(s->w, row.width) << row.name;
  EXPECT_EQ(s->h, row.height) << row.name;
}

TEST_P(ImageFiles, IsTheFormatItsNameSays) {
  const ImageRow& row = GetParam();
  // 26 bytes reach just past the PNG colour type: 8 of signature, 4 of chunk length, 4 of chunk
  // type, 4 each of width and height, then bit depth at 24 and colour type at 25. The fatal size
  // checks below keep a short file from being indexed past its end.
  const std::string head = ReadHead(kAssets / row.name, 26);
  if (EndsWith(row.name, ".jpg")) {
    ASSERT_GE(head.size(), 3u);
    EXPECT_EQ(head.substr(0, 3), std::string("\xFF\xD8\xFF")) << row.name << " is not a real JPEG";
  } else {
    ASSERT_GE(head.size(), 26u);
    EXPECT_EQ(head.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << row.name;
    EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(head[24])), 8) << row.name << ": bit depth";
    // Colour type 6 is truecolour with alpha; a palette or plain RGB file fails even though it
    // would decode.
    EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(head[25])), 6) << row.name << ": not RGBA";
  }
}

// Every image but the full-window pictures and strips.
std::vector<ImageRow> SpriteRows() {
  std::vector<ImageRow> sprites;
  for (const ImageRow& row : ReadManifest().images) {
    // A new picture that draws up to its edges has to be added to kFullBleed, or it lands here and
    // fails the margin test.
    if (!EndsWith(row.name, ".jpg") && kFullBleed.count(row.name) == 0) sprites.push_back(row);
  }
  return sprites;
}

// A suite of its own, so that the margin test gets the shorter SpriteRows list while ImageFiles
// still runs over every row.
class ImageSprites : public ImageFiles {};

TEST_P(ImageSprites, KeepAClearMarginAndBledEdges) {
  const ImageRow& row = GetParam();
  Surface s = LoadRgba(row.name);
  ASSERT_TRUE(s);
  const int margin = 2;
  int solidBorder = 0;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      // For a canvas 6 px wide, columns 0, 1, 4 and 5 are border and only 2 and 3 may hold
      // drawing. At 4 px or less the whole width is border.
      const bool border = x < margin || y < margin || x >= s->w - margin || y >= s->h - margin;
      // Alpha up to 8 passes as a faint trace of a soft edge.
      if (border && Pixel(s.get(), x, y)[3] > 8) ++solidBorder;
    }
  }
  EXPECT_EQ(solidBorder, 0) << row.name << ": drawing reaches into the 2 px margin";

  // A transparent pixel beside a bright visible one must carry colour, or a scaled sprite
  // gets a dark fringe.
  int blackFringe = 0;
  // Starting at 1 and stopping one short of the far edge keeps all four neighbours on the canvas.
  for (int y = 1; y + 1 < s->h; ++y) {
    for (int x = 1; x + 1 < s->w; ++x) {
      const auto p = Pixel(s.get(), x, y);
      // Only fully transparent, pure black pixels go on; one non-zero channel is enough to count
      // as carrying colour.
      if (p[3] != 0 || (p[0] | p[1] | p[2]) != 0) continue;
      constexpr std::array<std::array<int, 2>, 4> kSides = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
      for (const auto& d : kSides) {
        const auto q = Pixel(s.get(), x + d[0], y + d[1]);
        // The neighbour must be at least half opaque and bright: (50,50,50) sums to 150 and is let
        // off, (60,50,50) counts. Dark outlines may therefore sit beside black.
        if (q[3] >= 128 && q[0] + q[1] + q[2] > 150) {
          ++blackFringe;
          // Counts a pixel once, however many bright neighbours it has.
          break;
        }
      }
    }
  }
  EXPECT_EQ(blackFringe, 0) << row.name << ": transparent edge pixels are black";
}

// gtest accepts only letters, digits and underscores in a parameter name, so "BG_Loading.jpg"
// becomes "BG_Loading_jpg". Names must also be unique: two files differing just in punctuation
// would collide.
std::string RowName(const ::testing::TestParamInfo<ImageRow>& row) {
  std::string n = row.param.name;
  for (char& c : n) {
    // The cast matters because isalnum is undefined for negative char values.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return n;
}

INSTANTIATE_TEST_SUITE_P(FrontFrameSpa, ImageFiles, ::testing::ValuesIn(ReadManifest().images), RowName);
INSTANTIATE_TEST_SUITE_P(FrontFrameSpa, ImageSprites, ::testing::ValuesIn(SpriteRows()), RowName);

// Sizes that change how the game plays (boxes are the canvas times the draw scale).
struct Limit {
  const char* name;
  // Canvas pixels, both ends inclusive. The rows below fill these by position, so a swapped pair
  // would still compile.
  int minW, maxW, minH, maxH;
  const char* why;
};

// Equal minimum and maximum pin a size exactly. For the first row, a 9 px canvas times 15 gives a
// 135 px probe, and 6 px gives 90.
constexpr Limit kLimits[] = {
    {"Spa_pimpal1.png", 6, 9, 6, 9, "the rubbing probe is this canvas times 15: wider touches two pimples"},
    {"Spa_pimpal2.png", 8, 24, 8, 24, "marker 1's box"},
    {"Spa_pimpal3.png", 14, 18, 14, 18, "the remover's catch window"},
    {"R_eye_Hair_1.png", 12, 40, 20, 40, "the tweezers' 7.6 px probe must be able to touch a hair"},
    {"R_eye_Hair_2.png", 12, 40, 20, 40, "as above"},
    {"R_eye_Hair_3.png", 12, 40, 20, 40, "as above"},
    {"R_eye_Hair_4.png", 12, 40, 20, 40, "as above"},
    {"Spa_Right_eyeUse2.png", 30, 52, 18, 36, "placement fires when the dragged pad touches this box"},
    {"Spa_Right_eyeUse.png", 30, 52, 18, 36, "as above"},
    {"Spa_panel_Left_eye.png", 80, 120, 30, 70, "pad in the tray, about 100 x 60"},
    {"bt_Setting.png", 44, 79, 44, 79, "stacked 80 px under the download button at dress-up"},
    {"bt_music_on.png", 44, 99, 44, 99, "menu buttons are 100 px apart"},
    {"bt_music_off.png", 44, 99, 44, 99, "as above"},
    {"bt_like.png", 44, 99, 44, 99, "as above"},
    {"Next_Bt.png", 44, 99, 44, 99, "as above (also the back button)"},
    {"BT_Back.png", 44, 88, 44, 88, "a fingertip, beside the panel's first tool"},
    {"BT_Prive.png", 44, 88, 44, 88, "as above"},
    {"BT_Play.png", 88, 320, 88, 170, "the play button, well over a fingertip"},
    {"BT_moregame.png", 88, 320, 60, 170, "178 px below the play button"},
    {"ShowerPipe.png", 8, 60, 650, 760, "hangs 350 px below the head's centre, its top at the head"},
    {"BG_Loading.jpg", 640, 640, 1136, 1136, "full-window picture"},
    {"bg_Spalsh.png", 640, 640, 1136, 1136, "full-window picture"},
    {"Spa_BG.jpg", 640, 640, 1136, 1136, "full-window picture"},
};

TEST(ImageFilesPlay, SizesThatDecidePlayStayInTheirLimits) {
  // Measures the decoded file, not the manifest's numbers, so changing an image and its manifest
  // row together still has to respect these limits.
  for (const Limit& l : kLimits) {
    Surface s = LoadRgba(l.name);
    ASSERT_TRUE(s) << l.name;
    EXPECT_TRUE(s->w >= l.minW && s->w <= l.maxW && s->h >= l.minH && s->h <= l.maxH)
        << l.name << " is " << s->w << "x" << s->h << ": " << l.why;
  }
}

// Layers the game swaps or stacks in one place must share a canvas, or they jump.
TEST(ImageFilesPlay, LayersDrawnInOnePlaceShareTheirCanvas) {
  const std::vector<std::vector<std::string>> groups = {
      {"Charecters_Spa.png", "Open_Eye.png", "Close_eye.png"},
      {"Charecter.png", "Charecter_open_eye.png", "Charecter_close_eye.png"},
      {"Spa_Char_Mask1.png", "Spa_Char_Mask2.png", "Spa_Char_Mask3.png", "Soap_Mask.png", "SpaMask_Dirt.png",
       "SpaMask_Dirt1.png", "SpaMask_Dirt2.png", "SpaMask_Dirt3.png"},
      {"Soap_Thumb1.png", "Soap_Thumb2.png"},
      {"Spa_SteamerThumb.png", "Spa_SteamerUse.png"},
      {"Spa_Twizzer_Thumb.png", "Spa_Twizzer_use1.png", "Spa_Twizzer_use2.png"},
      {"Pimple_Use.png", "Pimpl_Thumb.png"},
      {"Spa_UseBrush1.png", "Spa_UseBrush2.png", "Spa_UseBrush3.png"},
      {"bt_music_on.png", "bt_music_off.png"},
  };
  for (const auto& group : groups) {
    // The first image sets the size for its group; the loop loads it again and it simply matches
    // itself.
    Surface first = LoadRgba(group.front());
    ASSERT_TRUE(first) << group.front();
    for (const auto& name : group) {
      Surface s = LoadRgba(name);
      ASSERT_TRUE(s) << name;
      EXPECT_TRUE(s->w == first->w && s->h == first->h) << name << " differs from " << group.front();
    }
  }
}

class ImageAlignment : public ::testing::TestWithParam<ProbeRow> {};

// Guards against a manifest whose probe lines are gone, which would leave the alignment suite with
// no cases.
TEST(ImageAlignmentManifest, HasProbes) { EXPECT_GE(ReadManifest().probes.size(), 20u); }

// With the image drawn where the game draws it, the pixel over a feature of the character
// drawing is opaque (the layer is there) or clear (a hole shows her face).
TEST_P(ImageAlignment, LayerLinesUpWithTheCharacter) {
  const ProbeRow& p = GetParam();
  Surface s = LoadRgba(p.image);
  ASSERT_TRUE(s) << p.image;
  // Undoes the draw: the image is centred on (x, y), so the screen offset is divided by the scale
  // and added to the canvas centre. With width 100, x 320, px 350 and scale 2, u is 50 + 15 = 65.
  const double u = s->w / 2.0 + (p.px - p.x) / p.scale;
  // Subtracted because screen y grows upwards while image rows count downwards: a point 30 px
  // above the centre at scale 2 is 15 rows higher up.
  const double v = s->h / 2.0 - (p.py - p.y) / p.scale;
  // floor rather than a bare cast: -0.4 would truncate to 0 and pass the canvas check, while floor
  // gives -1 and is caught.
  const int x = static_cast<int>(std::floor(u));
  const int y = static_cast<int>(std::floor(v));
  ASSERT_TRUE(x >= 0 && y >= 0 && x < s->w && y < s->h) << p.image << ": point off the canvas (" << p.why << ")";
  const int alpha = Pixel(s.get(), x, y)[3];
  if (p.opaque) {
    // An alpha from 1 to 199 fails either kind of probe, so probes belong well away from soft
    // edges.
    EXPECT_GE(alpha, 200) << p.image << " at " << x << "," << y << ":" << p.why;
  } else {
    EXPECT_EQ(alpha, 0) << p.image << " at " << x << "," << y << ":" << p.why;
  }
}

// Without a name function the cases are numbered; PrintTo supplies the image and point.
INSTANTIATE_TEST_SUITE_P(FrontSpa, ImageAlignment, ::testing::ValuesIn(ReadManifest().probes));

// A file that cannot be opened comes back as an empty string, not as an error.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Same sources, same bytes: a second run of the generator must reproduce the build's
// files exactly (a sample that covers the character, a coat, a tiny sprite and a JPEG).
TEST(ImageFilesGenerator, RebuildGivesTheSameBytes) {
  testing_support::TempDir out;
  const std::vector<std::string> sample = {"Charecter_open_eye.png", "Spa_Char_Mask2.png", "Spa_pimpal1.png",
                                           "Spa_BG.jpg", "bt_music_off.png"};
  // The quotes let the paths contain spaces. The sample names are added unquoted, so they must be
  // free of spaces and shell characters.
  std::string cmd = "python3 \"" + (fs::path(MAKEOVER_SOURCE_DIR) / "assets/tools/build_images.py").string() +
                    "\" --jobs 1 --out \"" + out.str() + "\"";
  for (const auto& name : sample) cmd += " --only " + name;
  // Drops the generator's normal output; its error output still reaches the test log.
  cmd += " > /dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  for (const auto& name : sample) {
    const std::string built = ReadAll(kAssets / name);
    // Needed before the comparison, since two missing files would both read as empty and compare
    // equal.
    ASSERT_FALSE(built.empty()) << name;
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files' binary contents.
    EXPECT_TRUE(built == ReadAll(out.path() / name)) << name << " differs between two runs";
  }
}

}  // namespace
