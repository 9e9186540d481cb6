// ScaleFields: how the 640 x 1136 design screen maps onto the real window. Sprites keep their
// aspect ratio by taking `scaleMin`; points are placed by the design-point or anchored rules.
#pragma once

#include "engine/math/Vec2.h"

inline constexpr float kDesignWidth = 640.0f;
inline constexpr float kDesignHeight = 1136.0f;

struct ScaleFields {
  engine::Size winSize;
  float scaleX = 0;
  float scaleY = 0;
  float scaleMin = 0;
  float scaleMean = 0;

  static ScaleFields forWindow(engine::Size winSize);

  // (x * scaleX, y * scaleY).
  engine::Vec2 designPoint(engine::Vec2 design) const;
  // Keeps the design column x = anchorX in place on wide windows while the group around it
  // keeps uniform proportions; elsewhere the group is scaled by scaleMin from the origin.
  engine::Vec2 anchoredPoint(engine::Vec2 design, float anchorX, float offsetY) const;
  // `factor` x scaleMin, computed in double precision as the layouts were tuned with.
  float scaledMin(double factor) const { return static_cast<float>(factor * static_cast<double>(scaleMin)); }
};

// An anchored position operation's constants.
struct Anchor {
  float x;
  float offsetY;
};
