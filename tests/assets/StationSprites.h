// Where a station draws a sprite on a 640 x 1136 window (canvas centre, scale, clockwise
// turn) and what of it shows there: the window box of its ink and its alpha at a window
// point. Her body parts come from stations-geometry.json, which the generator writes next to
// the assets from the character drawing.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>

namespace station_sprites {

inline const std::filesystem::path kGeometry =
    std::filesystem::path(MAKEOVER_ASSET_DIR).parent_path() / "stations-geometry.json";

inline std::uint8_t Alpha(const SDL_Surface* s, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
  return row[static_cast<std::ptrdiff_t>(x) * 4 + 3];
}

// Window-space rectangle (design pixels, y up).
struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Contains(double x, double y, double tol = 0) const {
    return x >= x0 - tol && x <= x1 + tol && y >= y0 - tol && y <= y1 + tol;
  }
  bool Inside(const Box& o, double tol) const {
    return x0 >= o.x0 - tol && y0 >= o.y0 - tol && x1 <= o.x1 + tol && y1 <= o.y1 + tol;
  }
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

inline std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "[" << b.x0 << "," << b.y0 << " .. " << b.x1 << "," << b.y1 << "]";
}

// Where the station draws a sprite: its canvas centre at a window point, scaled, turned
// clockwise by `rotation` degrees.
struct Placement {
  double x = 0, y = 0, scale = 1, rotation = 0;

  // Image pixel (u, v from the top left) -> window point.
  std::array<double, 2> ToWindow(const SDL_Surface* s, double u, double v) const {
    const double dx = (u - s->w / 2.0) * scale;
    const double dy = (s->h / 2.0 - v) * scale;
    const double a = rotation * M_PI / 180.0;
    return {x + dx * std::cos(a) + dy * std::sin(a), y - dx * std::sin(a) + dy * std::cos(a)};
  }
  // Window point -> image pixel, the inverse.
  std::array<double, 2> ToImage(const SDL_Surface* s, double wx, double wy) const {
    const double a = rotation * M_PI / 180.0;
    const double rx = wx - x, ry = wy - y;
    const double dx = rx * std::cos(a) - ry * std::sin(a);
    const double dy = rx * std::sin(a) + ry * std::cos(a);
    return {s->w / 2.0 + dx / scale, s->h / 2.0 - dy / scale};
  }
};

// The window box of everything drawn with at least `minAlpha`.
inline Box VisibleBox(const SDL_Surface* s, const Placement& p, std::uint8_t minAlpha = 24) {
  int u0 = s->w, v0 = s->h, u1 = -1, v1 = -1;
  for (int v = 0; v < s->h; ++v) {
    for (int u = 0; u < s->w; ++u) {
      if (Alpha(s, u, v) < minAlpha) continue;
      u0 = std::min(u0, u);
      v0 = std::min(v0, v);
      u1 = std::max(u1, u);
      v1 = std::max(v1, v);
    }
  }
  Box b{1e9, 1e9, -1e9, -1e9};
  if (u1 < 0) return Box{};
  for (const auto& c :
       {p.ToWindow(s, u0, v0), p.ToWindow(s, u1 + 1, v0), p.ToWindow(s, u0, v1 + 1), p.ToWindow(s, u1 + 1, v1 + 1)}) {
    b.x0 = std::min(b.x0, c[0]);
    b.y0 = std::min(b.y0, c[1]);
    b.x1 = std::max(b.x1, c[0]);
    b.y1 = std::max(b.y1, c[1]);
  }
  return b;
}

// Alpha of the sprite at a window point (0 outside its canvas).
inline int AlphaAt(const SDL_Surface* s, const Placement& p, double wx, double wy) {
  const auto uv = p.ToImage(s, wx, wy);
  const int u = static_cast<int>(std::floor(uv[0])), v = static_cast<int>(std::floor(uv[1]));
  if (u < 0 || v < 0 || u >= s->w || v >= s->h) return 0;
  return Alpha(s, u, v);
}

inline const nlohmann::json& Geometry() {
  static const nlohmann::json g = [] {
    std::ifstream in(kGeometry);
    if (!in) return nlohmann::json::object();
    return nlohmann::json::parse(in, nullptr, false);
  }();
  return g;
}

inline Box PartBox(const char* station, const char* part) {
  const auto& a = Geometry().at(station).at(part);
  return Box{a.at(0).get<double>(), a.at(1).get<double>(), a.at(2).get<double>(), a.at(3).get<double>()};
}

inline std::array<double, 2> PartPoint(const char* station, const char* part) {
  const auto& a = Geometry().at(station).at(part);
  return {a.at(0).get<double>(), a.at(1).get<double>()};
}

}  // namespace station_sprites
