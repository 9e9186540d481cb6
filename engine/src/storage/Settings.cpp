#include "engine/storage/Settings.h"

#include <filesystem>
#include <sstream>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {
constexpr const char* kTag = "settings";
// Far above what a handful of flags takes; anything bigger is not ours.
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
}  // namespace

Settings::Settings(std::string path) : path_(std::move(path)) { load(); }

void Settings::load() {
  if (path_.empty()) return;
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;  // first launch
  const std::uintmax_t bytes = std::filesystem::file_size(path_, ec);
  if (ec || bytes > kMaxFileBytes) {
    logWarning(kTag, "ignoring '" + path_ + "' (" + (ec ? ec.message() : "too large") + "); using defaults");
    dirty_ = true;
    return;
  }
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_file(path_.c_str());
  const pugi::xml_node root = doc.child("settings");
  if (!parsed || !root) {
    logWarning(kTag, "ignoring unreadable '" + path_ + "' (" + (parsed ? "no <settings> element" : parsed.description()) +
                         "); using defaults");
    dirty_ = true;  // the next flush puts a good file in its place
    return;
  }
  for (const pugi::xml_node entry : root.children("bool")) {
    const pugi::xml_attribute key = entry.attribute("key");
    const std::string value = entry.attribute("value").as_string();
    if (!key || key.as_string()[0] == '\0' || (value != "true" && value != "false")) continue;
    values_[key.as_string()] = value == "true";
  }
}

bool Settings::getBool(const std::string& key) const {
  const auto it = values_.find(key);
  return it != values_.end() && it->second;
}

void Settings::setBool(const std::string& key, bool value) {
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
