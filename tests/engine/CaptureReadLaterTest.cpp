// A picture saved from a capture is read back on a later frame, once the frame after its
// drawing has been shown, so the tap's frame never waits for the drawing: the file still holds
// the pixels drawn at the request, whatever is drawn, switched or torn down meanwhile. And the
// frame after a capture can be that picture with what it left out drawn over it: the same
// pixels as drawing the whole scene again, and only while it still stands for that frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/CaptureTexture.h"
#include "engine/render/PictureSaver.h"
#include "engine/scene/Sprite.h"
#include "support/StageFixture.h"

using namespace engine;
using testing_support::readImage;
using testing_support::writePng;
using testing_support::writeSplitPng;

namespace {

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kWhite{255, 255, 255, 255};

class CaptureLater : public testing_support::StageTest {
 protected:
  void SetUp() override {
    makeWindowedStage();
    writePng(assets.path() / "white.png", 64, 48, kWhite);
    writeSplitPng(assets.path() / "split.png", 20, 10, kRed, kBlue);
    writePng(assets.path() / "green.png", 12, 12, kGreen);
    scene = sceneWithPicture();
  }

  // A window's delivery: the frame loop never waits for a picture.
  void makeWindowedStage() {
    stage.reset();
    StageOptions options;
    options.width = 64;
    options.height = 48;
    options.files = FileLocations(assets.str(), data.str());
    options.windowFactory = createOffscreenWindow;
    options.saveDelivery = SaveDelivery::WhenWritten;
    stage = std::make_unique<Stage>(std::move(options));
    stage->createWindow("test");
  }

  // An opaque background, a see-through sprite over it and a control over both.
  Scene* sceneWithPicture() {
    Scene* s = showScene();
    auto* background = Sprite::create("white.png");
    background->setPosition(32, 24);
    s->addChild(background);
    split = Sprite::create("split.png");
    split->setPosition(20, 30);
    split->setOpacity(160);
    s->addChild(split);
    control = Sprite::create("green.png");
    control->setPosition(44, 14);
    control->setOpacity(200);
    s->addChild(control);
    return s;
  }

  // Draws the scene without the control into `capture`, as a snapshot does.
  void drawWithoutControl(CaptureTexture& capture) {
    control->setVisible(false);
    capture.begin();
    capture.draw(scene);
    capture.end();
    control->setVisible(true);
  }

  Image screen() {
    Image shown;
    EXPECT_TRUE(stage->renderDevice().readPixels(shown));
    return shown;
  }

  std::filesystem::path target() const { return data.path() / "screeshot.png"; }

  Scene* scene = nullptr;
  Sprite* split = nullptr;
  Sprite* control = nullptr;
};

TEST_F(CaptureLater, ThePixelsReadAFrameLaterAreThePixelsDrawn) {
  Ptr<CaptureTexture> capture = CaptureTexture::create(*stage, 64, 48);
  drawWithoutControl(*capture);
  Image drawn;
  ASSERT_TRUE(capture->readPixels(drawn));
  int calls = 0;
  capture->saveToFileAsync("screeshot.png", [&](bool ok, const std::string&) { calls += ok ? 1 : 100; });

  stage->step();
  EXPECT_EQ(stage->pictureSaver().waitingForPixels(), 1u) << "not read on the frame it was drawn";
  // The frame shown meanwhile draws something else; it must not reach the file.
  split->setPosition(40, 10);
  stage->render();
  stage->step();
  EXPECT_EQ(stage->pictureSaver().waitingForPixels(), 0u) << "read once a frame has been shown";
  stage->finishPendingSaves();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(readImage(target()).rgba == drawn.rgba);
}

// Whatever happens between the request and the read, the file is the picture asked for.
TEST_F(CaptureLater, NothingBetweenTheDrawAndTheReadLosesThePicture) {
  enum class Then { DrawnAgain, CaptureReleased, SceneSwitched, StageGone };
  for (Then then : {Then::DrawnAgain, Then::CaptureReleased, Then::SceneSwitched, Then::StageGone}) {
    SCOPED_TRACE(static_cast<int>(then));
    SetUp();
    std::filesystem::remove(target());
    Ptr<CaptureTexture> capture = CaptureTexture::create(*stage, 64, 48);
    drawWithoutControl(*capture);
    Image drawn;
    ASSERT_TRUE(capture->readPixels(drawn));
    int calls = 0;
    capture->saveToFileAsync("screeshot.png", [&](bool ok, const std::string&) { calls += ok ? 1 : 100; });
    switch (then) {
      case Then::DrawnAgain:
        capture->begin({0, 0, 0, 255});
        capture->end();
        break;
      case Then::CaptureReleased: capture.reset(); break;
      case Then::SceneSwitched:
        capture.reset();
        stage->replaceScene(Scene::create());
        scene = nullptr;
        break;
      case Then::StageGone: stage.reset(); break;
    }
    if (stage) {
      stage->step();
      stage->finishPendingSaves();
      EXPECT_EQ(calls, 1);
    } else {
      EXPECT_EQ(calls, 0) << "a stage going away calls nobody back";
    }
    EXPECT_TRUE(readImage(target()).rgba == drawn.rgba);
    capture.reset();
    TearDown();
  }
}

TEST_F(CaptureLater, TheFrameFromThePictureIsTheFrameTheSceneWouldDraw) {
  Ptr<CaptureTexture> capture = CaptureTexture::create(*stage, 64, 48);
  drawWithoutControl(*capture);
  capture->showAsNextFrame(scene, {control});
  stage->step();
  const uint64_t before = stage->renderDevice().stats().triangles;
  stage->render();
  const uint64_t fromPicture = stage->renderDevice().stats().triangles - before;
  const Image shown = screen();
  stage->render();
  const uint64_t whole = stage->renderDevice().stats().triangles - before - fromPicture;
  EXPECT_LT(fromPicture, whole) << "the picture and the control, not the whole scene";
  EXPECT_TRUE(shown.rgba == screen().rgba) << "pixel for pixel";
}

// A picture of a moment gone, or of a screen gone, is never shown as the frame.
TEST_F(CaptureLater, APictureThatNoLongerStandsForTheFrameIsNotShown) {
  enum class Then { TwoStepsLater, SceneSwitched };
  for (Then then : {Then::TwoStepsLater, Then::SceneSwitched}) {
    SCOPED_TRACE(static_cast<int>(then));
    SetUp();
    Ptr<CaptureTexture> capture = CaptureTexture::create(*stage, 64, 48);
    drawWithoutControl(*capture);
    capture->showAsNextFrame(scene, {control});
    if (then == Then::TwoStepsLater) {
      step(2);
      split->setPosition(40, 10);
    } else {
      Scene* other = Scene::create();
      stage->replaceScene(other);
      auto* green = Sprite::create("green.png");
      green->setPosition(32, 24);
      other->addChild(green);
      scene = other;
      stage->step();
    }
    stage->render();
    const Image shown = screen();
    stage->render();
    EXPECT_TRUE(shown.rgba == screen().rgba) << "the scene as it is now";
    capture.reset();
    TearDown();
  }
}

// Where no thread can be had, each slice reads its own rows: the file is still the picture
// drawn, row for row, and a picture drawn again before all its rows are read first gives the
// save the rest of the old one.
TEST(PictureSlicesReadLater, RowsReadSliceBySliceMakeThePictureDrawn) {
  testing_support::TempDir assets;
  testing_support::TempDir data;
  writePng(assets.path() / "white.png", 64, 200, kWhite);
  writeSplitPng(assets.path() / "split.png", 40, 30, kRed, kBlue);
  StageOptions options;
  options.width = 64;
  options.height = 200;
  options.files = FileLocations(assets.str(), data.str());
  options.windowFactory = createOffscreenWindow;
  Stage stage(std::move(options));
  stage.createWindow("test");
  Scene* scene = Scene::create();
  stage.runScene(scene);
  auto* background = Sprite::create("white.png");
  background->setPosition(32, 100);
  scene->addChild(background);
  for (float y : {20.0F, 90.0F, 170.0F}) {
    auto* split = Sprite::create("split.png");
    split->setPosition(y / 4, y);
    split->setOpacity(static_cast<uint8_t>(y));
    scene->addChild(split);
  }
  Ptr<CaptureTexture> capture = CaptureTexture::create(stage, 64, 200);
  capture->begin();
  capture->draw(scene);
  capture->end();
  Image drawn;
  ASSERT_TRUE(capture->readPixels(drawn));

  PictureSaver saver(PictureWriting::InSlices);
  int reads = 0;
  const PictureSaver::Reader read = [&](Image& out, int first, int rows, std::string&) {
    ++reads;
    return stage.renderDevice().readTargetRows(capture->texture(), first, rows, out);
  };
  int calls = 0;
  const auto path = (data.path() / "sliced.png").string();
  saver.saveLater(read, path, [&calls](bool ok, const std::string&) { calls += ok ? 1 : 100; });
  saver.framePresented();
  saver.deliver(false);
  EXPECT_EQ(reads, 1) << "one slice's rows";
  saver.readWaiting();
  scene->removeAllChildren();
  capture->begin({0, 0, 0, 255});
  capture->end();
  saver.deliver(true);
  EXPECT_EQ(reads, 2) << "the rest at once, before the picture was drawn again";
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(readImage(path).rgba == drawn.rgba);
}

// Saves waiting for their pixels keep their place: what is asked for after them, even a save
// whose pixels are in hand or a refusal, completes after them, and they count towards the limit.
TEST(PictureSaverReadLater, SavesWaitingForTheirPixelsKeepTheirTurnAndCountTowardsTheLimit) {
  testing_support::TempDir folder;
  Image small;
  small.width = 2;
  small.height = 2;
  small.rgba.assign(16, 255);
  int reads = 0;
  const PictureSaver::Reader read = [&](Image& out, int, int, std::string&) {
    ++reads;
    out = small;
    return true;
  };
  std::vector<std::string> order;
  const auto note = [&order](std::string name) {
    return [&order, name](bool ok, const std::string&) { order.push_back(ok ? name : name + "x"); };
  };
  const auto file = [&folder](const char* name) { return (folder.path() / name).string(); };
  PictureSaver saver;
  EXPECT_TRUE(saver.saveLater(read, file("1.png"), note("1")));
  EXPECT_TRUE(saver.save(small, file("2.png"), note("2")));
  saver.refuse(file("3.png"), "no folder", note("3"));
  EXPECT_TRUE(saver.saveLater(read, file("4.png"), note("4")));
  EXPECT_FALSE(saver.saveLater(read, file("5.png"), note("5"))) << "four are waiting already";
  saver.deliver(false);
  EXPECT_EQ(reads, 0) << "no frame shown yet";
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(saver.waitingForPixels(), 5u);
  saver.framePresented();
  saver.deliver(true);
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "3x", "4", "5x"}));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "2.png"));
}

}  // namespace
