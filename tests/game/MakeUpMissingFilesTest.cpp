// The make-up station over an asset folder missing some of its files: a worn image, a
// thumbnail and the sparkle's particle file. Each is named once in the log, a stand-in shows
// where an image is missing, and the station plays on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "StationFixture.h"
#include "app/MakeupGlobals.h"
#include "support/LogCapture.h"

namespace {

const char* const kMissing[] = {"Mackup_Use_eyeball3.png", "Mackup_Thumb_eyelash2.png", "bl.plist"};

class MakeUpMissingFiles : public testing_support::MakeUpTest {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& e : fs::directory_iterator(MAKEOVER_ASSET_DIR)) {
      const std::string name = e.path().filename().string();
      if (std::find(std::begin(kMissing), std::end(kMissing), name) == std::end(kMissing)) {
        fs::create_symlink(e.path(), assets.path() / name);
      }
    }
    releaseGameApp();
    stage.reset();
    engine::StageOptions options;
    options.files = engine::FileLocations(assets.str(), data.str());
    options.windowFactory = engine::createNullWindow;
    options.audioOutputFactory = engine::createSilentAudioOutput;
    stage = std::make_unique<engine::Stage>(std::move(options));
    auto recording = std::make_unique<RecordingHost>();
    host = recording.get();
    InterfaceJNI::useHost(std::move(recording));
    makeoverInitHook(nullptr);
    ASSERT_TRUE(engine::Application::instance()->finishLaunching());
    step();
    openMakeUp();
    until(0.82);
  }
  testing_support::TempDir assets;
};

TEST_F(MakeUpMissingFiles, TheStationPlaysOnWithStandInsAndOneLineEach) {
  testing_support::LogCapture log;
  tapOn(slot(3));  // eyeball 3: no worn image
  step();
  EXPECT_EQ(image("eyeballLayer"), "Mackup_Use_eyeball3.png");
  EXPECT_TRUE(sprite("eyeballLayer")->texture()->isStandIn());
  EXPECT_EQ(Eye_Dolo_IndexMain, 3);
  EXPECT_TRUE(touchOn()) << "touch is back although the sparkle could not load";
  tapOn("eyelashButton");  // thumbnail 2 missing
  EXPECT_TRUE(sprite(slot(2))->texture()->isStandIn());
  step(30);
  tapOn(slot(1));
  step();
  EXPECT_EQ(image("eyelashLayer"), "Mackup_Use_eyelash1.png");
  EXPECT_FALSE(sprite("eyelashLayer")->texture()->isStandIn());
  EXPECT_EQ(log.count("Mackup_Use_eyeball3.png"), 1u);
  EXPECT_EQ(log.count("Mackup_Thumb_eyelash2.png"), 1u);
  EXPECT_GE(log.count("bl.plist"), 1u);
  step(600);
  EXPECT_EQ(screen(), "MakeUp");
}

}  // namespace
