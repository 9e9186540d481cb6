#include "engine/time/FrameClock.h"

#include <charconv>
#include <string>

namespace engine {
namespace {
// Below a millionth of a second the digits say nothing a frame could tell apart.
constexpr double kShortest = 1e-6;
// Above this the frame count does not fit (kNever frames is about 5e14 years).
constexpr double kLongest = 1e16;

// The shortest decimal digits that read back as `seconds` (to_chars' round trip), split at
// the point: "4.15" for the double nearest 4.15, whatever its binary tail.
struct DecimalSeconds {
  uint64_t whole = 0;
  std::string fraction;  // digits after the point, most significant first
};

DecimalSeconds decimalOf(double seconds) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed);
  DecimalSeconds out;
  const char* p = text;
  for (; p < result.ptr && *p != '.'; ++p) out.whole = out.whole * 10 + static_cast<uint64_t>(*p - '0');
  if (p < result.ptr) out.fraction.assign(p + 1, static_cast<const char*>(result.ptr));
  return out;
}

// ceil(0.fraction x 60) by long multiplication of the digits, exactly.
uint64_t framesOfFraction(const std::string& fraction) {
  uint64_t carry = 0;
  bool remainder = false;
  for (auto it = fraction.rbegin(); it != fraction.rend(); ++it) {
    const uint64_t product = static_cast<uint64_t>(*it - '0') * FrameClock::kFramesPerSecond + carry;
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
