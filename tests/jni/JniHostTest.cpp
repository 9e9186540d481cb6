// The JNI host against a real JVM: the attach/detach rule, the lookups done on every call,
// and the error state a failed lookup or a throwing host method leaves behind, which must
// be cleared so the next JNI call still works.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "TestJvm.h"
#include "engine/core/Log.h"
#include "platform/InterfaceJNI.h"
#include "platform/JniHost.h"
#include "support/HostOperations.h"

using test_jvm::Classes;

namespace {

// Debug lines from the bridge, from any thread.
class BridgeLog {
 public:
  BridgeLog() : level_(engine::logLevel()) {
    engine::setLogLevel(engine::LogLevel::Debug);
    previous_ = engine::setLogSink([this](engine::LogLevel, std::string_view tag, std::string_view message) {
      std::lock_guard<std::mutex> lock(mutex_);
      if (tag == "jni") lines_.emplace_back(message);
    });
  }
  ~BridgeLog() {
    engine::setLogSink(previous_);
    engine::setLogLevel(level_);
  }
  BridgeLog(const BridgeLog&) = delete;
  BridgeLog& operator=(const BridgeLog&) = delete;

  std::vector<std::string> lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  engine::LogSink previous_;
  engine::LogLevel level_;
};

// Runs fn on a new thread the JVM has never seen, and reports whether that thread was
// attached before and after.
struct ThreadRun {
  jint before = JNI_OK;
  jint after = JNI_OK;
};
template <typename Fn>
ThreadRun onFreshThread(Fn fn) {
  ThreadRun run;
  std::thread worker([&] {
    run.before = test_jvm::attachState();
    fn();
    run.after = test_jvm::attachState();
  });
  worker.join();
  return run;
}

// The bridge as the game uses it: InterfaceJNI over a JniHost on the test VM. Each world's
// suite runs only in a process started with that world's classes.
class JniBridge : public ::testing::Test {
 protected:
  explicit JniBridge(Classes world) : world_(world) {}

  void SetUp() override {
    if (test_jvm::classes() != world_) {
      GTEST_SKIP() << "needs --classes=" << test_jvm::classesName(world_);
    }
    ASSERT_NE(test_jvm::vm(), nullptr);
    previous_ = InterfaceJNI::useHost(std::make_unique<JniHost>(test_jvm::vm()));
    if (world_ != Classes::None) test_jvm::takeCalls();
  }

  void TearDown() override {
    if (test_jvm::classes() != world_) return;
    InterfaceJNI::useHost(std::move(previous_));
    // -Xcheck:jni reports any JNI call made with an exception pending, and similar misuse.
    EXPECT_EQ(test_jvm::jvmMessages().find("WARNING"), std::string::npos) << test_jvm::jvmMessages();
    EXPECT_EQ(test_jvm::jvmMessages().find("FATAL"), std::string::npos) << test_jvm::jvmMessages();
  }

  // The main thread's JNI environment is clean and usable.
  static void expectUsableEnv() {
    JNIEnv* env = test_jvm::mainEnv();
    ASSERT_EQ(env->ExceptionCheck(), JNI_FALSE);
    jclass object = env->FindClass("java/lang/Object");
    EXPECT_NE(object, nullptr);
    if (object == nullptr) {
      env->ExceptionClear();
    } else {
      env->DeleteLocalRef(object);
    }
  }

  BridgeLog log;

 private:
  Classes world_;
  std::unique_ptr<HostBridge> previous_;
};

class JniBridgeFull : public JniBridge {
 protected:
  JniBridgeFull() : JniBridge(Classes::Full) {}
};
class JniBridgePartial : public JniBridge {
 protected:
  JniBridgePartial() : JniBridge(Classes::Partial) {}
};
class JniBridgeMissing : public JniBridge {
 protected:
  JniBridgeMissing() : JniBridge(Classes::None) {}
};
class JniBridgeHidden : public JniBridge {
 protected:
  JniBridgeHidden() : JniBridge(Classes::Hidden) {}
};

using Operation = testing_support::HostOperation;
constexpr auto& kOperations = testing_support::kHostOperations;

// --- a complete host ---------------------------------------------------------------------

TEST_F(JniBridgeFull, EachOperationReachesItsHostMethodOnTheCallingThread) {
  for (const Operation& op : kOperations) {
    op.call();
    EXPECT_EQ(test_jvm::takeCalls(), std::string(op.hostMethod) + "@main;") << op.hostMethod;
  }
  EXPECT_TRUE(log.lines().empty());
}

// The main thread never returns to Java, so a local reference left by each call would stay
// for good; -Xcheck:jni reports it once a few dozen pile up.
TEST_F(JniBridgeFull, RepeatedCallsLeaveNoLocalReferencesBehind) {
  for (int i = 0; i < 40; ++i) InterfaceJNI::IntertialCall();
  std::string calls = test_jvm::takeCalls();
  EXPECT_EQ(calls.size(), 40 * std::string("IntertialCall@main;").size());
}

TEST_F(JniBridgeFull, TheThreadThatCreatedTheVmStaysAttached) {
  ASSERT_EQ(test_jvm::attachState(), JNI_OK);
  InterfaceJNI::MoreGame();
  InterfaceJNI::MoreGame();
  EXPECT_EQ(test_jvm::attachState(), JNI_OK);
  EXPECT_EQ(test_jvm::takeCalls(), "MoreGame@main;MoreGame@main;");
  expectUsableEnv();
}

TEST_F(JniBridgeFull, AnUnattachedThreadIsAttachedForTheCallAndDetachedAgain) {
  ThreadRun run = onFreshThread([] {
    InterfaceJNI::BannerShow_Header();
    InterfaceJNI::Saveimage();
  });
  EXPECT_EQ(run.before, JNI_EDETACHED);
  EXPECT_EQ(run.after, JNI_EDETACHED);
  // Both ran on the worker itself (a thread the VM named), one attachment each.
  std::string calls = test_jvm::takeCalls();
  EXPECT_NE(calls.find("BannerShow_Header@Thread-"), std::string::npos) << calls;
  EXPECT_NE(calls.find(";ImageAddInJava@Thread-"), std::string::npos) << calls;
  EXPECT_EQ(calls.find("@main"), std::string::npos) << calls;
}

TEST_F(JniBridgeFull, AThreadAttachedByItsOwnerKeepsItsAttachment) {
  jint during = JNI_EDETACHED;
  jint after = JNI_EDETACHED;
  std::thread worker([&] {
    JavaVMAttachArgs args{};
    args.version = JNI_VERSION_1_6;
    args.name = const_cast<char*>("engine-worker");
    void* env = nullptr;
    ASSERT_EQ(test_jvm::vm()->AttachCurrentThread(&env, &args), JNI_OK);
    InterfaceJNI::RateGame();
    during = test_jvm::attachState();
    InterfaceJNI::IntertialCall();
    after = test_jvm::attachState();
    test_jvm::vm()->DetachCurrentThread();
  });
  worker.join();
  EXPECT_EQ(during, JNI_OK);
  EXPECT_EQ(after, JNI_OK);
  EXPECT_EQ(test_jvm::takeCalls(), "RateGame@engine-worker;IntertialCall@engine-worker;");
}

TEST_F(JniBridgeFull, AThrowingHostMethodIsClearedAndTheNextCallWorks) {
  test_jvm::throwOnNextCall();
  InterfaceJNI::IntertialCall();
  expectUsableEnv();
  InterfaceJNI::BannerHide();
  EXPECT_EQ(test_jvm::takeCalls(), "IntertialCall@main;BannerHide@main;");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("IntertialCall"), std::string::npos) << log.lines()[0];

  // The same on a thread the bridge attaches: it must still detach it.
  test_jvm::throwOnNextCall();
  ThreadRun run = onFreshThread([] {
    InterfaceJNI::MoreGame();
    InterfaceJNI::ImagePermission();
  });
  EXPECT_EQ(run.after, JNI_EDETACHED);
  std::string calls = test_jvm::takeCalls();
  EXPECT_NE(calls.find("MoreGame@"), std::string::npos) << calls;
  EXPECT_NE(calls.find("ImagePermission@"), std::string::npos) << calls;
  EXPECT_EQ(log.lines().size(), 2u);
}

// The VM takes SIGSEGV for its own null checks; under the sanitizers the process must leave
// that signal to it, or any host method hot enough to be compiled could bring the game down.
TEST_F(JniBridgeFull, TheVmHandlesItsOwnFaultsAndCallsStillWork) {
  const int rounds = 300000;
  EXPECT_EQ(test_jvm::provokeNullChecks(rounds), rounds / 3);
  InterfaceJNI::MoreGame();
  EXPECT_EQ(test_jvm::takeCalls(), "MoreGame@main;");
}

// --- a host class without RateGame ---------------------------------------------------------

TEST_F(JniBridgePartial, AMissingMethodIsSkippedAndTheNextCallWorks) {
  InterfaceJNI::RateGame();
  expectUsableEnv();
  InterfaceJNI::MoreGame();
  EXPECT_EQ(test_jvm::takeCalls(), "MoreGame@main;");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("RateGame"), std::string::npos) << log.lines()[0];

  ThreadRun run = onFreshThread([] {
    InterfaceJNI::RateGame();
    InterfaceJNI::BannerHide();
  });
  EXPECT_EQ(run.after, JNI_EDETACHED);
  std::string calls = test_jvm::takeCalls();
  EXPECT_EQ(calls.find("RateGame"), std::string::npos) << calls;
  EXPECT_NE(calls.find("BannerHide@Thread-"), std::string::npos) << calls;
}

// --- no host class at all ------------------------------------------------------------------

TEST_F(JniBridgeMissing, EveryOperationDoesNothingAndLeavesJniUsable) {
  for (const Operation& op : kOperations) {
    op.call();
    expectUsableEnv();
  }
  EXPECT_EQ(test_jvm::attachState(), JNI_OK);
  EXPECT_EQ(log.lines().size(), std::size(kOperations));

  ThreadRun run = onFreshThread([] {
    InterfaceJNI::MoreGame();
    InterfaceJNI::Saveimage();
  });
  EXPECT_EQ(run.before, JNI_EDETACHED);
  EXPECT_EQ(run.after, JNI_EDETACHED);
  EXPECT_EQ(log.lines().size(), std::size(kOperations) + 2);
}

// --- a host class only the loading thread's class loader knows, as on Android -------------

TEST_F(JniBridgeHidden, AClassFoundAtLoadIsReachedFromThreadsTheBridgeAttaches) {
  ASSERT_NE(test_jvm::hiddenActivity(), nullptr);
  {
    // By name, no thread finds it: looking it up on each call would reach nothing.
    JniHost byName(test_jvm::vm());
    onFreshThread([&] { byName.call("MoreGame"); });
    EXPECT_EQ(test_jvm::takeCalls(), "");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("class not found"), std::string::npos) << log.lines()[0];
  }
  // As JNI_OnLoad hands it over: kept once, used from every thread.
  auto previous = InterfaceJNI::useHost(std::make_unique<JniHost>(test_jvm::vm(), test_jvm::hiddenActivity()));
  ThreadRun run = onFreshThread([] {
    InterfaceJNI::MoreGame();
    InterfaceJNI::Saveimage();
  });
  InterfaceJNI::BannerHide();
  EXPECT_EQ(run.before, JNI_EDETACHED);
  EXPECT_EQ(run.after, JNI_EDETACHED);
  const std::string calls = test_jvm::takeCalls();
  EXPECT_NE(calls.find("MoreGame@Thread-"), std::string::npos) << calls;
  EXPECT_NE(calls.find(";ImageAddInJava@Thread-"), std::string::npos) << calls;
  EXPECT_NE(calls.find(";BannerHide@main;"), std::string::npos) << calls;
  InterfaceJNI::useHost(std::move(previous));
  expectUsableEnv();
}

}  // namespace
