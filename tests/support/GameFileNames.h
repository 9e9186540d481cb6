// The asset names the game's own code quotes ("shine_sound_1.mp3", "bl.plist", ...), so asset
// tests can check that the generators make every file the game asks for.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

inline bool isAssetNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
}

// Quoted names in `text` ending in one of `extensions` (".mp3", ...).
inline std::vector<std::string> quotedAssetNames(const std::string& text, const std::vector<std::string>& extensions) {
  std::vector<std::string> names;
  for (std::size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open + 1)) {
    std::size_t end = open + 1;
    while (end < text.size() && isAssetNameChar(text[end])) ++end;
    if (end >= text.size() || text[end] != '"' || end == open + 1) continue;
    const std::string name = text.substr(open + 1, end - open - 1);
    for (const std::string& ext : extensions) {
      if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0) {
        names.push_back(name);
        break;
      }
    }
    open = end;
  }
  return names;
}

// For each game source file (.cpp/.h under `gameDir`), the asset names it quotes.
inline std::map<std::string, std::vector<std::string>> assetNamesInGameSources(
    const std::filesystem::path& gameDir, const std::vector<std::string>& extensions) {
  std::map<std::string, std::vector<std::string>> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(gameDir)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    auto names = quotedAssetNames(text, extensions);
    if (!names.empty()) found[entry.path().filename().string()] = std::move(names);
  }
  return found;
}

}  // namespace testing_support
