// Capture texture on the software renderer: the saved PNG is what the screen would show, pixel
// for pixel, and a save that fails never calls back and never harms the previous file.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/CaptureTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/AtomicFile.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/StageFixture.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::writePng;
using testing_support::writeSplitPng;

namespace {

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kGreen{0, 255, 0, 255};

Image loadPng(const std::string& path) {
  Image image;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return image;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(image.rgba.data() + static_cast<std::size_t>(y * rgba->w * 4),
                static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return image;
}

std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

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
    CaptureTexture* c = CaptureTexture::create(64, 48);
    c->begin();
    c->draw(scene);
    c->end();
    return c;
  }

  Scene* scene = nullptr;
};

TEST_F(CaptureTest, SavedPngIsThePictureReadBackPixelForPixel) {
  CaptureTexture* c = capture();
  Image drawn;
  ASSERT_TRUE(c->readPixels(drawn));
  std::string saved;
  ASSERT_TRUE(c->saveToFile("screeshot.png", [&](const std::string& path) { saved = path; }));
  EXPECT_EQ(saved, (data.path() / "screeshot.png").string());
  const Image back = loadPng(saved);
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
  EXPECT_TRUE(temporaryFilesFor(saved).empty());
}

TEST_F(CaptureTest, CapturedPixelsAreWhatTheScreenShows) {
  stage->render();
  Image screen;
  ASSERT_TRUE(stage->window()->device().readPixels(screen));
  CaptureTexture* c = CaptureTexture::create(64, 48);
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
  CaptureTexture* c = CaptureTexture::create(64, 48);
  c->begin();
  c->draw(green);
  c->end();
  Image out;
  ASSERT_TRUE(c->readPixels(out));
  EXPECT_EQ(out.at(14, 48 - 9), kGreen);
  EXPECT_EQ(out.at(15, 18).a, 0) << "only the node asked for is drawn";
}

TEST_F(CaptureTest, FailedSaveDoesNotCallBackAndLeavesTheOldFileIntact) {
  CaptureTexture* c = capture();
  ASSERT_TRUE(c->saveToFile("screeshot.png", nullptr));
  const auto file = data.path() / "screeshot.png";
  const std::string before = readBytes(file);

  // The disk is full (root ignores a read-only folder, but not this).
  scene->removeAllChildren();
  CaptureTexture* empty = capture();
  LogCapture log;
  bool called = false;
  {
    testing_support::FullDisk full;
    EXPECT_FALSE(empty->saveToFile("screeshot.png", [&](const std::string&) { called = true; }));
  }
  EXPECT_TRUE(temporaryFilesFor(file.string()).empty());
  EXPECT_FALSE(called);
  EXPECT_EQ(log.count("not saved"), 1u);
  EXPECT_EQ(readBytes(file), before);
}

struct BadTarget {
  const char* label;
  std::string writableDir;  // relative to the test's temp folder; "" for none
  std::string name;
};

TEST_F(CaptureTest, SaveWithNowhereToWriteDoesNotCallBack) {
  testing_support::writeBytes(data.path() / "plain-file", "x");
  const BadTarget cases[] = {
      {"folder under a plain file", "plain-file/sub", "screeshot.png"},
      {"folder that does not exist", "missing", "screeshot.png"},
      {"name reaching outside", "", "../screeshot.png"},
      {"absolute name", "", "/tmp/screeshot.png"},
  };
  CaptureTexture* c = capture();
  for (const BadTarget& t : cases) {
    stage->files().setWritableDir((data.path() / t.writableDir).string());
    LogCapture log;
    bool called = false;
    EXPECT_FALSE(c->saveToFile(t.name, [&](const std::string&) { called = true; })) << t.label;
    EXPECT_FALSE(called) << t.label;
    EXPECT_EQ(log.lines().size(), 1u) << t.label;
  }
  stage->files().setWritableDir("");
  bool called = false;
  EXPECT_FALSE(c->saveToFile("screeshot.png", [&](const std::string&) { called = true; }));
  EXPECT_FALSE(called) << "no writable folder at all";
}

TEST_F(CaptureTest, WithoutPixelsThereIsNothingToSave) {
  makeStage(createNullWindow, 64, 48);
  CaptureTexture* c = CaptureTexture::create(64, 48);
  c->begin();
  c->draw(showScene());
  c->end();
  LogCapture log;
  bool called = false;
  EXPECT_FALSE(c->saveToFile("screeshot.png", [&](const std::string&) { called = true; }));
  EXPECT_FALSE(called);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(data.path() / "screeshot.png"));
}

TEST(CaptureSize, RefusesSizesNoDeviceCanHold) {
  LogCapture log;
  EXPECT_EQ(CaptureTexture::create(0, 10), nullptr);
  EXPECT_EQ(CaptureTexture::create(10, -1), nullptr);
  EXPECT_EQ(CaptureTexture::create(100000, 10), nullptr);
  EXPECT_EQ(log.lines().size(), 3u);
}

}  // namespace
