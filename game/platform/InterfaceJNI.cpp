/*
 * Forwards each operation, as a method name, to the one installed bridge, which is owned here
 * until useHost() swaps it out.
 */
#include "platform/InterfaceJNI.h"

#include <string_view>
#include <utility>

const char* AppActivityClassName = "org/stagekit/cpp/AppActivity";
const char* const HostMethodSignature = "()V";

namespace {

std::unique_ptr<HostBridge>& currentHost() {
  // Created on first use, so installing a bridge does not depend on the order in which static
  // objects are set up.
  static std::unique_ptr<HostBridge> host;
  return host;
}

void callHost(std::string_view hostMethod) {
  if (HostBridge* host = currentHost().get()) host->call(hostMethod);
}

}  // namespace

std::unique_ptr<HostBridge> InterfaceJNI::useHost(std::unique_ptr<HostBridge> host) {
  // Ownership of the old bridge passes to the caller; ignoring the result destroys it.
  return std::exchange(currentHost(), std::move(host));
}

HostBridge* InterfaceJNI::host() { return currentHost().get(); }

void InterfaceJNI::BannerHide() { callHost("BannerHide"); }
void InterfaceJNI::BannerShow_Footer() { callHost("BannerShow_Footer"); }
void InterfaceJNI::BannerShow_Header() { callHost("BannerShow_Header"); }
void InterfaceJNI::IntertialCall() { callHost("IntertialCall"); }
void InterfaceJNI::ImagePermission() { callHost("ImagePermission"); }
void InterfaceJNI::MoreGame() { callHost("MoreGame"); }
void InterfaceJNI::RateGame() { callHost("RateGame"); }
void InterfaceJNI::Saveimage() { callHost("ImageAddInJava"); }
