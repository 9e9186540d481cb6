// FrameTimes: the --frame-times file, one CSV row per frame with what it cost on the wall
// clock and the memory resident after it, so the frames a player feels (arrivals, the
// download) and memory not given back can be found and counted.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

class FrameTimes {
 public:
  static constexpr const char* kHeader = "frame,scene,step_ms,draw_ms,present_ms,total_ms,rss_mb";

  // Opens (truncates) `path` and writes the header; check ok() before playing.
  explicit FrameTimes(const std::string& path);
  bool ok() const { return static_cast<bool>(out_); }
  void add(uint64_t frame, const std::string& scene, double stepMs, double drawMs, double presentMs);
  // Flushes; false (with one log line) when the file could not be written whole.
  bool finish();

 private:
  std::string path_;
  std::ofstream out_;
};
