// The saved picture as she and her parent see it: her eyes open whatever the blink shows at
// the tap, and a saved picture shown as saved (the flash, the shutter and the picture
// shrinking into the download button), while a failed save shows nothing of the sort.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "StationFixture.h"
#include "support/AssetProbe.h"
#include "support/FullDisk.h"

using engine::Vec2;
using testing_support::LoadRgba;
using testing_support::Pixel;
using testing_support::Surface;

namespace {

constexpr const char* kOpen = "Face_New_2.png";
constexpr const char* kClosed = "Face_New_1.png";
// Where the wardrobe draws her face on 640 x 1136, and how large.
constexpr Vec2 kFaceCentre{319, 883};
constexpr float kFaceScale = 0.9F;

int distance(std::array<uint8_t, 4> a, std::array<uint8_t, 4> b) {
  int most = 0;
  for (std::size_t i = 0; i < 3; ++i) most = std::max(most, std::abs(a[i] - b[i]));
  return most;
}

struct EyeMatches {
  int open = 0;
  int closed = 0;
};

// Where the wardrobe draws her eye make-up on 640 x 1136 (the launch look's shadow, liner,
// irises and lashes, one canvas for all four), and how large.
constexpr Vec2 kEyesCentre{328, 971};
constexpr const char* kEyeMakeUp[] = {"Dress_Use_eyeshadow5.png", "Dress_Use_eyeliner9.png", "Dress_Use_eyeball1.png",
                                      "Dress_Use_eyelash1.png"};

// Whether any of her eye make-up covers the window point: there the picture shows the make-up,
// whichever face lies under it.
bool underEyeMakeUp(const std::vector<Surface>& layers, float x, float y) {
  for (const Surface& layer : layers) {
    const int i = static_cast<int>(std::floor((x - kEyesCentre.x) / kFaceScale + static_cast<float>(layer->w) / 2));
    const int j = static_cast<int>(std::floor(static_cast<float>(layer->h) / 2 - (y - kEyesCentre.y) / kFaceScale));
    if (i >= 0 && j >= 0 && i < layer->w && j < layer->h && Pixel(layer.get(), i, j)[3] > 0) return true;
  }
  return false;
}

// Over the pixels where the open and the closed face differ (her eyes) and no eye make-up lies,
// how many of the picture's look like each.
EyeMatches eyesIn(const Surface& shot) {
  const std::filesystem::path assets(MAKEOVER_ASSET_DIR);
  Surface open = LoadRgba(assets / kOpen);
  Surface closed = LoadRgba(assets / kClosed);
  std::vector<Surface> makeUp;
  for (const char* name : kEyeMakeUp) {
    makeUp.push_back(LoadRgba(assets / name));
    if (!makeUp.back()) return {};
  }
  EyeMatches m;
  if (!open || !closed || open->w != closed->w || open->h != closed->h) return m;
  for (int j = 0; j < open->h; ++j) {
    for (int i = 0; i < open->w; ++i) {
      const auto o = Pixel(open.get(), i, j);
      const auto c = Pixel(closed.get(), i, j);
      if (o[3] != 255 || c[3] != 255 || distance(o, c) < 80) continue;
      const float x = kFaceCentre.x + (static_cast<float>(i) + 0.5F - static_cast<float>(open->w) / 2) * kFaceScale;
      const float y = kFaceCentre.y + (static_cast<float>(open->h) / 2 - static_cast<float>(j) - 0.5F) * kFaceScale;
      if (underEyeMakeUp(makeUp, x, y)) continue;
      const auto p = Pixel(shot.get(), static_cast<int>(x), 1136 - 1 - static_cast<int>(y));
      m.open += distance(p, o) < 40 ? 1 : 0;
      m.closed += distance(p, c) < 40 ? 1 : 0;
    }
  }
  return m;
}

class DressUPPicture : public testing_support::StationTest {
 protected:
  void SetUp() override { openWardrobe(640, 1136, engine::createOffscreenWindow); }
  std::filesystem::path picture() const { return data.path() / "screeshot.png"; }
  // Saves, lets the save report on the next frame.
  void download() {
    tapAndStep("downloadButton");
    stage->finishPendingSaves();
    step();
  }
};

// The blink shows the open face for a second and the closed one for half, from the station's
// frame 0: taps across two whole cycles, the closed half included.
TEST_F(DressUPPicture, HerEyesAreOpenInThePictureAtEveryPhaseOfTheBlink) {
  int closedAtTap = 0;
  for (uint64_t phase : {20U, 59U, 60U, 61U, 75U, 89U, 0U, 30U, 65U, 88U}) {
    SCOPED_TRACE(phase);
    while (now() % 90 != phase) step();
    const std::string shown = image("face");
    closedAtTap += shown == kClosed ? 1 : 0;
    tap(centreOf("downloadButton"));  // the picture is drawn within the tap
    EXPECT_EQ(image("face"), shown) << "the blink goes on as it was";
    step();
    stage->finishPendingSaves();
    Surface shot = LoadRgba(picture());
    ASSERT_TRUE(shot);
    const EyeMatches eyes = eyesIn(shot);
    EXPECT_GT(eyes.open, 50);
    EXPECT_GT(eyes.open, 4 * eyes.closed) << "open " << eyes.open << ", closed " << eyes.closed;
    step(60);  // the flash and the shrinking picture have gone
  }
  EXPECT_GE(closedAtTap, 5) << "the closed half of the blink was tapped in";
}

TEST_F(DressUPPicture, ASavedPictureFlashesClicksAndShrinksIntoTheDownloadButton) {
  stepTo(30);
  tap(centreOf("downloadButton"));
  EXPECT_EQ(find("cameraFlash"), nullptr) << "nothing before the picture is saved";
  stage->finishPendingSaves();
  step();
  ASSERT_NE(find("cameraFlash"), nullptr);
  ASSERT_NE(find("savedPicture"), nullptr);
  EXPECT_EQ(effects().back(), "shutter.mp3");
  const uint8_t flashStart = find("cameraFlash")->opacity();
  const float pictureStart = find("savedPicture")->scale();
  step(10);
  EXPECT_LT(find("cameraFlash")->opacity(), flashStart) << "the flash fades";
  EXPECT_LT(find("savedPicture")->scale(), pictureStart) << "the picture shrinks";
  step(40);
  EXPECT_EQ(find("cameraFlash"), nullptr);
  EXPECT_EQ(find("savedPicture"), nullptr) << "it has reached the button";
  EXPECT_TRUE(shown("downloadButton"));
}

TEST_F(DressUPPicture, AFailedSaveShowsNoFlashAndPlaysNoShutter) {
  stepTo(30);
  {
    testing_support::FullDisk full;
    tapAndStep("downloadButton");
    stage->finishPendingSaves();
  }
  for (int i = 0; i < 60; ++i) {
    step();
    ASSERT_EQ(find("cameraFlash"), nullptr);
    ASSERT_EQ(find("savedPicture"), nullptr);
  }
  for (const std::string& effect : effects()) EXPECT_NE(effect, "shutter.mp3");
  EXPECT_TRUE(host->methods().empty() || host->methods().back() != "ImageAddInJava");
}

// A picture saved while the last one still shrinks shows her, not the last picture.
TEST_F(DressUPPicture, ASecondDownloadDuringTheShrinkLeavesTheOldPictureOut) {
  stepTo(30);
  download();
  Surface first = LoadRgba(picture());
  step(5);
  ASSERT_NE(find("savedPicture"), nullptr);
  download();
  Surface second = LoadRgba(picture());
  ASSERT_TRUE(first && second);
  int differing = 0;
  for (int y = 200; y < 1000; y += 8) {
    for (int x = 100; x < 540; x += 8) differing += distance(Pixel(first.get(), x, y), Pixel(second.get(), x, y)) > 60;
  }
  EXPECT_LT(differing, 60) << "only the twinkles may differ";
}

}  // namespace
