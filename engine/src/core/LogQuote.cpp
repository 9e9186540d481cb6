/*
 * Checks text for well-formed UTF-8 and quotes it for a log line. Both public functions walk the
 * text one sequence at a time through the same helper, which returns 0 for a malformed start:
 * validation stops there, while quoting writes that one byte as a hex escape and goes on with the
 * next.
 */
#include "engine/core/LogQuote.h"

#include <cstdint>
#include <cstdio>

namespace engine {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t utf8SequenceLength(std::string_view text) {
  // Needs at least one byte; both callers loop only while some text is left.
  const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  uint8_t low = 0x80;  // the bounds of the second byte rule out overlong forms and surrogates
  uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The size test comes first, so byte(1) is not read past the end. E0 80 80 fails here: 80 is
  // below the A0 set for E0.
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

void appendEscaped(std::string& out, uint8_t byte) {
  char escape[5];
  std::snprintf(escape, sizeof escape, "\\x%02X", byte);
  out += escape;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8SequenceLength(text.substr(at));
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string logQuote(std::string_view text) {
  // If the cut falls inside a sequence, its leftover bytes are incomplete and come out as escapes.
  const std::string_view shown = text.substr(0, kMaxQuotedBytes);
  std::string out = "'";
  for (std::size_t at = 0; at < shown.size();) {
    const auto byte = static_cast<uint8_t>(shown[at]);
    const std::size_t length = utf8SequenceLength(shown.substr(at));
    if (length == 0 || byte < 0x20 || byte == 0x7F) {
      appendEscaped(out, byte);
      ++at;
      continue;
    }
    out.append(shown.substr(at, length));
    at += length;
  }
  if (shown.size() < text.size()) return out + "...' (" + std::to_string(text.size()) + " bytes)";
  return out + "'";
}

}  // namespace engine
