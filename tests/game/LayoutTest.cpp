// The design-to-window mapping every screen lays itself out with.
#include <gtest/gtest.h>

#include "frame/Placement.h"
#include "frame/ScaleFields.h"

namespace {

// A window size and the factors expected for it, measured against the 640 x 1136 design. For 768 x
// 1024, scaleX is 768 / 640 = 1.2 and scaleY is 1024 / 1136 = 0.901408; scaleMin is the smaller of
// the two and scaleMean their average, 1.050704.
struct ScaleCase {
  float width, height;
  float scaleX, scaleY, scaleMin, scaleMean;
};

TEST(ScaleFields, FollowTheWindowShape) {
  const ScaleCase cases[] = {
      {640, 1136, 1, 1, 1, 1},
      {768, 1024, 1.2f, 0.901408f, 0.901408f, 1.050704f},
      {720, 1280, 1.125f, 1.126761f, 1.125f, 1.1258805f},
      {320, 568, 0.5f, 0.5f, 0.5f, 0.5f},
  };
  for (const ScaleCase& c : cases) {
    const ScaleFields f = ScaleFields::forWindow({c.width, c.height});
    EXPECT_NEAR(f.scaleX, c.scaleX, 1e-5) << c.width << "x" << c.height;
    EXPECT_NEAR(f.scaleY, c.scaleY, 1e-5) << c.width << "x" << c.height;
    EXPECT_NEAR(f.scaleMin, c.scaleMin, 1e-5) << c.width << "x" << c.height;
    EXPECT_NEAR(f.scaleMean, c.scaleMean, 1e-5) << c.width << "x" << c.height;
  }
}

// A design point and its anchor, which is a design column plus a vertical offset in window pixels,
// with the window point they should give.
struct AnchorCase {
  const char* label;
  float width, height;
  engine::Vec2 design;
  Anchor anchor;
  engine::Vec2 expected;
};

// The anchor column scales with scaleX, and the distance from it with scaleMin. For x 321 at
// anchor 320 on 768 x 1024 that is 320 * 1.2 + 1 * 0.901408 = 384.901. Where scaleX is itself the
// smaller factor, as on 720 x 1280, the anchor column cancels out. The offset is added unscaled:
// 200 * 1.125 - 130 = 95.
TEST(ScaleFields, AnchoredPointsKeepTheirColumnOnWideWindows) {
  const AnchorCase cases[] = {
      {"design window: unchanged plus offset", 640, 1136, {321, 859}, {320, 0}, {321, 859}},
      {"design window, station offset", 640, 1136, {30, 875}, {285, 60}, {30, 935}},
      {"wide 768x1024, title anchor", 768, 1024, {321, 859}, {320, 0}, {384.901f, 774.310f}},
      {"wide: the anchor column stays where the design rule puts it", 768, 1024, {320, 0}, {320, 0}, {384, 0}},
      {"tall 720x1280: plain scaleMin", 720, 1280, {100, 200}, {353, 0}, {112.5f, 225}},
      {"tall with offset", 720, 1280, {100, 200}, {561, -130}, {112.5f, 95}},
  };
  for (const AnchorCase& c : cases) {
    const ScaleFields f = ScaleFields::forWindow({c.width, c.height});
    const engine::Vec2 p = f.anchoredPoint(c.design, c.anchor.x, c.anchor.offsetY);
    EXPECT_NEAR(p.x, c.expected.x, 1e-3) << c.label;
    EXPECT_NEAR(p.y, c.expected.y, 1e-3) << c.label;
  }
}

// One conversion under a station's layout. The layout is held by reference, so a row must name an
// object that outlives the table, as the station constants do.
struct PlaceCase {
  const char* label;
  const Layout& layout;
  float width, height;
  Place rule;
  engine::Vec2 design;
  engine::Vec2 expected;
};

// Each station's conversions, with the points their set-ups and edge cases name.
TEST(Placement, EachStationsRulesPutItsPointsWhereItsLayoutSays) {
  // The wide rows tell scaled shifts from unscaled ones, which look alike at scale 1. The dress-up
  // figure is lowered by 70 design units before scaling, (536 - 70) * 0.901408 = 420.056, but its
  // panel by 130 window pixels after it, 898 * 0.901408 - 130 = 679.465. A margin y of 50 on the
  // make-up layout becomes 60 - 10 * 0.901408 = 50.986. WindowCentre ignores the design point
  // altogether.
  const PlaceCase cases[] = {
      {"spa face, figure point", kSpaLayout, 640, 1136, Place::Figure, {320, 524}, {320, 584}},
      {"spa panel tool, screen point", kSpaLayout, 640, 1136, Place::Screen, {165, 130}, {165, 190}},
      {"spa menu, margin point lands on its design y", kSpaLayout, 640, 1136, Place::Margin, {55, 1075}, {55, 1075}},
      {"spa banner frame, wide", kSpaLayout, 768, 1024, Place::Margin, {320, 50}, {384, 50.985916f}},
      {"spa face, wide: column 320 kept", kSpaLayout, 768, 1024, Place::Figure, {320, 524}, {384, 532.338f}},
      {"make-up body, figure point, wide", kMakeUpLayout, 768, 1024, Place::Figure, {285, 478}, {342, 490.873f}},
      {"make-up side panel", kMakeUpLayout, 640, 1136, Place::Panel, {92, 653}, {92, 713}},
      {"make-up side panel, wide: column 92 kept",
       kMakeUpLayout,
       768,
       1024,
       Place::Panel,
       {92, 653},
       {110.4f, 648.620f}},
      {"make-up top row", kMakeUpLayout, 640, 1136, Place::Margin, {355, 1075}, {355, 1075}},
      {"make-up banner frame: 60 - 10 scaleY", kMakeUpLayout, 768, 1024, Place::Margin, {320, 50}, {384, 50.985916f}},
      {"dress-up body: figure y less 70", kDressUPLayout, 640, 1136, Place::Figure, {323, 536}, {323, 466}},
      {"dress-up side panel: 130 px lower", kDressUPLayout, 640, 1136, Place::Panel, {561, 700}, {561, 570}},
      {"dress-up slot 1", kDressUPLayout, 640, 1136, Place::Panel, {559, 898}, {559, 768}},
      {"dress-up body, wide", kDressUPLayout, 768, 1024, Place::Figure, {323, 536}, {396.558f, 420.056f}},
      {"dress-up slot 1, wide", kDressUPLayout, 768, 1024, Place::Panel, {559, 898}, {671.397f, 679.465f}},
      {"dress-up menu row 1075", kDressUPLayout, 640, 1136, Place::Margin, {55, 1075}, {55, 875}},
      {"dress-up menu row, wide", kDressUPLayout, 768, 1024, Place::Margin, {55, 975}, {66, 698.592f}},
      {"dress-up icons, screen point", kDressUPLayout, 768, 1024, Place::Screen, {160, 60}, {192, 54.0845f}},
      {"tall window: figure is plain scaleMin", kSpaLayout, 720, 1280, Place::Figure, {100, 200}, {112.5f, 285}},
      {"window centre", kMakeUpLayout, 768, 1024, Place::WindowCentre, {1, 2}, {384, 512}},
      {"window pixels stay", kMakeUpLayout, 768, 1024, Place::Window, {10, 20}, {10, 20}},
  };
  for (const PlaceCase& c : cases) {
    const Placement placement(ScaleFields::forWindow({c.width, c.height}), c.layout);
    const engine::Vec2 p = placement.at(c.rule, c.design);
    // The expected points are rounded by hand to about three decimals, so the tolerance is a
    // little wider than that rounding.
    EXPECT_NEAR(p.x, c.expected.x, 2e-3) << c.label;
    EXPECT_NEAR(p.y, c.expected.y, 2e-3) << c.label;
  }
}

TEST(ScaleFields, SquashFactorsAreRoundedFromDoublePrecision) {
  const ScaleFields f = ScaleFields::forWindow({768, 1024});
  // The product is formed in double and rounded to float once; multiplying two floats could differ
  // in the last bit, hence the exact comparison. This window is used because its scaleMin is not a
  // round number: at the design size the factor is 1 and both ways would agree.
  EXPECT_EQ(f.scaledMin(0.95), static_cast<float>(0.95 * static_cast<double>(f.scaleMin)));
}

}  // namespace
