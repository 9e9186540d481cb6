// LogQuote: text from outside (a settings value, a key) as a log line may quote it: short
// enough that one bad entry cannot make a line of tens of thousands of characters, and with
// bytes a terminal would act on or that are no UTF-8 shown as escapes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// More than a settings key or a file name needs, few enough for one readable line.
inline constexpr std::size_t kMaxQuotedBytes = 64;

// 'text' in single quotes; longer text keeps its first kMaxQuotedBytes bytes and says how long
// it was ("'aaaa...' (60000 bytes)"). Control bytes and bytes of no valid UTF-8 sequence
// become \xNN.
std::string logQuote(std::string_view text);

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF).
bool isValidUtf8(std::string_view text);

}  // namespace engine
