// Her make-up in the wardrobe as a player sees it: the look chosen at the make-up table (the
// launch look before any choice) on her face when she arrives, and so in the saved picture;
// the irises and lashes shut with her lids and are open in every picture.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "StationFixture.h"
#include "app/MakeupGlobals.h"
#include "support/AssetProbe.h"
#include "support/LogCapture.h"

using testing_support::LoadRgba;
using testing_support::Pixel;
using testing_support::Surface;

namespace {

constexpr const char* kShut = "Dress_Eyes_Shut.png";
constexpr const char* kClosedFace = "Face_New_1.png";

// The make-up table's first page of category buttons, by category number.
constexpr const char* kFirstPageButtons[] = {"", "eyeballButton", "eyelashButton", "lipstickButton"};

class DressUPMakeUp : public testing_support::StationTest {
 protected:
  void SetUp() override { openWardrobe(640, 1136, engine::createOffscreenWindow); }

  void settle(double seconds) { step(static_cast<int>(frames(seconds))); }

  void toMakeUpTable() {
    SceneManager::OnMakeUp();
    ASSERT_NE(stepUntil([&] { return screen() == "MakeUp"; }), 0u);
    settle(0.82);  // the first page of buttons has slid in
  }
  // At the make-up table, on its first page: the category's button, the half holding `item`,
  // its slot.
  void wearAtTable(int category, int item) {
    ASSERT_TRUE(shown(kFirstPageButtons[category]));
    tapOn(kFirstPageButtons[category]);
    settle(0.4);
    if (item > 5) {
      tapOn("thumbNextButton");
      settle(0.4);
    }
    tapOn(slot(item));
    settle(1.0);
  }
  // On by the table's next button, as a player goes.
  void toWardrobe() {
    tapOn("nextSceneButton");
    ASSERT_NE(stepUntil([&] { return screen() == "DressUP"; }), 0u);
    frame0 = stage->frame();
    settle(0.5);
  }
  Surface download() {
    tapAndStep("downloadButton");
    stage->finishPendingSaves();
    step();
    return LoadRgba(data.path() / "screeshot.png");
  }

  // How far the picture is from showing `image` where `layer` draws: the distance between the
  // image's mean colour over its opaque pixels and the picture's over the same pixels, each
  // looked up where the sprite puts it on the window (a mean, as the renderer's filtering
  // moves colour across a pixel's edge).
  double mismatch(const Surface& picture, const std::string& layer, const std::string& image) const {
    const engine::Sprite* s = sprite(layer);
    Surface art = LoadRgba(std::filesystem::path(MAKEOVER_ASSET_DIR) / image);
    if (!s || !art || !picture) return 1e9;
    std::array<double, 3> inArt{}, inPicture{};
    int counted = 0;
    for (int j = 0; j < art->h; ++j) {
      for (int i = 0; i < art->w; ++i) {
        const auto p = Pixel(art.get(), i, j);
        if (p[3] != 255) continue;
        const float x = s->position().x + (static_cast<float>(i) + 0.5F - static_cast<float>(art->w) / 2) * s->scale();
        const float y = s->position().y + (static_cast<float>(art->h) / 2 - static_cast<float>(j) - 0.5F) * s->scale();
        const auto q = Pixel(picture.get(), static_cast<int>(x), picture->h - 1 - static_cast<int>(y));
        for (std::size_t c = 0; c < 3; ++c) {
          inArt[c] += p[c];
          inPicture[c] += q[c];
        }
        ++counted;
      }
    }
    if (!counted) return 1e9;
    return std::hypot(inArt[0] - inPicture[0], inArt[1] - inPicture[1], inArt[2] - inPicture[2]) / counted;
  }
  // Which item of a family the picture shows on the layer: the one it is closest to, and how
  // much closer than to the next closest (a share: 0.5 is twice as close).
  std::pair<int, double> itemInPicture(const Surface& picture, const std::string& layer, const char* stem) const {
    int best = 0;
    double closest = 1e9, next = 1e9;
    for (int n = 1; n <= 10; ++n) {
      const double d = mismatch(picture, layer, stem + std::to_string(n) + ".png");
      if (d < closest) {
        next = closest;
        closest = d;
        best = n;
      } else if (d < next) {
        next = d;
      }
    }
    return {best, closest / next};
  }
};

struct WornLayer {
  const char* sprite;
  const char* image;
};

// The launch look (the make-up's launch values): eyeball 1, lashes 1, lips 8, shadow 5,
// liner 9, brows 2, blush 4.
constexpr WornLayer kLaunchLook[] = {
    {"eyeballLayer", "Dress_Use_eyeball1.png"},   {"eyelashLayer", "Dress_Use_eyelash1.png"},
    {"lipsLayer", "Dress_Use_Lips8.png"},         {"eyeshadowLayer", "Dress_Use_eyeshadow5.png"},
    {"eyelinerLayer", "Dress_Use_eyeliner9.png"}, {"eyebrowLayer", "Dress_Use_eyebrow2.png"},
    {"blushLayer", "Dress_Use_blush4.png"},
};

TEST_F(DressUPMakeUp, AtLaunchSheWearsTheLaunchLook) {
  for (const WornLayer& layer : kLaunchLook) {
    SCOPED_TRACE(layer.sprite);
    EXPECT_EQ(image(layer.sprite), layer.image);
    EXPECT_TRUE(shown(layer.sprite));
  }
}

// Lipstick and iris chosen at the table, then on to the wardrobe and a download: the picture's
// lips and eyes show the chosen items, visit after visit, and the launch look before any choice.
TEST_F(DressUPMakeUp, TheSavedPictureShowsTheLipstickAndIrisesChosenAtTheTable) {
  struct Visit {
    int lipstick, iris;  // 0: not chosen this visit
    int wornLips, wornIris;
  };
  const Visit visits[] = {
      {.lipstick = 0, .iris = 0, .wornLips = 8, .wornIris = 1},  // the launch look
      {.lipstick = 5, .iris = 10, .wornLips = 5, .wornIris = 10},
      {.lipstick = 1, .iris = 0, .wornLips = 1, .wornIris = 10},  // the iris kept from before
      {.lipstick = 0, .iris = 4, .wornLips = 1, .wornIris = 4},
  };
  for (const Visit& v : visits) {
    SCOPED_TRACE("lipstick " + std::to_string(v.wornLips) + ", iris " + std::to_string(v.wornIris));
    toMakeUpTable();
    if (v.lipstick) wearAtTable(3, v.lipstick);
    if (v.iris) wearAtTable(1, v.iris);
    toWardrobe();
    EXPECT_EQ(image("lipsLayer"), "Dress_Use_Lips" + std::to_string(v.wornLips) + ".png");
    const Surface picture = download();
    ASSERT_TRUE(picture);
    const auto [lips, lipsShare] = itemInPicture(picture, "lipsLayer", "Dress_Use_Lips");
    EXPECT_EQ(lips, v.wornLips);
    EXPECT_LT(lipsShare, 0.75) << "the lips are no nearer one item than the next";
    const auto [iris, irisShare] = itemInPicture(picture, "eyeballLayer", "Dress_Use_eyeball");
    EXPECT_EQ(iris, v.wornIris);
    EXPECT_LT(irisShare, 0.75) << "the irises are no nearer one item than the next";
  }
}

TEST_F(DressUPMakeUp, IrisesAndLashesShutAndOpenWithHerLids) {
  int shut = 0;
  for (int i = 0; i < 90 * 3; ++i) {
    step();
    const bool closed = image("face") == kClosedFace;
    shut += closed ? 1 : 0;
    ASSERT_EQ(image("eyeballLayer") == kShut, closed) << "frame " << now();
    ASSERT_EQ(image("eyelashLayer") == kShut, closed) << "frame " << now();
    ASSERT_EQ(image("eyelinerLayer"), "Dress_Use_eyeliner9.png") << "the liner stays on the lid";
  }
  EXPECT_EQ(shut, 30 * 3);
}

// A tap in the closed half of the blink still saves her with her chosen irises, and the blink
// goes on as it was.
TEST_F(DressUPMakeUp, ThePictureTakenWhileHerEyesAreShutShowsHerIrises) {
  toMakeUpTable();
  wearAtTable(1, 7);
  toWardrobe();
  while (image("face") != kClosedFace) step();
  step(5);
  ASSERT_EQ(image("eyeballLayer"), kShut);
  const Surface picture = download();
  const auto [iris, share] = itemInPicture(picture, "eyeballLayer", "Dress_Use_eyeball");
  EXPECT_EQ(iris, 7);
  EXPECT_LT(share, 0.75);
  EXPECT_EQ(image("eyeballLayer"), kShut) << "her lids are still shut on screen";
  EXPECT_EQ(image("face"), kClosedFace);
}

// A global holding no item (a station built before the launch set them) is worn as the launch
// look, with one line saying so, and is left for the make-up table to mend.
TEST_F(DressUPMakeUp, AGlobalHoldingNoItemIsWornAsTheLaunchLookWithALogLine) {
  testing_support::LogCapture log;
  Lip_OnLady_IndexMain = 0;
  Eye_Dolo_IndexMain = 11;
  SceneManager::OnDressUP();
  step();
  ASSERT_EQ(screen(), "DressUP");
  EXPECT_EQ(image("lipsLayer"), "Dress_Use_Lips8.png");
  EXPECT_EQ(image("eyeballLayer"), "Dress_Use_eyeball1.png");
  EXPECT_EQ(log.count("Lip_OnLady_IndexMain"), 1u);
  EXPECT_EQ(log.count("Eye_Dolo_IndexMain"), 1u);
  EXPECT_EQ(Lip_OnLady_IndexMain, 0);
}

}  // namespace
