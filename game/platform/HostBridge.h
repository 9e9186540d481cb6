// HostBridge: where the game's argument-less host calls end up. One bridge is chosen at start
// (the JVM on Android, a logging one on the desktop, a recording one in tests) so the screens
// never need to know which.
//
// The contract every host keeps (the Android activity included, which the JNI bridge only
// calls): the calls are fire and forget; at most one banner is shown, so BannerShow_Header
// hides the footer banner, BannerShow_Footer the header one, and BannerHide both (Banner.h);
// ImageAddInJava comes only once the snapshot file is complete.
#pragma once

#include <string_view>

class HostBridge {
 public:
  virtual ~HostBridge() = default;
  // hostMethod is the host activity's static "()V" method name, e.g. "MoreGame".
  virtual void call(std::string_view hostMethod) = 0;
};
