// Images decoded ahead on a window's device (which decodes on load) come out exactly as if
// they were decoded when asked for: same pixels, same size and opacity, the same one log line
// for a bad file, and a request replaced by the next screen's still loads when asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
