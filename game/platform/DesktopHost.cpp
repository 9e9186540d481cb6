#include "platform/DesktopHost.h"

#include <string>

#include "engine/core/Log.h"

void DesktopHost::call(std::string_view hostMethod) {
  engine::logInfo("host", std::string(hostMethod));
}
