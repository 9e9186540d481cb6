// Android loads the game's native library into the host activity's VM; that VM is the one
// every host call goes through. The desktop has no such VM and builds none of this.
#ifdef __ANDROID__

#include <jni.h>

#include <memory>

#include "platform/InterfaceJNI.h"
#include "platform/JniHost.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  // Made here, on the thread that loads the library: only its class loader knows the app's
  // classes, so the host activity class is looked up now, once, for every later call.
  InterfaceJNI::useHost(std::make_unique<JniHost>(vm));
  return JNI_VERSION_1_6;
}

#endif
