// The station images against each other where the stations draw them on a 640 x 1136 window:
// the side panel stays inside the window and under the settings button, its arrows lie on it,
// the dress-up figure ends above the category icons, and no hair style reaches the banner.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "assets/StationSprites.h"
#include "support/AssetProbe.h"

namespace {

using namespace station_sprites;
using testing_support::Surface;

Surface Load(const std::string& name) {
  return testing_support::LoadRgba(std::filesystem::path(MAKEOVER_ASSET_DIR) / name);
}

Box Ink(const std::string& name, const Placement& at) {
  Surface s = Load(name);
  EXPECT_TRUE(s) << name << ": " << IMG_GetError();
  return s ? VisibleBox(s.get(), at) : Box{};
}

struct PanelLayout {
  const char* station;
  Placement panel, prevArrow, nextArrow;
};

// The one side-panel image serves both stations.
constexpr PanelLayout kPanels[] = {
    {.station = "make-up", .panel = {92, 713}, .prevArrow = {90, 1015}, .nextArrow = {90, 415}},
    {.station = "dress-up", .panel = {561, 570}, .prevArrow = {559, 865}, .nextArrow = {559, 280}},
};

class StationLayout : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }
};

TEST_F(StationLayout, SidePanelStaysInsideTheWindowWithItsArrowsOnIt) {
  Surface panel = Load("Mackup_SidePanel.png");
  ASSERT_TRUE(panel);
  EXPECT_LE(panel->w, 156);
  const Box settings = Ink("bt_Setting.png", {55, 1075});
  for (const PanelLayout& l : kPanels) {
    SCOPED_TRACE(l.station);
    const Box b = VisibleBox(panel.get(), l.panel);
    EXPECT_GE(b.x0, 0.0) << b;
    EXPECT_LE(b.x1, 640.0) << b << " runs off the right edge";
    EXPECT_LE(b.y1 - l.panel.y, 323.0) << b;
    EXPECT_LE(l.panel.y - b.y0, 323.0) << b;
    if (l.panel.x < 320) {
      EXPECT_FALSE(b.Overlaps(settings)) << b << " under the settings button " << settings;
    }
    for (const auto& [arrow, at] :
         {std::pair{"Mackup_Side_Prev.png", l.prevArrow}, std::pair{"Mackup_SideNext.png", l.nextArrow}}) {
      const Box a = Ink(arrow, at);
      EXPECT_TRUE(a.Inside(b, 0.0)) << arrow << " " << a << " off the panel " << b;
    }
  }
}

TEST_F(StationLayout, DressUpFigureEndsAboveTheCategoryIcons) {
  double iconsTop = -1e9;
  for (const char* icon : {"saree", "salwar", "Hair", "neckace", "Earring", "Bindi", "tika", "Nathani", "latkan"}) {
    iconsTop = std::max(iconsTop, Ink(std::string("dress_Panel_thumb_") + icon + ".png", {320, 60, 0.9}).y1);
  }
  ASSERT_GT(iconsTop, 60.0);
  for (int type = 1; type <= 2; ++type) {
    for (int n = 1; n <= 10; ++n) {
      const std::string name = "dressup_Type" + std::to_string(type) + "_Dress" + std::to_string(n) + ".png";
      const Box b = Ink(name, {323, 466, 1.25});
      EXPECT_GT(b.y0, iconsTop + 4) << name << " " << b << " hidden by the icons up to y " << iconsTop;
    }
  }
}

// On the menu she is a doll of a few heads; at the dress-up she must read as the same bride,
// not a fashion figure of eight and a half.
TEST_F(StationLayout, DressUpBrideIsAboutSixHeadsTall) {
  if (!Geometry().contains("dressup")) GTEST_SKIP() << "no " << kGeometry << " (build the assets target)";
  const double chin = PartPoint("dressup", "chin")[1];
  double crown = 0;  // the top of her head, hair included
  for (int hair = 1; hair <= 10; ++hair) {
    crown = std::max(crown, Ink("dressup_hair" + std::to_string(hair) + ".png", {317, 885, 0.9}).y1);
  }
  for (int type = 1; type <= 2; ++type) {
    for (int n = 1; n <= 10; ++n) {
      const std::string dress = "dressup_Type" + std::to_string(type) + "_Dress" + std::to_string(n) + ".png";
      const double heads = (crown - Ink(dress, {323, 466, 1.25}).y0) / (crown - chin);
      EXPECT_GE(heads, 5.0) << dress;
      EXPECT_LE(heads, 7.0) << dress;
    }
  }
}

TEST_F(StationLayout, HairStaysClearOfTheBanner) {
  const Box banner = Ink("AddPannel.png", {320, 1091});
  ASSERT_GT(banner.y0, 1000.0);
  for (int n = 1; n <= 10; ++n) {
    const std::string name = "dressup_hair" + std::to_string(n) + ".png";
    const Box b = Ink(name, {317, 885, 0.9});
    EXPECT_LE(b.y1, banner.y0 - 6) << name << " " << b << " touches the banner from y " << banner.y0;
  }
}

}  // namespace
