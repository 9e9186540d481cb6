// Log: levelled, tagged log lines. Everything the engine and game report goes through here,
// so tests can capture lines and the platform log can replace stderr in one place.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;

// Safe from any thread. A sink is called under a lock, one line at a time; setLogSink waits
// for a line being written, so after it returns the old sink is not called again.
// Replaces where lines go (nullptr restores stderr). Returns the previous sink.
LogSink setLogSink(LogSink sink);
// Lines below this level are dropped. Default: Info (Debug with MAKEOVER_LOG_DEBUG=1).
void setLogLevel(LogLevel minimum);
LogLevel logLevel();

void log(LogLevel level, std::string_view tag, std::string_view message);
inline void logDebug(std::string_view tag, std::string_view message) { log(LogLevel::Debug, tag, message); }
inline void logInfo(std::string_view tag, std::string_view message) { log(LogLevel::Info, tag, message); }
inline void logWarning(std::string_view tag, std::string_view message) { log(LogLevel::Warning, tag, message); }
inline void logError(std::string_view tag, std::string_view message) { log(LogLevel::Error, tag, message); }

// log(), but only the first time `subject` (a damaged file's path) is named in this process:
// a file shared by several screens is loaded again by each of them and would be named by each.
// A line that is below the level is not counted as said.
void logOncePerLaunch(LogLevel level, std::string_view tag, std::string_view subject, std::string_view message);
// A launch begins (the Stage calls it): what an earlier launch in this process named is named
// again.
void beginLaunchNaming();

std::string_view logLevelName(LogLevel level);

}  // namespace engine
