// FrameClock: game time. It only ever advances by whole fixed steps, never by the wall clock,
// so every run with the same input is the same run.
#pragma once

#include <cstdint>

namespace engine {

class FrameClock {
 public:
  static constexpr double kStep = 1.0 / 60.0;

  void advance() { ++frame_; }
  uint64_t frame() const { return frame_; }
  double seconds() const { return static_cast<double>(frame_) * kStep; }

 private:
  uint64_t frame_ = 0;
};

}  // namespace engine
