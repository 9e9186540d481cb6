// AssetNames: the numbered file names of the item families ("Mackup_Thumb_eyeball%d.png",
// items 1 to the catalogue's count). The number is bounded before it reaches a file name:
// anything outside the family falls back to a given item, with one log line.
#pragma once

#include <string>
#include <string_view>

#include "content/Catalogue.h"

inline constexpr int kFirstItem = 1;
inline constexpr int kLastItem = content::kItemsPerFamily;

// `pattern` with its one "%d" replaced by `number` (no leading zeros). A number outside
// kFirstItem..kLastItem gives `fallback` instead; a pattern without exactly one "%d" (or
// with any other '%') is returned as it stands. Both are logged.
std::string numberedFile(std::string_view pattern, int number, int fallback = kFirstItem);
