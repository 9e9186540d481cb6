// One real JVM per test process (a process can create only one), started before the first
// test with the test host classes chosen by the argument --classes=:
//   full    - org/stagekit/cpp/AppActivity with every host method (the default)
//   partial - the same class without RateGame
//   none    - no such class on the class path
//   hidden  - the complete class, but only through a class loader of its own (hiddenActivity())
// CTest runs each world's suite in its own processes with the matching argument.
#pragma once

#include <jni.h>

#include <string>

namespace test_jvm {

enum class Classes { Full, Partial, None, Hidden };

// The world this process runs in.
Classes classes();
const char* classesName(Classes c);

JavaVM* vm();
// The main thread's environment (the thread that created the VM).
JNIEnv* mainEnv();

// The hidden world's host activity class (a global reference), which FindClass cannot find.
jclass hiddenActivity();

// What the JVM itself printed so far (-Xcheck:jni reports misuse there).
std::string jvmMessages();

// Result of vm()->GetEnv on the calling thread: JNI_OK or JNI_EDETACHED.
jint attachState();

// The host activity's record of calls since the last take, "Method@thread;..." (main thread).
std::string takeCalls();
// Makes the host activity's next method throw after recording its call (main thread).
void throwOnNextCall();
// Runs Java code hot enough to be compiled with implicit null checks; returns how many
// NullPointerExceptions it caught.
int provokeNullChecks(int rounds);

}  // namespace test_jvm
