// FrameClock: game time. It only ever advances by whole fixed steps, never by the wall clock,
// so every run with the same input is the same run.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

class FrameClock {
 public:
  static constexpr double kStep = 1.0 / 60.0;

  // The whole frames a wait of `seconds` covers. A delay that reached us through a float
  // (0.1f is 0.100000001...) rounds to the frame its decimal value means, not to the next one.
  static uint64_t framesFor(double seconds) {
    if (!(seconds > 0)) return 0;
    const double frames = seconds / kStep;
    if (frames >= 1e18) return UINT64_C(1000000000000000000);  // "never", without overflowing
    return static_cast<uint64_t>(std::ceil(frames - (frames + 1.0) * kFloatTolerance));
  }

  void advance() { ++frame_; }
  uint64_t frame() const { return frame_; }
  double seconds() const { return static_cast<double>(frame_) * kStep; }

 private:
  // Well above a float's rounding (6e-8 relative), well below any delay a person would choose.
  static constexpr double kFloatTolerance = 1e-6;

  uint64_t frame_ = 0;
};

}  // namespace engine
