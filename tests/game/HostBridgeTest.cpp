// The host bridge as the screens see it: each InterfaceJNI operation reaches the chosen host
// under its host method's name, stamped with the game time of the call.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Stage.h"
#include "platform/Banner.h"
#include "platform/DesktopHost.h"
#include "platform/InterfaceJNI.h"
#include "platform/RecordingHost.h"
#include "support/HostOperations.h"
#include "support/LogCapture.h"
#include "support/TestImages.h"

namespace {

// A running stage (no window, no files) and a fresh recording host; the previous host is
// put back afterwards.
class HostBridgeTest : public ::testing::Test {
 protected:
  // The stage comes first because calls are stamped with its frame and time. Installing the
  // recording host hands back the one it displaces, which is kept in `previous` for TearDown.
  void SetUp() override {
    stage = std::make_unique<engine::Stage>(engine::StageOptions{});
    auto owned = std::make_unique<RecordingHost>();
    // The raw pointer has to be taken before the move, which leaves `owned` empty. It stays valid
    // for as long as the recording host is installed or otherwise kept alive.
    host = owned.get();
    previous = InterfaceJNI::useHost(std::move(owned));
  }
  void TearDown() override {
    // Putting the old host back returns the recording host as an unused temporary, which destroys
    // it, so `host` must not be used after this line.
    InterfaceJNI::useHost(std::move(previous));
    stage.reset();
  }

  void step(int frames) {
    for (int i = 0; i < frames; ++i) stage->step();
  }

  std::unique_ptr<engine::Stage> stage;
  // Not owned: it looks into the recording host that InterfaceJNI holds between SetUp and
  // TearDown.
  RecordingHost* host = nullptr;
  std::unique_ptr<HostBridge> previous;
};

TEST_F(HostBridgeTest, EachOperationCallsItsHostMethodOnce) {
  for (const testing_support::HostOperation& c : testing_support::kHostOperations) {
    // Without this, the calls of earlier rows would still be in the list and the exact comparison
    // below would fail from the second row on.
    host->clear();
    c.call();
    // Comparing the whole list catches a missing call, a doubled one and a wrong name alike.
    EXPECT_EQ(host->methods(), std::vector<std::string>{c.hostMethod}) << c.hostMethod;
  }
}

TEST_F(HostBridgeTest, HostActivityContractIsFixed) {
  // These strings are looked up by the Java side's rules: the class name uses slashes for dots,
  // and "()V" is the JNI signature of a method with no arguments that returns void. EXPECT_STREQ
  // compares the characters, not the pointers.
  EXPECT_STREQ(AppActivityClassName, "org/stagekit/cpp/AppActivity");
  EXPECT_STREQ(HostMethodSignature, "()V");
}

TEST_F(HostBridgeTest, CallsCarryTheFrameAndSecondsTheyWereMadeAt) {
  InterfaceJNI::BannerHide();
  // The first call falls before any step and so carries frame 0. The next two follow 90 steps with
  // none between them, so both carry frame 90, and 90 / 60 gives 1.5 s.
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
  // Destroying the stage also clears Stage::current(), which leaves no clock to stamp from.
  // TearDown resets the pointer again, which does nothing on an empty unique_ptr.
  stage.reset();
  ASSERT_EQ(engine::Stage::current(), nullptr);
  InterfaceJNI::MoreGame();
  ASSERT_EQ(host->calls().size(), 1u);
  EXPECT_EQ(host->calls()[0].frame, 0u);
  EXPECT_DOUBLE_EQ(host->calls()[0].seconds, 0.0);
}

TEST_F(HostBridgeTest, WithoutAHostOperationsDoNothing) {
  // Holding the displaced host in `recording` keeps it alive, so `host` can still be asked below
  // whether any call slipped through to it.
  auto recording = InterfaceJNI::useHost(nullptr);
  EXPECT_EQ(InterfaceJNI::host(), nullptr);
  InterfaceJNI::RateGame();
  InterfaceJNI::Saveimage();
  EXPECT_TRUE(host->calls().empty());
  // Reinstalled so that TearDown finds the arrangement SetUp made.
  InterfaceJNI::useHost(std::move(recording));
}

// This uses no fixture: the desktop host is called directly, with no stage and without going
// through InterfaceJNI.
TEST(DesktopHost, LogsEachCallAsOneInfoLine) {
  testing_support::LogCapture log;
  DesktopHost desktop;
  desktop.call("MoreGame");
  desktop.call("BannerShow_Header");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"host: MoreGame", "host: BannerShow_Header"}));
}

// However a screen sequence calls them, at most one banner is up: the footer a station
// showed never stays under a screen that asked for the header.
TEST_F(HostBridgeTest, ShowingOneBannerHidesTheOther) {
  // A row is a sequence of operations, run in order, and the banner left showing at its end.
  // Footer, Header, Hide ends with none, while Header followed by an interstitial and a saved
  // image still shows the header.
  struct Case {
    std::vector<void (*)()> calls;
    Banner shown;
  };
  const Case cases[] = {
      {{}, Banner::None},
      {{InterfaceJNI::BannerShow_Footer}, Banner::Footer},
      {{InterfaceJNI::BannerHide, InterfaceJNI::BannerShow_Footer, InterfaceJNI::BannerShow_Header}, Banner::Header},
      {{InterfaceJNI::BannerShow_Header, InterfaceJNI::BannerShow_Footer}, Banner::Footer},
      {{InterfaceJNI::BannerShow_Header, InterfaceJNI::IntertialCall, InterfaceJNI::Saveimage}, Banner::Header},
      {{InterfaceJNI::BannerShow_Footer, InterfaceJNI::BannerShow_Header, InterfaceJNI::BannerHide}, Banner::None},
  };
  for (const Case& c : cases) {
    host->clear();
    for (auto call : c.calls) call();
    // Wrapping one side in std::string makes this a comparison of text rather than of pointers,
    // and a failure prints the banner's name.
    EXPECT_EQ(bannerName(host->shownBanner()), std::string(bannerName(c.shown))) << c.calls.size() << " calls";
  }
}

class DesktopPictures : public ::testing::Test {
 protected:
  // Both file locations point into the same temporary folder, so the snapshot is read from there
  // and the kept pictures land below it.
  void SetUp() override {
    engine::StageOptions options;
    options.files = engine::FileLocations(data.str(), data.str());
    stage = std::make_unique<engine::Stage>(std::move(options));
  }
  // The name has to match, letter for letter, the file the desktop host picks up. The bytes are
  // plain words and not a real image, so the tests also show that pictures are kept byte for byte,
  // without decoding.
  void snapshot(const std::string& bytes) { testing_support::writeBytes(data.path() / "screeshot.png", bytes); }
  // The path a kept picture should have: number 2 gives pictures/picture-2.png under the temporary
  // folder.
  std::filesystem::path picture(int n) const {
    return data.path() / "pictures" / ("picture-" + std::to_string(n) + ".png");
  }

  // Declared first and so destroyed last: the folder outlives the stage and the host that use it.
  testing_support::TempDir data;
  std::unique_ptr<engine::Stage> stage;
  DesktopHost desktop;
};

TEST_F(DesktopPictures, EachHandedOverSnapshotIsKeptUnderTheNextNumberAndItsPathPrinted) {
  testing_support::LogCapture log;
  snapshot("first");
  desktop.call("ImageAddInJava");
  snapshot("second");
  desktop.call("ImageAddInJava");
  EXPECT_EQ(testing_support::readBytes(picture(1)), "first");
  EXPECT_EQ(testing_support::readBytes(picture(2)), "second");
  EXPECT_EQ(log.count("host: picture kept as " + picture(2).string()), 1u);

  // A later session goes on from the highest number, past gaps and foreign files.
  std::filesystem::remove(picture(1));
  testing_support::writeBytes(data.path() / "pictures" / "picture-x.png", "");
  testing_support::writeBytes(data.path() / "pictures" / "holiday.png", "");
  // Only picture-2.png still carries a number, so the next is 3: the gap at 1 is not refilled, and
  // "picture-x" and "holiday" do not count. No new snapshot was written, so "second" arriving
  // again shows that keeping a picture leaves the snapshot where it was.
  desktop.call("ImageAddInJava");
  EXPECT_EQ(testing_support::readBytes(picture(3)), "second");
  EXPECT_FALSE(std::filesystem::exists(picture(1)));
}

TEST_F(DesktopPictures, NoSnapshotKeepsNothingAndSaysSo) {
  testing_support::LogCapture log;
  desktop.call("ImageAddInJava");
  EXPECT_FALSE(std::filesystem::exists(picture(1)));
  EXPECT_EQ(log.count("picture not kept: there is no picture at"), 1u);
  // A different failure from the one above: with no stage there is no writable folder at all,
  // whereas before the folder was there and only the snapshot was missing.
  stage.reset();
  desktop.call("ImageAddInJava");
  EXPECT_EQ(log.count("no writable folder: the picture is not kept"), 1u);
}

}  // namespace
