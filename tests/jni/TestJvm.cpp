#include "TestJvm.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace test_jvm {
namespace {

JavaVM* theVm = nullptr;
JNIEnv* theMainEnv = nullptr;

std::mutex messagesMutex;
std::string messages;

// The JVM's own output; kept so tests can fail on JNI misuse warnings, and echoed so a
// failing run shows it.
extern "C" jint JNICALL captureMessage(FILE* stream, const char* format, va_list args) {
  va_list again;
  va_copy(again, args);
  char buffer[2048];
  int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  {
    std::lock_guard<std::mutex> lock(messagesMutex);
    messages += buffer;
  }
  std::vfprintf(stream, format, again);
  va_end(again);
  return n;
}

const char* classPathFor(Classes c) {
  switch (c) {
    case Classes::Full: return MAKEOVER_JNI_CLASSES_FULL;
    case Classes::Partial: return MAKEOVER_JNI_CLASSES_PARTIAL;
    case Classes::None: return MAKEOVER_JNI_CLASSES_NONE;
    case Classes::Hidden: return MAKEOVER_JNI_CLASSES_HIDDEN;
  }
  return MAKEOVER_JNI_CLASSES_NONE;
}

Classes chosen = Classes::Full;

// "--classes=full|partial|none"; false for anything else.
bool parseClasses(const char* arg) {
  const char* prefix = "--classes=";
  if (std::strncmp(arg, prefix, std::strlen(prefix)) != 0) return false;
  const char* value = arg + std::strlen(prefix);
  for (Classes c : {Classes::Full, Classes::Partial, Classes::None, Classes::Hidden}) {
    if (std::strcmp(value, classesName(c)) == 0) {
      chosen = c;
      return true;
    }
  }
  return false;
}

class JvmEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string classPath = std::string("-Djava.class.path=") + classPathFor(classes());
    std::vector<JavaVMOption> options(3);
    options[0].optionString = classPath.data();
    options[1].optionString = const_cast<char*>("-Xcheck:jni");
    options[2].optionString = const_cast<char*>("vfprintf");
    options[2].extraInfo = reinterpret_cast<void*>(&captureMessage);

    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_6;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    args.ignoreUnrecognized = JNI_FALSE;
    void* env = nullptr;
    jint rc = JNI_CreateJavaVM(&theVm, &env, &args);
    ASSERT_EQ(rc, JNI_OK) << "JNI_CreateJavaVM failed";
    theMainEnv = static_cast<JNIEnv*>(env);
  }
  // The VM is left running: HotSpot cannot be destroyed and created again in one process,
  // and exiting the process takes it down.
};

// The helpers' own JNI calls are checked too, so -Xcheck:jni stays quiet about them.
bool threw(const char* what) {
  if (theMainEnv->ExceptionCheck() == JNI_FALSE) return false;
  theMainEnv->ExceptionDescribe();
  theMainEnv->ExceptionClear();
  ADD_FAILURE() << what << " threw";
  return true;
}

jclass hiddenClass = nullptr;

jclass activityClass() {
  if (classes() == Classes::Hidden) return static_cast<jclass>(theMainEnv->NewLocalRef(hiddenActivity()));
  jclass activity = theMainEnv->FindClass("org/stagekit/cpp/AppActivity");
  if (activity == nullptr) {
    theMainEnv->ExceptionClear();
    ADD_FAILURE() << "test host class missing from " << classPathFor(classes());
  }
  return activity;
}

}  // namespace

Classes classes() { return chosen; }

const char* classesName(Classes c) {
  switch (c) {
    case Classes::Full: return "full";
    case Classes::Partial: return "partial";
    case Classes::None: return "none";
    case Classes::Hidden: return "hidden";
  }
  return "?";
}

jclass hiddenActivity() {
  if (hiddenClass != nullptr || classes() != Classes::Hidden) return hiddenClass;
  jclass loader = theMainEnv->FindClass("org/stagekit/test/HiddenLoader");
  if (loader == nullptr) {
    threw("FindClass HiddenLoader");
    return nullptr;
  }
  jmethodID load = theMainEnv->GetStaticMethodID(loader, "load", "(Ljava/lang/String;)Ljava/lang/Class;");
  jstring folder = theMainEnv->NewStringUTF(MAKEOVER_JNI_CLASSES_FULL);
  auto found = static_cast<jclass>(theMainEnv->CallStaticObjectMethod(loader, load, folder));
  if (!threw("HiddenLoader.load") && found != nullptr) {
    hiddenClass = static_cast<jclass>(theMainEnv->NewGlobalRef(found));
    theMainEnv->DeleteLocalRef(found);
  }
  theMainEnv->DeleteLocalRef(folder);
  theMainEnv->DeleteLocalRef(loader);
  return hiddenClass;
}

JavaVM* vm() { return theVm; }
JNIEnv* mainEnv() { return theMainEnv; }

std::string jvmMessages() {
  std::lock_guard<std::mutex> lock(messagesMutex);
  return messages;
}

jint attachState() {
  void* env = nullptr;
  return theVm->GetEnv(&env, JNI_VERSION_1_6);
}

std::string takeCalls() {
  jclass activity = activityClass();
  if (activity == nullptr) return {};
  jmethodID take = theMainEnv->GetStaticMethodID(activity, "takeCalls", "()Ljava/lang/String;");
  auto text = static_cast<jstring>(theMainEnv->CallStaticObjectMethod(activity, take));
  std::string result;
  if (!threw("takeCalls") && text != nullptr) {
    const char* chars = theMainEnv->GetStringUTFChars(text, nullptr);
    result = chars;
    theMainEnv->ReleaseStringUTFChars(text, chars);
    theMainEnv->DeleteLocalRef(text);
  }
  theMainEnv->DeleteLocalRef(activity);
  return result;
}

void throwOnNextCall() {
  jclass activity = activityClass();
  if (activity == nullptr) return;
  jmethodID arm = theMainEnv->GetStaticMethodID(activity, "throwOnNextCall", "()V");
  theMainEnv->CallStaticVoidMethod(activity, arm);
  threw("throwOnNextCall");
  theMainEnv->DeleteLocalRef(activity);
}

int provokeNullChecks(int rounds) {
  jclass activity = activityClass();
  if (activity == nullptr) return -1;
  jmethodID provoke = theMainEnv->GetStaticMethodID(activity, "provokeNullChecks", "(I)I");
  jint caught = theMainEnv->CallStaticIntMethod(activity, provoke, static_cast<jint>(rounds));
  if (threw("provokeNullChecks")) caught = -1;
  theMainEnv->DeleteLocalRef(activity);
  return caught;
}

}  // namespace test_jvm

#if defined(__SANITIZE_ADDRESS__)
// HotSpot turns SIGSEGV into null-pointer exceptions and safepoint stops, so ASan must
// neither take that signal nor keep the JVM from installing its own handler; and the JVM
// never frees what it allocated before exit, which LeakSanitizer would call leaks.
// ASAN_OPTIONS in the environment still override these.
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0"; }
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (!test_jvm::parseClasses(argv[i])) {
      std::fprintf(stderr, "jni_tests: unknown argument %s (want --classes=full|partial|none|hidden)\n", argv[i]);
      return 2;
    }
  }
  // Only when tests run: listing them for CTest must not start a JVM.
  ::testing::AddGlobalTestEnvironment(new test_jvm::JvmEnvironment);
  return RUN_ALL_TESTS();
}
