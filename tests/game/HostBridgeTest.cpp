// The host bridge as the screens see it: each InterfaceJNI operation reaches the chosen host
// under its host method's name, stamped with the game time of the call.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/DesktopHost.h"
#include "platform/InterfaceJNI.h"
#include "platform/RecordingHost.h"
#include "engine/app/Stage.h"
#include "support/HostOperations.h"
#include "support/LogCapture.h"

namespace {

// A running stage (no window, no files) and a fresh recording host; the previous host is
// put back afterwards.
class HostBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage = std::make_unique<engine::Stage>(engine::StageOptions{});
    auto owned = std::make_unique<RecordingHost>();
    host = owned.get();
    previous = InterfaceJNI::useHost(std::move(owned));
  }
  void TearDown() override {
    InterfaceJNI::useHost(std::move(previous));
    stage.reset();
  }

  void step(int frames) {
    for (int i = 0; i < frames; ++i) stage->step();
  }

  std::unique_ptr<engine::Stage> stage;
  RecordingHost* host = nullptr;
  std::unique_ptr<HostBridge> previous;
};

TEST_F(HostBridgeTest, EachOperationCallsItsHostMethodOnce) {
  for (const testing_support::HostOperation& c : testing_support::kHostOperations) {
    host->clear();
    c.call();
    EXPECT_EQ(host->methods(), std::vector<std::string>{c.hostMethod}) << c.hostMethod;
  }
}

TEST_F(HostBridgeTest, HostActivityContractIsFixed) {
  EXPECT_STREQ(AppActivityClassName, "org/stagekit/cpp/AppActivity");
  EXPECT_STREQ(HostMethodSignature, "()V");
}

TEST_F(HostBridgeTest, CallsCarryTheFrameAndSecondsTheyWereMadeAt) {
  InterfaceJNI::BannerHide();
  step(90);
  InterfaceJNI::IntertialCall();
  InterfaceJNI::IntertialCall();

  const auto& calls = host->calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].frame, 0u);
  EXPECT_DOUBLE_EQ(calls[0].seconds, 0.0);
  // Two interstitial requests in a row are both passed on: throttling is the host's choice.
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(calls[i].method, "IntertialCall");
    EXPECT_EQ(calls[i].frame, 90u);
    EXPECT_DOUBLE_EQ(calls[i].seconds, 1.5);
  }
}

TEST_F(HostBridgeTest, WithoutAStageCallsAreStampedZero) {
  stage.reset();
  ASSERT_EQ(engine::Stage::current(), nullptr);
  InterfaceJNI::MoreGame();
  ASSERT_EQ(host->calls().size(), 1u);
  EXPECT_EQ(host->calls()[0].frame, 0u);
  EXPECT_DOUBLE_EQ(host->calls()[0].seconds, 0.0);
}

TEST_F(HostBridgeTest, WithoutAHostOperationsDoNothing) {
  auto recording = InterfaceJNI::useHost(nullptr);
  EXPECT_EQ(InterfaceJNI::host(), nullptr);
  InterfaceJNI::RateGame();
  InterfaceJNI::Saveimage();
  EXPECT_TRUE(host->calls().empty());
  InterfaceJNI::useHost(std::move(recording));
}

TEST(DesktopHost, LogsEachCallAsOneInfoLine) {
  testing_support::LogCapture log;
  DesktopHost desktop;
  desktop.call("ImageAddInJava");
  desktop.call("MoreGame");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"host: ImageAddInJava", "host: MoreGame"}));
}

}  // namespace
