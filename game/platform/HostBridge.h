// HostBridge: where the game's argument-less host calls end up. One bridge is chosen at start
// (the JVM on Android, a logging one on the desktop, a recording one in tests) so the screens
// never need to know which.
#pragma once

#include <string_view>

class HostBridge {
 public:
  virtual ~HostBridge() = default;
  // hostMethod is the host activity's static "()V" method name, e.g. "MoreGame".
  virtual void call(std::string_view hostMethod) = 0;
};
