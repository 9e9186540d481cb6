// Settings: the few values that survive a launch, booleans by key, kept in a small XML file in
// the writable folder. A key never written reads false. A file that cannot be read gives the
// defaults (and one log line) and is replaced by the next flush; a folder that cannot be
// written leaves the values in memory, so the game plays on.
#pragma once

#include <map>
#include <string>

namespace engine {

class Settings {
 public:
  static constexpr const char* kFileName = "settings.xml";

  // `path` is the full path of the file; empty keeps everything in memory.
  explicit Settings(std::string path);

  bool getBool(const std::string& key) const;
  // A key the file could not hold as well-formed XML (not UTF-8, a control character) is
  // refused with one line and nothing is stored.
  void setBool(const std::string& key, bool value);
  // Writes the file if anything changed since the last successful flush. False when the
  // values could not be written (they stay in memory and the next flush tries again).
  bool flush();

  const std::string& path() const { return path_; }
  bool hasUnsavedChanges() const { return dirty_; }

 private:
  void load();

  std::string path_;
  std::map<std::string, bool> values_;
  bool dirty_ = false;
  bool failureLogged_ = false;
};

}  // namespace engine
