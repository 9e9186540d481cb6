/*
 * Turns a pattern and an item number into a file name; bad input is logged and still gives a
 * string.
 */
#include "frame/AssetNames.h"

#include "engine/core/Log.h"

namespace {
constexpr std::string_view kNumber = "%d";

// The first '%' must open the %d and none may follow: "a%d.png" passes, "a%s%d.png" fails.
bool holdsOneNumber(std::string_view pattern) {
  const std::size_t at = pattern.find(kNumber);
  if (at == std::string_view::npos) return false;
  // No other conversion may reach a file name.
  return pattern.find('%', at + kNumber.size()) == std::string_view::npos && pattern.find('%') == at;
}
}  // namespace

std::string numberedFile(std::string_view pattern, int number, int fallback) {
  if (!holdsOneNumber(pattern)) {
    engine::logWarning("assets", "file name pattern \"" + std::string(pattern) + "\" needs exactly one %d");
    return std::string(pattern);
  }
  // Bounded before the number is, since it may replace it: number 0 with fallback 0 ends as item
  // 1.
  if (fallback < kFirstItem || fallback > kLastItem) fallback = kFirstItem;
  if (number < kFirstItem || number > kLastItem) {
    engine::logWarning("assets", "item " + std::to_string(number) + " of \"" + std::string(pattern) +
                                     "\" is outside 1-" + std::to_string(kLastItem) + "; showing item " +
                                     std::to_string(fallback));
    number = fallback;
  }
  // Cannot be npos: a pattern without %d has already returned.
  const std::size_t at = pattern.find(kNumber);
  return std::string(pattern.substr(0, at)) + std::to_string(number) + std::string(pattern.substr(at + kNumber.size()));
}
