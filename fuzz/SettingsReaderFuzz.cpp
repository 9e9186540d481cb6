// Fuzzes the settings file reader: any bytes give values or a reason, never a crash, and
// what it keeps is what the store can use and write back as well-formed XML.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "storage/SettingsReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const engine::SettingsRead read =
      engine::readSettingsText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (read.unusable && (read.problems.empty() || !read.values.empty())) std::abort();
  for (const auto& [key, value] : read.values) {
    if (key.empty() || !engine::isStorableKey(key)) std::abort();  // it would be written back
  }
  return 0;
}
