// Color: 8-bit RGBA, straight alpha.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
