// The design-to-window mapping every screen lays itself out with.
#include <gtest/gtest.h>

#include "frame/ScaleFields.h"

namespace {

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

struct AnchorCase {
  const char* label;
  float width, height;
  engine::Vec2 design;
  Anchor anchor;
  engine::Vec2 expected;
};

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

TEST(ScaleFields, SquashFactorsAreRoundedFromDoublePrecision) {
  const ScaleFields f = ScaleFields::forWindow({768, 1024});
  EXPECT_EQ(f.scaledMin(0.95), static_cast<float>(0.95 * static_cast<double>(f.scaleMin)));
}

}  // namespace
