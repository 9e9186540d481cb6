// DesktopHost: there is no host activity on the desktop, so each call becomes one info line
// (tag "host") and nothing is shown.
#pragma once

#include "platform/HostBridge.h"

class DesktopHost : public HostBridge {
 public:
  void call(std::string_view hostMethod) override;
};
