// The snapshot, on a window that draws into memory: "screeshot.png" is a window-sized PNG
// with alpha showing her and the banner frame but no control, the host hears of it once and
// only when the file is complete, a failed save tells nobody and spares the old picture, and
// leaving the wardrobe right after the tap loses nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "StationFixture.h"
#include "support/AssetProbe.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"

using engine::Vec2;
using testing_support::LoadRgba;
using testing_support::Pixel;
using testing_support::Surface;

namespace {

// The host method that reports a finished snapshot; the tests count this call apart from the
// banner and interstitial calls.
constexpr const char* kSaved = "ImageAddInJava";

// Records host calls, and for the snapshot call whether the file was a whole picture then.
class PictureCheckingHost : public RecordingHost {
 public:
  explicit PictureCheckingHost(std::filesystem::path file) : file_(std::move(file)) {}
  // Loads the file during the call itself. A report sent before the picture is fully written is
  // thus recorded as false, even if the file is complete by the time the test looks at it.
  void call(std::string_view method) override {
    RecordingHost::call(method);
    if (method != kSaved) return;
    Surface picture = LoadRgba(file_);
    completeAtCall.push_back(picture && picture->w == 640 && picture->h == 1136);
  }
  // One entry per snapshot report, so comparing with {true} checks both that there was a single
  // report and that the picture was whole.
  std::vector<bool> completeAtCall;

 private:
  std::filesystem::path file_;
};

// Gives an empty string when the file can't be opened, which is why the failed-save test first
// asserts that the old picture's bytes are not empty.
std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool near(std::array<uint8_t, 4> a, std::array<uint8_t, 4> b, int tolerance) {
  for (std::size_t i = 0; i < 4; ++i) {
    // The bytes are widened to int before the subtraction, so a difference may be negative and
    // does not wrap. With a tolerance of 3, channel values 10 and 13 match and 10 and 14 don't;
    // alpha is compared like the colours.
    if (std::abs(a[i] - b[i]) > tolerance) return false;
  }
  return true;
}

class DressUPSnapshot : public testing_support::StationTest {
 protected:
  void SetUp() override {
    openWardrobe(640, 1136, engine::createOffscreenWindow);
    auto checking = std::make_unique<PictureCheckingHost>(picture());
    pictureHost = checking.get();
    // The recorder is swapped after the wardrobe has opened, so the calls made while opening are
    // not in its list. The interface takes ownership; the raw pointers are kept for reading.
    InterfaceJNI::useHost(std::move(checking));
    // The base fixture's pointer still refers to the replaced recorder and must be moved to the
    // new one, since savedCalls() and other helpers read through it.
    host = pictureHost;
    stepTo(30);
  }
  std::filesystem::path picture() const { return data.path() / "screeshot.png"; }
  // Counts reports since the recorder was installed or last cleared.
  std::size_t savedCalls() const {
    std::size_t n = 0;
    for (const std::string& m : host->methods()) n += m == kSaved ? 1u : 0u;
    return n;
  }
  // Lets a save that is under way finish and report.
  void finishSaves() { stage->finishPendingSaves(); }
  // Window point to the picture's pixel (rows top to bottom).
  static std::array<uint8_t, 4> at(const Surface& s, Vec2 window) {
    // Window y runs upwards and picture rows run downwards: window y 955 is row 1136 - 1 - 955 =
    // 180. The height is fixed, so this fits the 640 x 1136 pictures of this fixture and no other
    // size.
    return Pixel(s.get(), static_cast<int>(window.x), 1136 - 1 - static_cast<int>(window.y));
  }
  // How many of an image's opaque pixels, drawn at `centre` and `scale`, the picture shows.
  static double shownShare(const Surface& shot, const std::string& image, Vec2 centre, float scale) {
    Surface art = LoadRgba(std::filesystem::path(MAKEOVER_ASSET_DIR) / image);
    if (!art) return 0;
    int opaque = 0, matching = 0;
    // Takes every second pixel in both directions, a quarter of the image, which is enough for a
    // share.
    for (int j = 0; j < art->h; j += 2) {
      for (int i = 0; i < art->w; i += 2) {
        const auto p = Pixel(art.get(), i, j);
        // Pixels that are partly transparent blend with what lies behind them, so their colour in
        // the picture can't be predicted from the image alone.
        if (p[3] != 255) continue;
        // Maps the middle of an image pixel to the window, flipping rows on the way. For an image
        // 100 pixels wide at centre x 323 and scale 1.25, column 0 lands at 323 + (0.5 - 50) *
        // 1.25 = 261.125.
        const Vec2 w{centre.x + (static_cast<float>(i) + 0.5f - static_cast<float>(art->w) / 2) * scale,
                     centre.y + (static_cast<float>(art->h) / 2 - static_cast<float>(j) - 0.5f) * scale};
        // Parts of the image outside the window are left out of both counts, so they don't lower
        // the share and no pixel outside the picture is read.
        if (w.x < 0 || w.x >= 640 || w.y < 0 || w.y >= 1136) continue;
        ++opaque;
        matching += near(at(shot, w), p, 48) ? 1 : 0;
      }
    }
    // With nothing to compare the share is 0, which fails the "more than" checks instead of
    // passing them by accident.
    return opaque ? static_cast<double>(matching) / opaque : 0;
  }
  PictureCheckingHost* pictureHost = nullptr;
};

TEST_F(DressUPSnapshot, SavesAWindowSizedPictureWithAlphaOfHerWithoutTheControls) {
  tapAndStep("downloadButton");
  finishSaves();
  const std::string head = testing_support::ReadHead(picture(), 26);
  ASSERT_EQ(head.size(), 26u);
  EXPECT_EQ(head.substr(1, 3), "PNG");
  EXPECT_EQ(head.substr(16, 8), std::string("\0\0\x02\x80\0\0\x04\x70", 8)) << "640 x 1136";
  EXPECT_EQ(head[25], 6) << "colour with alpha";

  Surface shot = LoadRgba(picture());
  Surface background = LoadRgba(std::filesystem::path(MAKEOVER_ASSET_DIR) / "DressUP_BG.jpg");
  ASSERT_TRUE(shot && background);
  for (Vec2 control : {Vec2{55, 955}, Vec2{600, 570}, Vec2{559, 768}, Vec2{55, 875}, Vec2{160, 60}, Vec2{595, 65}}) {
    const auto expected = Pixel(background.get(), static_cast<int>(control.x), 1136 - 1 - static_cast<int>(control.y));
    EXPECT_TRUE(near(at(shot, control), expected, 3))
        << "background where a control stood, at " << control.x << "," << control.y;
  }
  EXPECT_GT(shownShare(shot, "dressup_Type1_Dress10.png", {323, 466}, 1.25f), 0.9) << "her dress";
  EXPECT_GT(shownShare(shot, "AddPannel.png", {320, 1091}, 1.0f), 0.9) << "the banner frame";
}

TEST_F(DressUPSnapshot, TheControlsComeBackInTheSameTapAndTheMenuToggles) {
  tapAndStep("categoryNextButton");
  step(50);
  tapAndStep("earringIcon");
  step(20);
  ASSERT_TRUE(shown("removeButton"));
  tapAndStep("downloadButton");
  for (const char* control : {"downloadButton", "settingsButton", "likeButton", "sidePanel", "thumbPrevButton",
                              "necklaceIcon", "earringIcon", "bindiIcon", "categoryPrevButton"}) {
    EXPECT_TRUE(shown(control)) << control;
  }
  EXPECT_TRUE(shown(slot(1)));
  EXPECT_FALSE(shown(slot(6)));
  EXPECT_FALSE(shown(slot(11)));
  EXPECT_FALSE(shown("sareeIcon"));
  EXPECT_FALSE(shown("removeButton")) << "gone until a jewellery icon is chosen again";
  step(60);
  EXPECT_EQ(find("likeButton")->position(), (Vec2{55, 575})) << "a folded menu opens";
}

TEST_F(DressUPSnapshot, TheHostHearsOnceAndOnlyWhenThePictureIsComplete) {
  // tap() sends a press and a lift without stepping the stage, so the count on the next line is
  // taken before any frame has run.
  tap(centreOf("downloadButton"));
  EXPECT_EQ(savedCalls(), 0u) << "the tap hands the save off and returns";
  step();
  EXPECT_EQ(savedCalls(), 1u) << "reported at the start of the next frame";
  step(60);
  EXPECT_EQ(savedCalls(), 1u);
  EXPECT_EQ(pictureHost->completeAtCall, std::vector<bool>{true});
}

TEST_F(DressUPSnapshot, ASecondSnapshotReplacesTheFirstWithWhatSheWearsNow) {
  tapAndStep("downloadButton");
  finishSaves();
  Surface first = LoadRgba(picture());
  step(60);
  tapAndStep("categoryNextButton");
  step(50);
  tapAndStep(slot(2));
  step(60 * 4);  // the necklace's burst has gone
  tapAndStep("downloadButton");
  finishSaves();
  Surface second = LoadRgba(picture());
  ASSERT_TRUE(first && second);
  // The hair lies over part of the necklace, and a bare neck matches a few of its pixels.
  const double before = shownShare(first, "dressup_necklace2.png", {331, 873}, 1.25f);
  const double after = shownShare(second, "dressup_necklace2.png", {331, 873}, 1.25f);
  EXPECT_GT(after, before + 0.25) << "the worn necklace: " << before << " of it before, " << after << " after";
  EXPECT_EQ(savedCalls(), 2u);
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
    if (entry.path().extension() == ".png") files.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(files, std::vector<std::string>{"screeshot.png"}) << "one file, no leftovers";
}

TEST_F(DressUPSnapshot, AFailedSaveTellsNobodyKeepsTheOldPictureAndSaysSoOnce) {
  tapAndStep("downloadButton");
  finishSaves();
  const std::string old = bytesOf(picture());
  ASSERT_FALSE(old.empty());
  step(60);
  host->clear();
  pictureHost->completeAtCall.clear();
  testing_support::LogCapture log;
  {
    testing_support::FullDisk full;
    tapAndStep("downloadButton");
    finishSaves();
  }
  step(60);
  EXPECT_EQ(savedCalls(), 0u);
  EXPECT_EQ(bytesOf(picture()), old);
  EXPECT_EQ(log.count("screeshot.png"), 1u);
  EXPECT_TRUE(shown("downloadButton")) << "the wardrobe plays on";
}

TEST_F(DressUPSnapshot, LeavingRightAfterTheTapStillHandsThePictureOver) {
  tapAndStep("downloadButton");
  SceneManager::OnMakeUp();
  finishSaves();
  step(120);
  EXPECT_EQ(screen(), "MakeUp");
  EXPECT_EQ(savedCalls(), 1u);
  EXPECT_EQ(pictureHost->completeAtCall, std::vector<bool>{true});
}

// The tap's frame, as a window delivers the save, is drawn from the picture with the controls
// over it, and shows what drawing the whole wardrobe again would; where a control-free picture
// cannot make that frame (her eyes closed for the blink, a burst under the banner frame), the
// frame is drawn whole. Before the first twinkle (a second in), nothing moves between the tap
// and its frame, so the two agree pixel for pixel.
TEST_F(DressUPSnapshot, TheTapsFrameShowsWhatTheWholeWardrobeWould) {
  enum class AtTheTap { Still, EyesClosed, BurstAlive };
  saveDelivery = engine::SaveDelivery::WhenWritten;
  for (AtTheTap moment : {AtTheTap::Still, AtTheTap::EyesClosed, AtTheTap::BurstAlive}) {
    SCOPED_TRACE(static_cast<int>(moment));
    SetUp();
    if (moment == AtTheTap::EyesClosed) {
      while (image("face") == "Face_New_2.png") step();
    }
    if (moment == AtTheTap::BurstAlive) {
      tapAndStep("categoryNextButton");
      step(10);
      tapAndStep(slot(2));
    }
    if (moment == AtTheTap::Still) {
      ASSERT_EQ(find("twinkle"), nullptr);
    }
    tap(centreOf("downloadButton"));
    step();
    const uint64_t before = stage->renderDevice().stats().triangles;
    stage->render();
    const uint64_t tapFrame = stage->renderDevice().stats().triangles - before;
    engine::Image shown;
    ASSERT_TRUE(stage->renderDevice().readPixels(shown));
    stage->render();
    const uint64_t wholeFrame = stage->renderDevice().stats().triangles - before - tapFrame;
    engine::Image whole;
    ASSERT_TRUE(stage->renderDevice().readPixels(whole));
    EXPECT_TRUE(shown.rgba == whole.rgba);
    if (moment == AtTheTap::Still) {
      EXPECT_LT(tapFrame, wholeFrame) << "drawn from the picture";
    } else {
      EXPECT_EQ(tapFrame, wholeFrame) << "drawn whole";
    }
    finishSaves();
    TearDown();
  }
}

TEST_F(DressUPSnapshot, BackOnceTheMenuHasOpenedAfterADownloadLosesNothing) {
  tapAndStep("downloadButton");
  step(54);
  tapAndStep("backButton");
  finishSaves();
  step(60);
  EXPECT_EQ(screen(), "MakeUp");
  EXPECT_EQ(savedCalls(), 1u);
}

}  // namespace

namespace {

using DressUPSnapshotWide = testing_support::StationTest;

TEST_F(DressUPSnapshotWide, ThePictureIsAsLargeAsTheWindow) {
  openWardrobe(768, 1024, engine::createOffscreenWindow);
  stepTo(30);
  tapAndStep("downloadButton");
  stage->finishPendingSaves();
  Surface shot = LoadRgba(data.path() / "screeshot.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->w, 768);
  EXPECT_EQ(shot->h, 1024);
  EXPECT_EQ(host->methods().back(), kSaved);
}

}  // namespace
