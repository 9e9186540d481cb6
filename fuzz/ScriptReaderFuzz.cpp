// Fuzzes the player's script reader and scheduler: any text is a script or one error line,
// a good script's numbers stay in their ranges, and its schedule runs forward in time.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Script.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const ScriptParse parsed = parseScript(text, "fuzz");
  if (!parsed.error.empty()) {
    check(parsed.commands.empty() && parsed.error.rfind("fuzz:", 0) == 0);
    return 0;
  }
  for (const ScriptCommand& c : parsed.commands) {
    check(c.line > 0 && c.finger >= 0 && c.finger < kScriptFingers);
    check(c.seconds >= 0 && c.seconds <= 86400 && std::isfinite(c.a.x) && std::isfinite(c.a.y));
  }
  const std::vector<TimedEvent> events = scheduleScript(parsed.commands);
  for (std::size_t i = 1; i < events.size(); ++i) check(events[i - 1].frame <= events[i].frame);
  return 0;
}
