/*
 * Turns settings text into a map of booleans and a list of phrases naming what was skipped. Text
 * that does not parse, or whose first root element is not settings, sets unusable and returns at
 * once with one problem and no values; after that a fault costs only its own entry. entryProblem
 * judges an element before readEntries takes its key and value, so those need no second check
 * there.
 */
#include "storage/SettingsReader.h"

#include <pugixml.hpp>

#include "engine/core/LogQuote.h"

namespace engine {
namespace {

// U+FFFE and U+FFFF are well-formed UTF-8 but no XML characters.
bool hasNonCharacter(std::string_view text) {
  return text.find("\xEF\xBF\xBE") != std::string_view::npos || text.find("\xEF\xBF\xBF") != std::string_view::npos;
}

bool hasControlCharacter(std::string_view text) {
  for (const char c : text) {
    // Plain char may be signed: without the cast, bytes from 0x80 up would be negative and an
    // accented letter would count as a control character.
    if (static_cast<unsigned char>(c) < 0x20) return true;
  }
  return false;
}

// "<name>", as a quote when the name is long (a file may hold an element of 60,000 letters).
std::string shownElement(std::string_view name) {
  if (name.size() <= kMaxQuotedBytes) return std::string("<").append(name).append(">");
  return std::string("element ").append(logQuote(name));
}

std::string describe(const pugi::xml_node& entry, int number) {
  std::string text = "entry " + std::to_string(number);
  if (const pugi::xml_attribute key = entry.attribute("key"); key && key.value()[0] != '\0') {
    text.append(" (").append(logQuote(key.value())).append(")");
  }
  return text;
}

// Empty when the entry is good, else what is wrong with it.
std::string entryProblem(const pugi::xml_node& entry) {
  if (std::string_view(entry.name()) != "bool") return shownElement(entry.name()) + " is not a <bool>";
  const pugi::xml_attribute key = entry.attribute("key");
  if (!key || key.value()[0] == '\0') return "has no key";
  if (!isStorableKey(key.value())) return "the key is no UTF-8 text an XML file can hold";
  const pugi::xml_attribute value = entry.attribute("value");
  if (!value) return "has no value";
  const std::string_view v = value.value();
  if (v != "true" && v != "false") return std::string("value ").append(logQuote(v)).append(" is not true or false");
  return "";
}

void readEntries(const pugi::xml_node& root, SettingsRead& read) {
  int number = 0;
  for (const pugi::xml_node entry : root.children()) {
    // Text between elements is skipped before counting, while refused elements still count, so the
    // number matches the element's place under the root.
    if (entry.type() != pugi::node_element) continue;
    ++number;
    if (const std::string problem = entryProblem(entry); !problem.empty()) {
      read.problems.push_back(describe(entry, number) + ": " + problem + "; ignored");
      continue;
    }
    const std::string key = entry.attribute("key").value();
    // Only accepted entries are in values: after A with 'yes', a later A with 'true' is kept, and
    // a third good A is reported as repeated.
    if (read.values.count(key) != 0) {
      read.problems.push_back(describe(entry, number) + ": the key is given again; the first one is kept");
      continue;
    }
    read.values[key] = std::string_view(entry.attribute("value").value()) == "true";
  }
}

}  // namespace

bool isStorableKey(std::string_view key) {
  return isValidUtf8(key) && !hasControlCharacter(key) && !hasNonCharacter(key);
}

SettingsRead readSettingsText(std::string_view text) {
  SettingsRead read;
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) {
    // Settings::load reads problems.front() when unusable is set, so a phrase must go in with it.
    read.unusable = true;
    read.problems.push_back(std::string("not XML (") + parsed.description() + " at byte " +
                            std::to_string(parsed.offset) + ")");
    return read;
  }
  const pugi::xml_node root = doc.document_element();
  if (!root || std::string_view(root.name()) != "settings") {
    read.unusable = true;
    read.problems.push_back("no <settings> element");
    return read;
  }
  // document_element() gives the first element, so only what follows it can be another root.
  for (pugi::xml_node top = root.next_sibling(); top; top = top.next_sibling()) {
    if (top.type() == pugi::node_element) {
      read.problems.push_back(
          std::string("a second root element ").append(shownElement(top.name())).append(" follows; ignored"));
    }
  }
  readEntries(root, read);
  return read;
}

}  // namespace engine
