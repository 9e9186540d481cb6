#include "engine/storage/Settings.h"

#include "engine/core/ErrnoText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/LogQuote.h"
#include "engine/storage/AtomicFile.h"
#include "storage/SettingsReader.h"

namespace engine {
namespace {
constexpr const char* kTag = "settings";
// Far above what a handful of flags takes; anything bigger is not ours.
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
// A file with hundreds of bad entries must not flood the log.
constexpr std::size_t kMaxProblemLines = 8;

// The whole file, or nullopt with the reason it cannot be read.
std::optional<std::string> readWhole(const std::string& path, std::string& why) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec) {
    why = ec.message();
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(status)) {  // a folder, or a pipe that would block
    why = "not a regular file";
    return std::nullopt;
  }
  const std::uintmax_t bytes = std::filesystem::file_size(path, ec);
  if (ec || bytes > kMaxFileBytes) {
    why = ec ? ec.message() : "too large";
    return std::nullopt;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    why = errnoText(errno);
    return std::nullopt;
  }
  std::string text(static_cast<std::size_t>(kMaxFileBytes) + 1, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), file));
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed || text.size() > kMaxFileBytes) {
    why = failed ? "read error" : "too large";
    return std::nullopt;
  }
  return text;
}

}  // namespace

Settings::Settings(std::string path) : path_(std::move(path)) { load(); }

void Settings::load() {
  if (path_.empty()) return;
  std::error_code ec;
  if (std::filesystem::status(path_, ec).type() == std::filesystem::file_type::not_found) return;  // first launch
  std::string why;
  const std::optional<std::string> text = readWhole(path_, why);
  if (!text) {
    logWarning(kTag, "ignoring '" + path_ + "' (" + why + "); using defaults");
    dirty_ = true;  // the next flush puts a good file in its place
    return;
  }
  SettingsRead read = readSettingsText(*text);
  if (read.unusable) {
    logWarning(kTag, "ignoring unreadable '" + path_ + "' (" + read.problems.front() + "); using defaults");
    dirty_ = true;
    return;
  }
  for (std::size_t i = 0; i < read.problems.size() && i < kMaxProblemLines; ++i) {
    logWarning(kTag, "'" + path_ + "': " + read.problems[i]);
  }
  if (read.problems.size() > kMaxProblemLines) {
    logWarning(kTag, "'" + path_ + "': " + std::to_string(read.problems.size() - kMaxProblemLines) +
                         " more faults like these; ignored");
  }
  values_ = std::move(read.values);
}

bool Settings::getBool(const std::string& key) const {
  const auto it = values_.find(key);
  return it != values_.end() && it->second;
}

void Settings::setBool(const std::string& key, bool value) {
  if (!isStorableKey(key)) {
    logWarning(kTag, "refused key " + logQuote(key) + ": it is no UTF-8 text an XML file can hold");
    return;
  }
  const auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;
  values_[key] = value;
  dirty_ = true;
}

bool Settings::flush() {
  if (!dirty_) return true;
  if (path_.empty()) return false;
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("settings");
  for (const auto& [key, value] : values_) {
    pugi::xml_node entry = root.append_child("bool");
    entry.append_attribute("key") = key.c_str();
    entry.append_attribute("value") = value ? "true" : "false";
  }
  std::ostringstream text;
  doc.save(text, "  ");
  std::string error;
  if (!replaceFileWith(path_, text.str(), error)) {
    // Once per run of failures: a flush per button press must not flood the log.
    if (!failureLogged_) logWarning(kTag, "cannot save settings, keeping them in memory: " + error);
    failureLogged_ = true;
    return false;
  }
  failureLogged_ = false;
  dirty_ = false;
  return true;
}

}  // namespace engine
