// The log is used from the sound threads and the picture worker while the main thread sets
// its sink and level: every line reaches exactly one sink, whole (the tsan preset watches).
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace {

TEST(LogThreads, LinesFromManyThreadsReachOneSinkEachWhileTheSinkChanges) {
  constexpr int kThreads = 4;
  constexpr int kLines = 2000;
  std::atomic<int> first{0}, second{0}, broken{0};
  auto counting = [&broken](std::atomic<int>& into) {
    return [&into, &broken](engine::LogLevel, std::string_view tag, std::string_view message) {
      if (tag != "worker" || message != "a line of its own") ++broken;
      ++into;
    };
  };
  const engine::LogLevel level = engine::logLevel();
  engine::LogSink previous = engine::setLogSink(counting(first));
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([] {
      for (int i = 0; i < kLines; ++i) engine::logInfo("worker", "a line of its own");
    });
  }
  for (int i = 0; i < 200; ++i) {
    engine::setLogSink(i % 2 ? counting(first) : counting(second));
    engine::setLogLevel(i % 2 ? engine::LogLevel::Debug : engine::LogLevel::Info);
  }
  for (auto& w : workers) w.join();
  engine::setLogSink(previous);
  engine::setLogLevel(level);
  EXPECT_EQ(first + second, kThreads * kLines);
  EXPECT_EQ(broken, 0);
}

}  // namespace
