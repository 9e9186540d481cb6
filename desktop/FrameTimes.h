// FrameTimes: the --frame-times file, one CSV row per frame with what it cost on the wall
// clock and the memory resident after it, so the frames a player feels (arrivals, the
// download) and memory not given back can be found and counted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

class FrameTimes {
 public:
  static constexpr const char* kHeader = "frame,scene,step_ms,draw_ms,present_ms,total_ms,rss_mb,ahead_mb";

  // Opens (truncates) `path` and writes the header; check ok() before playing.
  explicit FrameTimes(const std::string& path);
  bool ok() const { return static_cast<bool>(out_); }
  // `aheadBytes`: the next screen's pictures the engine holds decoded (part of the resident
  // memory that a yardstick holding only this screen's pictures does not have).
  void add(uint64_t frame, const std::string& scene, double stepMs, double drawMs, double presentMs,
           std::size_t aheadBytes);
  // Flushes; false (with one log line) when the file could not be written whole.
  bool finish();

 private:
  std::string path_;
  std::ofstream out_;
};
