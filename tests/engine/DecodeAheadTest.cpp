// Images decoded ahead on a window's device (which decodes on load) come out exactly as if
// they were decoded when asked for: same pixels, same size and opacity, the same one log line
// for a bad file, and a request replaced by the next screen's still loads when asked for.
// The frames before the next screen make its textures a frame's share at a time.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "backend/DecodeAhead.h"
#include "engine/scene/Sprite.h"
#include "support/LogCapture.h"
#include "support/StageFixture.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 128};

class DecodeAhead : public testing_support::StageTest {
 protected:
  // A screen window on SDL's dummy driver: the device that decodes on load, as on screen.
  void SetUp() override {
    makeStage(createScreenWindow, 64, 64);
    testing_support::writeSplitPng(assets.path() / "split.png", 20, 10, kRed, kBlue);
    testing_support::writePng(assets.path() / "solid.png", 8, 8, kRed);
    testing_support::writeBytes(assets.path() / "notes.png", "not an image at all");
  }
  // The picture of `file` drawn in the middle of the window, after `ahead` was asked for.
  Image drawn(const std::string& file) {
    Scene* scene = showScene();
    Sprite* s = Sprite::create(file);
    s->setPosition(32, 32);
    scene->addChild(s);
    stage->render();
    Image image;
    EXPECT_TRUE(stage->window()->device().readPixels(image));
    return image;
  }
};

TEST_F(DecodeAhead, APictureDecodedAheadIsThePictureDecodedWhenAskedFor) {
  ASSERT_NE(stage->window(), nullptr);
  const Image direct = drawn("split.png");
  const Texture* directTexture = stage->textures().get("split.png").get();
  stage->purgeTextureCache();
  stage->textures().decodeAhead({"split.png", "solid.png"});
  const Image ahead = drawn("split.png");
  const Texture* aheadTexture = stage->textures().get("split.png").get();
  EXPECT_NE(aheadTexture, directTexture) << "the cache was purged: a new texture";
  EXPECT_EQ(ahead.rgba, direct.rgba);
  EXPECT_EQ(aheadTexture->size(), directTexture->size());
  EXPECT_EQ(aheadTexture->isOpaque(), directTexture->isOpaque());
  EXPECT_FALSE(aheadTexture->isStandIn());
}

TEST_F(DecodeAhead, ABadFileAskedForAheadLogsTheSameOneLineAndShowsTheStandIn) {
  ASSERT_NE(stage->window(), nullptr);
  std::vector<std::string> direct;
  {
    testing_support::LogCapture log;
    EXPECT_TRUE(stage->textures().get("notes.png")->isStandIn());
    EXPECT_TRUE(stage->textures().get("missing.png")->isStandIn());
    direct = log.lines();
  }
  makeStage(createScreenWindow, 64, 64);  // a new launch: a bad file is named once per launch
  testing_support::LogCapture log;
  stage->textures().decodeAhead({"notes.png", "missing.png", "../outside.png"});
  EXPECT_TRUE(stage->textures().get("notes.png")->isStandIn());
  EXPECT_TRUE(stage->textures().get("missing.png")->isStandIn());
  EXPECT_EQ(log.lines(), direct);
  EXPECT_EQ(direct.size(), 2u);
}

// The player went somewhere else: the next request drops the first, whose images still load
// (decoded when asked for), and asking twice for one file decodes it once; an image still
// wanted by the next request is kept.
TEST_F(DecodeAhead, ARequestReplacedByTheNextStillLoadsEveryImageWhenAskedFor) {
  ASSERT_NE(stage->window(), nullptr);
  stage->textures().decodeAhead({"split.png", "solid.png"});
  stage->textures().decodeAhead({"solid.png", "solid.png"});
  const uint64_t before = stage->window()->device().stats().texturesDecoded;
  EXPECT_EQ(stage->textures().get("split.png")->size(), (Size{20, 10}));
  EXPECT_EQ(stage->textures().get("solid.png")->size(), (Size{8, 8}));
  EXPECT_EQ(stage->window()->device().stats().texturesDecoded, before + 2);
}

// Big enough that two fill a frame's share of pixels (half a window's worth) and a third does not.
constexpr int kWide = 640;
constexpr int kTall = 280;

class TexturesAhead : public DecodeAhead {
 protected:
  void SetUp() override {
    DecodeAhead::SetUp();
    for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"}) {
      testing_support::writeSplitPng(assets.path() / name, kWide, kTall, kRed, kBlue);
      files.emplace_back(name);
    }
  }
  uint64_t decodedSoFar() { return stage->window()->device().stats().texturesDecoded; }
  // Frames drawn while the worker finishes, each one's count of textures made, until `total`
  // are made (or a generous while has passed: the test then fails on the count).
  std::vector<uint64_t> framesUntilMade(uint64_t total) {
    // Time for the worker to finish most of them first, so the frames' shares are what limits.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::vector<uint64_t> madePerFrame;
    const uint64_t start = decodedSoFar();
    for (int i = 0; i < 5000 && decodedSoFar() - start < total; ++i) {
      const uint64_t before = decodedSoFar();
      stage->render();
      if (decodedSoFar() != before) madePerFrame.push_back(decodedSoFar() - before);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return madePerFrame;
  }
  std::vector<std::string> files;
};

TEST_F(TexturesAhead, TheFramesBeforeAScreenMakeItsTexturesAShareAFrameAndItsArrivalMakesNone) {
  ASSERT_NE(stage->window(), nullptr);
  const Image direct = drawn("a.png");
  stage->purgeTextureCache();
  showScene();
  stage->textures().decodeAhead(files);
  const std::vector<uint64_t> madePerFrame = framesUntilMade(files.size());
  uint64_t made = 0;
  for (uint64_t n : madePerFrame) {
    EXPECT_LE(n, 2u) << "no frame makes more than its share";
    made += n;
  }
  ASSERT_EQ(made, files.size());
  EXPECT_GE(madePerFrame.size(), 3u) << "five pictures at two a frame";

  const uint64_t before = decodedSoFar();
  for (const std::string& file : files) EXPECT_EQ(stage->textures().get(file)->size(), (Size{kWide, kTall}));
  EXPECT_EQ(decodedSoFar(), before) << "the arrival found every texture made";
  stage->purgeTextureCache();
  EXPECT_EQ(drawn("a.png").rgba, direct.rgba);
}

// The player went elsewhere after the textures were made: the next request lets go of those it
// does not name, which then load afresh when asked for, and keeps the one it names.
TEST_F(TexturesAhead, ARequestThatNoLongerNamesAMadeTextureLetsItGoAndItStillLoads) {
  ASSERT_NE(stage->window(), nullptr);
  showScene();
  stage->textures().decodeAhead({"a.png", "b.png"});
  uint64_t made = 0;
  for (uint64_t n : framesUntilMade(2)) made += n;
  ASSERT_EQ(made, 2u);
  stage->textures().decodeAhead({"b.png"});
  const uint64_t before = decodedSoFar();
  EXPECT_EQ(stage->textures().get("b.png")->size(), (Size{kWide, kTall}));
  EXPECT_EQ(decodedSoFar(), before) << "b.png was still wanted: kept";
  EXPECT_EQ(stage->textures().get("a.png")->size(), (Size{kWide, kTall}));
  EXPECT_EQ(decodedSoFar(), before + 1) << "a.png was let go: made when asked for";
}

// On a page a station's files may still be downloading when its pictures are asked for ahead:
// one that was not there then loads when its screen asks for it, not as the stand-in.
TEST_F(TexturesAhead, AFileThatAppearsAfterItWasAskedForAheadStillLoads) {
  ASSERT_NE(stage->window(), nullptr);
  showScene();
  stage->textures().decodeAhead({"late.png", "a.png"});
  uint64_t made = 0;
  for (uint64_t n : framesUntilMade(1)) made += n;
  ASSERT_EQ(made, 1u);
  testing_support::writePng(assets.path() / "late.png", 6, 4, kRed);
  const Texture* late = stage->textures().get("late.png").get();
  EXPECT_FALSE(late->isStandIn());
  EXPECT_EQ(late->size(), (Size{6, 4}));
}

// With no thread to spare (a page with one thread) the caller decodes one queued picture each
// time it asks for finished ones, in the order asked for; one it claims first is its own to decode.
class DecodeOnTheCaller : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"a.png", "b.png", "c.png"}) {
      testing_support::writePng(dir.path() / name, 4, 2, kRed);
      paths.push_back((dir.path() / name).string());
    }
  }
  static std::vector<std::string> pathsOf(std::vector<engine::DecodeAhead::Finished>& finished) {
    std::vector<std::string> out;
    for (auto& f : finished) {
      EXPECT_NE(f.decoded.surface, nullptr) << f.path;
      out.push_back(f.path);
      SDL_FreeSurface(f.decoded.surface);
    }
    return out;
  }
  testing_support::TempDir dir;
  std::vector<std::string> paths;
};

TEST_F(DecodeOnTheCaller, EachAskDecodesTheNextPictureInTheOrderAskedFor) {
  engine::DecodeAhead ahead(engine::DecodeAhead::Worker::Caller);
  ahead.request(paths);
  EXPECT_EQ(ahead.claim(paths[1]), std::nullopt) << "still queued: the caller decodes it itself";
  const uint64_t anyBudget = 1u << 30;
  std::vector<engine::DecodeAhead::Finished> first = ahead.takeFinished(anyBudget);
  EXPECT_EQ(pathsOf(first), std::vector<std::string>{paths[0]});
  std::vector<engine::DecodeAhead::Finished> second = ahead.takeFinished(anyBudget);
  EXPECT_EQ(pathsOf(second), std::vector<std::string>{paths[2]});
  EXPECT_TRUE(ahead.takeFinished(anyBudget).empty());
}

TEST_F(DecodeOnTheCaller, AReplacedRequestDecodesOnlyWhatTheNewOneNames) {
  engine::DecodeAhead ahead(engine::DecodeAhead::Worker::Caller);
  ahead.request(paths);
  std::vector<engine::DecodeAhead::Finished> first = ahead.takeFinished(0);
  EXPECT_EQ(pathsOf(first), std::vector<std::string>{paths[0]}) << "a budget of nothing still hands one";
  ahead.request({paths[2], paths[2]});
  std::vector<engine::DecodeAhead::Finished> next = ahead.takeFinished(0);
  EXPECT_EQ(pathsOf(next), std::vector<std::string>{paths[2]});
  EXPECT_TRUE(ahead.takeFinished(0).empty());
}

}  // namespace
