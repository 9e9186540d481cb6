// JniHost: calls the host activity's static methods through a Java VM. Each call looks the
// class and method up afresh (nothing is cached) and, on a thread the VM does not know yet,
// attaches for the length of that one call.
#pragma once

#include <jni.h>

#include "platform/HostBridge.h"

class JniHost : public HostBridge {
 public:
  // The VM must outlive the host; on Android it is the one handed to JNI_OnLoad.
  explicit JniHost(JavaVM* vm) : vm_(vm) {}

  void call(std::string_view hostMethod) override;

 private:
  void callWith(JNIEnv* env, const char* hostMethod);

  JavaVM* vm_;
};
