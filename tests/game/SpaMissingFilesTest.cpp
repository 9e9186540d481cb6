// A spa whose praise burst and soap picture are missing from the assets: one log line each,
// a stand-in on screen, and the step still finishes with its praise.
#include <gtest/gtest.h>

#include <filesystem>

#include "StationFixture.h"
#include "support/LogCapture.h"

using namespace testing_support;

namespace {

class SpaMissingFiles : public SpaTest {
 protected:
  void SetUp() override {
    // Every generated file but two, linked into a folder of the test's own.
    for (const auto& entry : std::filesystem::directory_iterator(MAKEOVER_ASSET_DIR)) {
      const std::string name = entry.path().filename().string();
      if (name == "bl.plist" || name == "SoapUse.png") continue;
      std::filesystem::create_symlink(entry.path(), assets.path() / name);
    }
    assetDir = assets.str();
    testing_support::SpaTest::SetUp();
    settle();
  }
  TempDir assets;
};

TEST_F(SpaMissingFiles, TheSoapStillWorksAndItsPraiseStillComes) {
  LogCapture log;
  rubWith("soapThumb", kSoapSpot, kFaceMarkers);
  step(30);
  EXPECT_EQ(countEffect("Awesome.mp3"), 1);
  EXPECT_GE(log.count("bl.plist"), 1u);
  EXPECT_EQ(screen(), "Spa");
  rubWith("soapThumb", kSoapSpot, kFaceMarkers);
  step(30);
  EXPECT_EQ(countEffect("Awesome.mp3"), 2) << "plays on";
}

}  // namespace
