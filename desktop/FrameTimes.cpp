/*
 * Writes one CSV row per frame through a single output stream; a failed open or write stays in
 * that stream's state until finish() reports it.
 */
#include "FrameTimes.h"

#include <cstdio>

#include "ResidentMemory.h"
#include "engine/core/Log.h"

FrameTimes::FrameTimes(const std::string& path) : path_(path), out_(path, std::ios::binary | std::ios::trunc) {
  if (out_) out_ << kHeader << "\n";
}

void FrameTimes::add(uint64_t frame, const std::string& scene, double stepMs, double drawMs, double presentMs,
                     std::size_t aheadBytes) {
  char numbers[200];
  // The total sums unrounded times: three of 0.0004 print as 0.000 each, yet their total prints as
  // 0.001.
  std::snprintf(numbers, sizeof numbers, "%.3f,%.3f,%.3f,%.3f,%.1f,%.1f", stepMs, drawMs, presentMs,
                stepMs + drawMs + presentMs, residentMegabytes(), static_cast<double>(aheadBytes) / (1024.0 * 1024.0));
  // Screen names are class names: never a comma or a quote to escape.
  out_ << frame << ',' << scene << ',' << numbers << '\n';
}

bool FrameTimes::finish() {
  out_.flush();
  if (out_) return true;
  engine::logError("player", "cannot write the frame times '" + path_ + "'");
  return false;
}
