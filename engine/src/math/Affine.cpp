/*
 * Inverts 2D affine transforms and finds the axis-aligned box around a transformed rectangle.
 */
#include "engine/math/Affine.h"

#include <algorithm>
#include <array>

namespace engine {

Affine Affine::inverted() const {
  const float det = a * d - b * c;
  // A transform that flattens the plane, such as a zero scale, has no inverse; identity avoids
  // dividing by zero.
  if (det == 0.0f) return identity();
  const float inv = 1.0f / det;
  return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect Affine::applyToRect(const Rect& r) const {
  // Rotation can make any corner the extreme one.
  const std::array<Vec2, 4> corners{apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                                    apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
  float lx = corners[0].x, hx = corners[0].x, ly = corners[0].y, hy = corners[0].y;
  for (const Vec2& p : corners) {
    lx = std::min(lx, p.x);
    hx = std::max(hx, p.x);
    ly = std::min(ly, p.y);
    hy = std::max(hy, p.y);
  }
  return {lx, ly, hx - lx, hy - ly};
}

}  // namespace engine
