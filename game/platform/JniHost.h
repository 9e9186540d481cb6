// JniHost: calls the host activity's static methods through a Java VM. The activity class is
// looked up once, when the host is made, and kept as a global reference: a thread the bridge
// attaches itself sees only the system's classes, never the app's. The method is looked up
// on each call, so a host without it is skipped; a thread the VM does not know yet is
// attached for the length of that one call.
#pragma once

#include <jni.h>

#include "platform/HostBridge.h"

class JniHost : public HostBridge {
 public:
  // Looks the class named by AppActivityClassName up on the calling thread. On Android make
  // it in JNI_OnLoad, whose thread sees the app's class loader. The VM must outlive the host.
  explicit JniHost(JavaVM* vm);
  // Keeps `activity` (any reference to the host activity class; null for none).
  JniHost(JavaVM* vm, jclass activity);
  ~JniHost() override;
  JniHost(const JniHost&) = delete;
  JniHost& operator=(const JniHost&) = delete;

  void call(std::string_view hostMethod) override;

 private:
  void callWith(JNIEnv* env, const char* hostMethod);

  JavaVM* vm_;
  jclass activity_ = nullptr;  // a global reference, or null when the class was not found
};
