#include "platform/JniHost.h"

#include <string>

#include "engine/core/Log.h"
#include "platform/InterfaceJNI.h"

namespace {

// Android's jni.h declares the environment out-parameter as JNIEnv**, the JDK's as void**.
jint attachCurrentThread(JavaVM* vm, JNIEnv** env) {
#ifdef __ANDROID__
  return vm->AttachCurrentThread(env, nullptr);
#else
  return vm->AttachCurrentThread(reinterpret_cast<void**>(env), nullptr);
#endif
}

// A failed FindClass or GetStaticMethodID, and a host method that threw, leave a Java
// exception pending; almost any JNI call made while one is pending is undefined, so the next
// host call (or the engine's own JNI work) would break. Clear it and say so in one line.
void clearFailure(JNIEnv* env, const char* hostMethod, const char* what) {
  if (env->ExceptionCheck() == JNI_TRUE) env->ExceptionClear();
  engine::logDebug("jni", std::string("host call ") + hostMethod + ": " + what);
}

}  // namespace

void JniHost::call(std::string_view hostMethod) {
  if (vm_ == nullptr) return;
  const std::string name(hostMethod);  // JNI wants a terminated string

  JNIEnv* env = nullptr;
  bool attachedHere = false;
  if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) < 0) {
    if (attachCurrentThread(vm_, &env) < 0) return;
    attachedHere = true;
  }
  callWith(env, name.c_str());
  if (attachedHere) vm_->DetachCurrentThread();
}

void JniHost::callWith(JNIEnv* env, const char* hostMethod) {
  jclass activity = env->FindClass(AppActivityClassName);
  if (activity == nullptr) {
    clearFailure(env, hostMethod, "host activity class not found, call skipped");
    return;
  }
  jmethodID method = env->GetStaticMethodID(activity, hostMethod, HostMethodSignature);
  if (method == nullptr) {
    clearFailure(env, hostMethod, "no such static ()V method, call skipped");
  } else {
    env->CallStaticVoidMethod(activity, method);
    if (env->ExceptionCheck() == JNI_TRUE) clearFailure(env, hostMethod, "the host method threw");
  }
  // The main thread never returns to Java, so its local references are only freed by hand;
  // one left per call would pile up for as long as the game runs.
  env->DeleteLocalRef(activity);
}
