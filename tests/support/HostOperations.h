// Every host operation with the host method it must reach, for the bridge's tests (the
// recording host and the real JVM alike).
#pragma once

#include "platform/InterfaceJNI.h"

namespace testing_support {

struct HostOperation {
  void (*call)();
  const char* hostMethod;
};

inline constexpr HostOperation kHostOperations[] = {
    {InterfaceJNI::BannerHide, "BannerHide"},
    {InterfaceJNI::BannerShow_Footer, "BannerShow_Footer"},
    {InterfaceJNI::BannerShow_Header, "BannerShow_Header"},
    {InterfaceJNI::IntertialCall, "IntertialCall"},
    {InterfaceJNI::ImagePermission, "ImagePermission"},
    {InterfaceJNI::MoreGame, "MoreGame"},
    {InterfaceJNI::RateGame, "RateGame"},
    {InterfaceJNI::Saveimage, "ImageAddInJava"},  // the one whose host name differs
};

}  // namespace testing_support
