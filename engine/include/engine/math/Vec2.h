// Vec2 and Size: plain value types for points, offsets and extents (origin bottom left).
#pragma once

namespace engine {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
  float width = 0.0f;
  float height = 0.0f;
  constexpr bool operator==(const Size&) const = default;
};

}  // namespace engine
