// InterfaceJNI: the game's only way to reach the host activity (adverts, rating and
// more-games pages, the image permission, the saved snapshot). Fire and forget: nothing comes
// back and a missing host is not an error.
#pragma once

#include <memory>

#include "platform/HostBridge.h"

// JNI class path of the host activity whose static methods the operations call.
extern const char* AppActivityClassName;
// Every host method takes nothing and returns nothing.
extern const char* const HostMethodSignature;

class InterfaceJNI {
 public:
  InterfaceJNI() = delete;

  static void BannerHide();
  static void BannerShow_Footer();
  static void BannerShow_Header();
  static void IntertialCall();
  static void ImagePermission();
  static void MoreGame();
  static void RateGame();
  // The host takes the snapshot file over; its method has its own name, "ImageAddInJava".
  static void Saveimage();

  // Chosen once at start-up, before the first screen. Until then (and with nullptr) the
  // operations do nothing. Returns the bridge it replaces.
  static std::unique_ptr<HostBridge> useHost(std::unique_ptr<HostBridge> host);
  static HostBridge* host();
};
