#include "engine/time/FrameClock.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {
namespace {
// Below a millionth of a second the digits say nothing a frame could tell apart.
constexpr double kShortest = 1e-6;
// Above this the frame count does not fit (kNever frames is about 5e14 years).
constexpr double kLongest = 1e16;

// The shortest decimal digits that read back as `seconds` (a round trip), split at the point:
// "4.15" for the double nearest 4.15, whatever its binary tail. Printed with ever more digits
// rather than by std::to_chars, which the web build's standard library lacks for doubles.
struct DecimalSeconds {
  uint64_t whole = 0;
  std::string fraction;  // digits after the point, most significant first
};

DecimalSeconds decimalOf(double seconds) {
  char text[64] = "0";
  for (int digits = 0; digits <= 24; ++digits) {
    std::snprintf(text, sizeof text, "%.*f", digits, seconds);
    if (std::strtod(text, nullptr) == seconds) break;
  }
  DecimalSeconds out;
  const char* p = text;
  // The point is whatever is not a digit (a locale may print a comma).
  for (; *p >= '0' && *p <= '9'; ++p) out.whole = out.whole * 10 + static_cast<uint64_t>(*p - '0');
  if (*p != '\0') out.fraction.assign(p + 1);
  return out;
}

// ceil(0.fraction x 60) by long multiplication of the digits, exactly.
uint64_t framesOfFraction(const std::string& fraction) {
  uint64_t carry = 0;
  bool remainder = false;
  for (std::size_t i = fraction.size(); i-- > 0;) {
    const uint64_t product = static_cast<uint64_t>(fraction[i] - '0') * FrameClock::kFramesPerSecond + carry;
    remainder = remainder || product % 10 != 0;
    carry = product / 10;
  }
  return carry + (remainder ? 1 : 0);
}
}  // namespace

uint64_t FrameClock::framesFor(double seconds) {
  if (!(seconds > 0)) return 0;
  if (seconds < kShortest) return 1;
  if (seconds >= kLongest) return kNever;
  const DecimalSeconds decimal = decimalOf(seconds);
  return decimal.whole * kFramesPerSecond + framesOfFraction(decimal.fraction);
}

}  // namespace engine
