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

// The calling thread's environment, attaching it if the VM does not know it yet; `attached`
// says whether this call did, and so must detach again.
JNIEnv* environmentFor(JavaVM* vm, bool& attached) {
  JNIEnv* env = nullptr;
  attached = false;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) >= 0) return env;
  if (attachCurrentThread(vm, &env) < 0) return nullptr;
  attached = true;
  return env;
}

// A failed GetStaticMethodID, and a host method that threw, leave a Java exception pending;
// almost any JNI call made while one is pending is undefined, so the next host call (or the
// engine's own JNI work) would break. Clear it and say so in one line.
void clearFailure(JNIEnv* env, const char* hostMethod, const char* what) {
  if (env->ExceptionCheck() == JNI_TRUE) env->ExceptionClear();
  engine::logDebug("jni", std::string("host call ") + hostMethod + ": " + what);
}

}  // namespace

JniHost::JniHost(JavaVM* vm) : vm_(vm) {
  if (vm_ == nullptr) return;
  bool attached = false;
  JNIEnv* env = environmentFor(vm_, attached);
  if (env == nullptr) return;
  jclass local = env->FindClass(AppActivityClassName);
  if (local == nullptr) {
    if (env->ExceptionCheck() == JNI_TRUE) env->ExceptionClear();
  } else {
    activity_ = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
  }
  if (attached) vm_->DetachCurrentThread();
}

JniHost::JniHost(JavaVM* vm, jclass activity) : vm_(vm) {
  if (vm_ == nullptr || activity == nullptr) return;
  bool attached = false;
  if (JNIEnv* env = environmentFor(vm_, attached)) {
    activity_ = static_cast<jclass>(env->NewGlobalRef(activity));
    if (attached) vm_->DetachCurrentThread();
  }
}

JniHost::~JniHost() {
  if (activity_ == nullptr) return;
  // Only from a thread the VM knows: at process exit the VM may be going away, and one
  // reference left behind then costs nothing.
  JNIEnv* env = nullptr;
  if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) >= 0) env->DeleteGlobalRef(activity_);
}

void JniHost::call(std::string_view hostMethod) {
  if (vm_ == nullptr) return;
  const std::string name(hostMethod);  // JNI wants a terminated string
  bool attached = false;
  JNIEnv* env = environmentFor(vm_, attached);
  if (env == nullptr) return;
  callWith(env, name.c_str());
  if (attached) vm_->DetachCurrentThread();
}

void JniHost::callWith(JNIEnv* env, const char* hostMethod) {
  if (activity_ == nullptr) {
    clearFailure(env, hostMethod, "host activity class not found, call skipped");
    return;
  }
  jmethodID method = env->GetStaticMethodID(activity_, hostMethod, HostMethodSignature);
  if (method == nullptr) {
    clearFailure(env, hostMethod, "no such static ()V method, call skipped");
    return;
  }
  env->CallStaticVoidMethod(activity_, method);
  if (env->ExceptionCheck() == JNI_TRUE) clearFailure(env, hostMethod, "the host method threw");
}
