// SettingsReader: the settings file's text to values, with every fault named, so the store
// can say what was wrong with a file instead of silently dropping parts of it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SettingsRead {
  std::map<std::string, bool> values;
  // Each fault in one phrase ("entry 3 ('A'): value 'yes' is not true or false; ignored").
  std::vector<std::string> problems;
  // The text is no settings document at all: nothing in it was used.
  bool unusable = false;
};

// True when `key` can stand in the file as it is: UTF-8 text of characters XML allows, with
// no control characters (a tab or a line break would come back as a space). Any other key
// would leave a file that XML readers refuse.
bool isStorableKey(std::string_view key);

// Reads <settings><bool key="K" value="true|false"/>...</settings>. Other entries, repeated
// keys, keys that are not storable and anything after the first root element are reported
// and skipped.
SettingsRead readSettingsText(std::string_view text);

}  // namespace engine
