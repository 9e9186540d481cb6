// FrameClock: game time. It only ever advances by whole fixed steps, never by the wall clock,
// so every run with the same input is the same run. Every wait (a timer, a delay or any other
// timed action) is a whole number of these steps, counted by the one rule of framesFor().
#pragma once

#include <cstdint>

namespace engine {

class FrameClock {
 public:
  static constexpr double kStep = 1.0 / 60.0;
  static constexpr uint64_t kFramesPerSecond = 60;
  // "Never", for waits too long to count, without overflowing.
  static constexpr uint64_t kNever = UINT64_C(1000000000000000000);

  // The whole frames a wait of `seconds` covers: the fewest frames that are not shorter than
  // the decimal value the seconds were written as (0.1 is six frames, 4.15 is 249, 20000 is
  // 1,200,000), so the binary rounding of a literal never adds or drops a frame.
  static uint64_t framesFor(double seconds);

  void advance() { ++frame_; }
  uint64_t frame() const { return frame_; }
  double seconds() const { return static_cast<double>(frame_) * kStep; }

 private:
  uint64_t frame_ = 0;
};

}  // namespace engine
