// Log: default sink writes "[level] tag: message" to stderr.
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>

namespace engine {
namespace {

// Runs once, on the first use of minimumLevel(); later changes to the environment variable have no
// effect.
LogLevel initialLevel() {
  const char* flag = std::getenv("MAKEOVER_LOG_DEBUG");
  return (flag != nullptr && std::string(flag) == "1") ? LogLevel::Debug : LogLevel::Info;
}

// The audio threads and the picture worker log too. A line goes to the sink under this lock,
// so a sink is never replaced (or its owner gone) while it writes, and lines never interleave.
// Recursive: a sink may log, or set the sink, from its own call.
std::recursive_mutex& sinkMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

// A function-local static is built on first use, so logging works even during other files' static
// initialisation.
LogSink& currentSink() {
  static LogSink sink;
  return sink;
}

std::atomic<LogLevel>& minimumLevel() {
  static std::atomic<LogLevel> level{initialLevel()};
  return level;
}

// Bounded: past this many damaged files a repeated line is better than an ever-growing set.
constexpr std::size_t kRememberedSubjects = 1024;

// Files may be loaded from the audio threads too.
struct NamedSubjects {
  std::mutex guard;
  std::set<std::string, std::less<>> names;
};

NamedSubjects& namedSubjects() {
  static NamedSubjects named;
  return named;
}

// True the first time `subject` is asked about in this launch.
bool firstMention(std::string_view subject) {
  NamedSubjects& named = namedSubjects();
  const std::lock_guard<std::mutex> lock(named.guard);
  if (named.names.find(subject) != named.names.end()) return false;
  if (named.names.size() < kRememberedSubjects) named.names.emplace(subject);
  return true;
}

}  // namespace

LogSink setLogSink(LogSink sink) {
  std::lock_guard lock(sinkMutex());
  LogSink previous = std::move(currentSink());
  currentSink() = std::move(sink);
  return previous;
}

void setLogLevel(LogLevel minimum) { minimumLevel().store(minimum, std::memory_order_relaxed); }
LogLevel logLevel() { return minimumLevel().load(std::memory_order_relaxed); }

std::string_view logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void log(LogLevel level, std::string_view tag, std::string_view message) {
  if (level < logLevel()) return;
  std::lock_guard lock(sinkMutex());
  if (currentSink()) {
    currentSink()(level, tag, message);
    return;
  }
  std::fprintf(stderr, "[%.*s] %.*s: %.*s\n", static_cast<int>(logLevelName(level).size()), logLevelName(level).data(),
               static_cast<int>(tag.size()), tag.data(), static_cast<int>(message.size()), message.data());
}

void beginLaunchNaming() {
  NamedSubjects& named = namedSubjects();
  const std::lock_guard<std::mutex> lock(named.guard);
  named.names.clear();
}

void logOncePerLaunch(LogLevel level, std::string_view tag, std::string_view subject, std::string_view message) {
  if (level < minimumLevel()) return;
  if (firstMention(subject)) log(level, tag, message);
}

}  // namespace engine
