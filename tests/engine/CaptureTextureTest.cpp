// Capture texture on the software renderer: the saved PNG is what the screen would show, pixel
// for pixel; a background save reports back once, on a later frame, only after the file is in
// place; a save that fails says so and never harms the previous file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/render/CaptureTexture.h"
#include "engine/render/PictureSaver.h"
#include "engine/scene/Sprite.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/StageFixture.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::readImage;
using testing_support::writePng;
using testing_support::writeSplitPng;

namespace {

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kGreen{0, 255, 0, 255};

std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::vector<std::string> filesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

using testing_support::FullDisk;

struct Completion {
  int calls = 0;
  bool ok = false;
  std::string path;
  std::function<void(bool, const std::string&)> callback() {
    return [this](bool success, const std::string& fullPath) {
      ++calls;
      ok = success;
      path = fullPath;
    };
  }
};

class CaptureTest : public testing_support::StageTest {
 protected:
  void SetUp() override {
    makeStage(createOffscreenWindow, 64, 48);
    writeSplitPng(assets.path() / "split.png", 20, 10, kRed, kBlue);
    writePng(assets.path() / "green.png", 8, 8, kGreen);
    scene = showScene();
    // Left half red, right half blue, centred at (20, 30): above the middle of the picture.
    auto* split = Sprite::create("split.png");
    split->setPosition(20, 30);
    scene->addChild(split);
    auto* green = Sprite::create("green.png");
    green->setPosition(50, 8);
    green->setOpacity(128);
    scene->addChild(green);
  }

  CaptureTexture* capture() {
    CaptureTexture* c = CaptureTexture::create(*stage, 64, 48);
    c->begin();
    c->draw(scene);
    c->end();
    return c;
  }

  std::filesystem::path target() const { return data.path() / "screeshot.png"; }

  Scene* scene = nullptr;
};

TEST_F(CaptureTest, SavedPngIsThePictureReadBackPixelForPixel) {
  const Ptr<CaptureTexture> c = capture();
  Image drawn;
  ASSERT_TRUE(c->readPixels(drawn));
  Completion done;
  c->saveToFileAsync("screeshot.png", done.callback());
  EXPECT_EQ(done.calls, 0) << "never inside the request";
  step();
  ASSERT_EQ(done.calls, 1) << "by default the next step waits for the file";
  EXPECT_TRUE(done.ok);
  EXPECT_EQ(done.path, target().string());
  const Image back = readImage(done.path);
  ASSERT_EQ(back.width, 64);
  ASSERT_EQ(back.height, 48);
  EXPECT_TRUE(back.rgba == drawn.rgba);

  // Orientation and alpha: y runs up in the scene and down in the file.
  EXPECT_EQ(back.at(15, 18), kRed);
  EXPECT_EQ(back.at(25, 18), kBlue);
  EXPECT_EQ(back.at(2, 2).a, 0) << "what nothing covers stays transparent";
  const Color half = back.at(50, 48 - 8);
  EXPECT_EQ(half.g, 255);
  EXPECT_NEAR(half.a, 128, 1) << "alpha is kept";
  EXPECT_EQ(filesIn(data.path()), std::vector<std::string>{"screeshot.png"}) << "no temporary file is left";

  step(3);
  EXPECT_EQ(done.calls, 1) << "exactly once";

  std::string syncPath;
  ASSERT_TRUE(c->saveToFile("again.png", [&](const std::string& path) { syncPath = path; }));
  EXPECT_TRUE(readImage(syncPath).rgba == drawn.rgba) << "the synchronous save writes the same picture";
}

TEST_F(CaptureTest, CapturedPixelsAreWhatTheScreenShows) {
  stage->render();
  Image screen;
  ASSERT_TRUE(stage->window()->device().readPixels(screen));
  CaptureTexture* c = CaptureTexture::create(*stage, 64, 48);
  c->begin({0, 0, 0, 255});  // the screen is cleared to opaque black
  c->draw(scene);
  c->end();
  Image captured;
  ASSERT_TRUE(c->readPixels(captured));
  EXPECT_TRUE(captured.rgba == screen.rgba);
}

TEST_F(CaptureTest, NodeDeepInTheTreeIsCapturedWhereItIsOnScreen) {
  auto* holder = Node::create();
  holder->setPosition(10, 5);
  scene->addChild(holder);
  auto* green = Sprite::create("green.png");
  green->setPosition(4, 4);
  holder->addChild(green);
  CaptureTexture* c = CaptureTexture::create(*stage, 64, 48);
  c->begin();
  c->draw(green);
  c->end();
  Image out;
  ASSERT_TRUE(c->readPixels(out));
  EXPECT_EQ(out.at(14, 48 - 9), kGreen);
  EXPECT_EQ(out.at(15, 18).a, 0) << "only the node asked for is drawn";
}

// A frame's clear is left out only when its first picture replaces every pixel: opaque, not
// blended, covering the whole capture. Anything less and what it leaves shows the clear.
TEST_F(CaptureTest, TheClearShowsWhereverTheFirstPictureLeavesAPixelToIt) {
  writePng(assets.path() / "opaque-all.png", 64, 48, kGreen);
  writePng(assets.path() / "opaque-less-a-column.png", 63, 48, kGreen);
  writePng(assets.path() / "half-clear-all.png", 64, 48, {0, 255, 0, 128});
  struct Case {
    const char* file;
    uint8_t opacity;
    Color atLeft;  // pixel (0, 24)
  };
  constexpr Color kClear{0, 0, 255, 255};
  const Case cases[] = {
      {"opaque-all.png", 255, kGreen},
      {"opaque-less-a-column.png", 255, kClear},
      {"half-clear-all.png", 255, {0, 128, 127, 255}},
      {"opaque-all.png", 128, {0, 128, 127, 255}},
  };
  for (const Case& c : cases) {
    auto* picture = Sprite::create(c.file);
    picture->setAnchorPoint({0, 0});
    picture->setPosition(c.file == std::string("opaque-less-a-column.png") ? 1.0f : 0.0f, 0);
    picture->setOpacity(c.opacity);
    scene->addChild(picture);
    Ptr<CaptureTexture> capture = CaptureTexture::create(*stage, 64, 48);
    capture->begin(kClear);
    capture->draw(picture);
    capture->end();
    Image out;
    ASSERT_TRUE(capture->readPixels(out));
    const Color left = out.at(0, 24);
    EXPECT_NEAR(left.r, c.atLeft.r, 2) << c.file << " at opacity " << int(c.opacity);
    EXPECT_NEAR(left.g, c.atLeft.g, 2) << c.file << " at opacity " << int(c.opacity);
    EXPECT_NEAR(left.b, c.atLeft.b, 2) << c.file << " at opacity " << int(c.opacity);
    EXPECT_NEAR(left.a, 255, 3) << c.file;  // the blender rounds alpha a little short
    picture->removeFromParent();
  }
}

// Each save after the first is read into the memory of one already written: whatever its
// size, the file holds the new picture and nothing of the old.
TEST_F(CaptureTest, SavesOfPicturesOfEverySizeInTurnHoldTheirOwnPixels) {
  const Size sizes[] = {{64, 48}, {32, 24}, {64, 48}, {40, 30}};
  int n = 0;
  for (const Size size : sizes) {
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    if (++n == 3) scene->removeAllChildren();  // a picture of nothing after pictures of something
    Ptr<CaptureTexture> c = CaptureTexture::create(*stage, w, h);
    c->begin();
    c->draw(scene);
    c->end();
    Image drawn;
    ASSERT_TRUE(c->readPixels(drawn));
    Completion done;
    c->saveToFileAsync("screeshot.png", done.callback());
    step();
    ASSERT_TRUE(done.ok) << w << "x" << h;
    const Image back = readImage(target());
    EXPECT_EQ(back.width, w);
    EXPECT_EQ(back.height, h);
    EXPECT_TRUE(back.rgba == drawn.rgba) << w << "x" << h;
  }
}

// Every row filter's neighbours (left, above, above-left) at the picture's edges, and every
// alpha, through the writer and back through the decoder.
TEST(PictureWriter, ScatteredPixelsOfAnyShapeComeBackExactly) {
  testing_support::TempDir folder;
  const Size shapes[] = {{1, 1}, {1, 7}, {7, 1}, {5, 3}, {33, 17}};
  uint32_t grain = 7;
  for (const Size shape : shapes) {
    Image pixels;
    pixels.width = static_cast<int>(shape.width);
    pixels.height = static_cast<int>(shape.height);
    pixels.rgba.resize(static_cast<std::size_t>(pixels.width * pixels.height) * 4);
    for (uint8_t& byte : pixels.rgba) {
      grain = grain * 1664525u + 1013904223u;
      byte = static_cast<uint8_t>(grain >> 24);
    }
    const Image wanted = pixels;
    const auto path = folder.path() / "scattered.png";
    std::string error;
    ASSERT_TRUE(PictureSaver::writeNow(pixels, false, path.string(), error)) << error;
    const Image back = readImage(path);
    EXPECT_EQ(back.width, wanted.width);
    EXPECT_EQ(back.height, wanted.height);
    EXPECT_TRUE(back.rgba == wanted.rgba) << shape.width << "x" << shape.height;
  }
}

// The picture is taken at the request: what the scene or the capture do afterwards, even
// going away, does not reach the file.
TEST_F(CaptureTest, SaveOwnsThePixelsItWasAskedFor) {
  Ptr<CaptureTexture> c = capture();
  Image first;
  ASSERT_TRUE(c->readPixels(first));
  Completion done;
  c->saveToFileAsync("screeshot.png", done.callback());
  scene->removeAllChildren();
  c->begin({0, 0, 0, 255});
  c->end();
  c.reset();
  step();
  ASSERT_EQ(done.calls, 1);
  EXPECT_TRUE(done.ok);
  EXPECT_TRUE(readImage(target()).rgba == first.rgba);
}

TEST_F(CaptureTest, TwoSavesInARowLeaveTheSecondPictureAndReportInOrder) {
  std::vector<std::string> order;
  capture()->saveToFileAsync("screeshot.png", [&](bool ok, const std::string&) { order.push_back(ok ? "1" : "1x"); });
  scene->removeAllChildren();
  CaptureTexture* second = capture();
  Image empty;
  ASSERT_TRUE(second->readPixels(empty));
  second->saveToFileAsync("screeshot.png", [&](bool ok, const std::string&) { order.push_back(ok ? "2" : "2x"); });
  step();
  EXPECT_EQ(order, (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE(readImage(target()).rgba == empty.rgba);
}

// Drawing on a window must never wait for the disk: the completion comes on a step after the
// file is written, or at once when a test or tool asks for the pending saves.
TEST_F(CaptureTest, WindowedDeliveryRunsWhenAskedAtAFrameBoundary) {
  StageOptions options;
  options.width = 64;
  options.height = 48;
  options.files = FileLocations(assets.str(), data.str());
  options.windowFactory = createOffscreenWindow;
  options.saveDelivery = SaveDelivery::WhenWritten;
  stage.reset();
  stage = std::make_unique<Stage>(std::move(options));
  stage->createWindow("test");
  scene = showScene();
  Completion done;
  capture()->saveToFileAsync("screeshot.png", done.callback());
  EXPECT_EQ(stage->pictureSaver().pending(), 1u);
  stage->finishPendingSaves();
  EXPECT_EQ(done.calls, 1);
  EXPECT_TRUE(done.ok);
  EXPECT_EQ(stage->pictureSaver().pending(), 0u);
  EXPECT_EQ(readImage(target()).width, 64);
}

TEST_F(CaptureTest, FailedWriteReportsFailureAndLeavesTheOldFileByteForByte) {
  ASSERT_TRUE(capture()->saveToFile("screeshot.png", nullptr));
  const std::string before = readBytes(target());
  scene->removeAllChildren();
  const Ptr<CaptureTexture> other = capture();

  LogCapture log;
  Completion done;
  bool syncCalled = false;
  {
    FullDisk full;
    other->saveToFileAsync("screeshot.png", done.callback());
    stage->finishPendingSaves();
    EXPECT_FALSE(other->saveToFile("screeshot.png", [&](const std::string&) { syncCalled = true; }));
  }
  EXPECT_EQ(done.calls, 1);
  EXPECT_FALSE(done.ok) << "a failure is never reported as success";
  EXPECT_FALSE(syncCalled);
  EXPECT_EQ(log.count("not saved"), 2u) << "one line for each failed save";
  EXPECT_EQ(readBytes(target()), before);
  EXPECT_EQ(filesIn(data.path()), std::vector<std::string>{"screeshot.png"}) << "no temporary file is left";
}

struct BadTarget {
  const char* label;
  std::string writableDir;  // relative to the test's temp folder; "" for none
  std::string name;
};

TEST_F(CaptureTest, SaveWithNowhereToWriteReportsFailure) {
  testing_support::writeBytes(data.path() / "plain-file", "x");
  const BadTarget cases[] = {
      {"folder under a plain file", "plain-file/sub", "screeshot.png"},
      {"folder that does not exist", "missing", "screeshot.png"},
      {"name reaching outside", "", "../screeshot.png"},
      {"absolute name", "", "/tmp/screeshot.png"},
  };
  const Ptr<CaptureTexture> c = capture();
  for (const BadTarget& t : cases) {
    stage->files().setWritableDir((data.path() / t.writableDir).string());
    LogCapture log;
    Completion done;
    c->saveToFileAsync(t.name, done.callback());
    step();
    EXPECT_EQ(done.calls, 1) << t.label;
    EXPECT_FALSE(done.ok) << t.label;
    bool called = false;
    EXPECT_FALSE(c->saveToFile(t.name, [&](const std::string&) { called = true; })) << t.label;
    EXPECT_FALSE(called) << t.label;
    EXPECT_EQ(log.lines().size(), 2u) << t.label;
  }
  stage->files().setWritableDir("");
  Completion done;
  c->saveToFileAsync("screeshot.png", done.callback());
  step();
  EXPECT_EQ(done.calls, 1);
  EXPECT_FALSE(done.ok) << "no writable folder at all";
}

TEST_F(CaptureTest, WithoutPixelsThereIsNothingToSave) {
  makeStage(createNullWindow, 64, 48);
  const Ptr<CaptureTexture> c = CaptureTexture::create(*stage, 64, 48);
  c->begin();
  c->draw(showScene());
  c->end();
  LogCapture log;
  Completion done;
  c->saveToFileAsync("screeshot.png", done.callback());
  step();
  EXPECT_EQ(done.calls, 1);
  EXPECT_FALSE(done.ok);
  EXPECT_FALSE(c->saveToFile("screeshot.png", nullptr));
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(target()));
}

// A stage going away finishes the file it was writing, but the game that asked is gone too.
TEST_F(CaptureTest, StageGoingAwayFinishesTheFileWithoutCallingBack) {
  Completion done;
  capture()->saveToFileAsync("screeshot.png", done.callback());
  stage.reset();
  EXPECT_EQ(done.calls, 0);
  EXPECT_EQ(readImage(target()).width, 64);
  EXPECT_EQ(filesIn(data.path()), std::vector<std::string>{"screeshot.png"});
}

// A capture kept past its stage: no step will ever deliver, so the asker hears at once, once,
// that nothing was saved, and nothing is written.
TEST_F(CaptureTest, ASaveAskedWithTheStageGoneCompletesOnceAsAFailure) {
  const Ptr<CaptureTexture> kept = capture();
  stage.reset();
  LogCapture log;
  Completion done;
  kept->saveToFileAsync("screeshot.png", done.callback());
  EXPECT_EQ(done.calls, 1);
  EXPECT_FALSE(done.ok);
  EXPECT_EQ(log.count("not saved"), 1u);
  EXPECT_FALSE(std::filesystem::exists(target()));
}

TEST_F(CaptureTest, RefusesSizesNoDeviceCanHold) {
  LogCapture log;
  EXPECT_EQ(CaptureTexture::create(*stage, 0, 10), nullptr);
  EXPECT_EQ(CaptureTexture::create(*stage, 10, -1), nullptr);
  EXPECT_EQ(CaptureTexture::create(*stage, 100000, 10), nullptr);
  EXPECT_EQ(log.lines().size(), 3u);
}

}  // namespace
