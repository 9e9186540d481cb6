// Affine: 2D affine transform [a c tx; b d ty], applied as p' = (a·x + c·y + tx, b·x + d·y + ty).
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine identity() { return {}; }

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  // (*this) after `inner`: first inner, then this.
  constexpr Affine operator*(const Affine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }

  Affine inverted() const;
  // Axis-aligned box around the transformed rectangle.
  Rect applyToRect(const Rect& r) const;
};

}  // namespace engine
