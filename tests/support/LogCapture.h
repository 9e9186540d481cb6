// Collects log lines for the length of a test.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

// Swaps in a log sink that writes to this object and puts the previous one back on destruction, so
// nested captures must end in reverse order.
class LogCapture {
 public:
  LogCapture() {
    previous_ = engine::setLogSink([this](engine::LogLevel level, std::string_view tag, std::string_view message) {
      if (level >= engine::LogLevel::Info) lines_.push_back(std::string(tag) + ": " + std::string(message));
    });
  }
  ~LogCapture() { engine::setLogSink(previous_); }
  // The installed sink holds this object's address, so a copy would not receive lines.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // Counts matching lines, not occurrences: a line containing the needle twice adds 1.
  std::size_t count(const std::string& needle) const {
    std::size_t n = 0;
    for (const auto& l : lines_) n += l.find(needle) != std::string::npos ? 1u : 0u;
    return n;
  }

 private:
  std::vector<std::string> lines_;
  engine::LogSink previous_;
};

}  // namespace testing_support
