// Stand-in for the host activity: every host method records "Method@thread" so the native
// tests can see what was called, on which thread. The build also makes a variant of this
// class without the RateGame line, for a host that lacks one method.
package org.stagekit.cpp;

public final class AppActivity {
  private static final StringBuilder calls = new StringBuilder();
  private static boolean throwNext = false;

  private AppActivity() {}

  private static synchronized void record(String method) {
    calls.append(method).append('@').append(Thread.currentThread().getName()).append(';');
    if (throwNext) {
      throwNext = false;
      throw new IllegalStateException(method + " refused by the test host");
    }
  }

  public static void BannerHide() { record("BannerHide"); }
  public static void BannerShow_Footer() { record("BannerShow_Footer"); }
  public static void BannerShow_Header() { record("BannerShow_Header"); }
  public static void IntertialCall() { record("IntertialCall"); }
  public static void ImagePermission() { record("ImagePermission"); }
  public static void MoreGame() { record("MoreGame"); }
  public static void RateGame() { record("RateGame"); }
  public static void ImageAddInJava() { record("ImageAddInJava"); }
  // A decoy: the snapshot operation must reach ImageAddInJava, not a method of its own name.
  public static void Saveimage() { record("Saveimage"); }

  // --- for the tests only ---
  public static synchronized String takeCalls() {
    String all = calls.toString();
    calls.setLength(0);
    return all;
  }

  public static synchronized void throwOnNextCall() { throwNext = true; }

  // Hot enough to be compiled, whose null checks then become the VM's own SIGSEGV handling:
  // shows that the native test process leaves that signal to the VM.
  private static int[] maybeNull(int i) { return (i % 3 == 0) ? null : new int[] {i}; }

  public static int provokeNullChecks(int rounds) {
    int caught = 0;
    for (int i = 0; i < rounds; ++i) {
      try {
        caught += maybeNull(i)[0] * 0;
      } catch (NullPointerException e) {
        ++caught;
      }
    }
    return caught;
  }
}
