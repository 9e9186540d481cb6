// What reaches the screen: pixels drawn by SDL's software renderer (headless) for sprites
// that are nested, rotated, mirrored and half transparent, and the stand-in for a bad image.
#include <gtest/gtest.h>

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Sprite.h"
#include "support/LogCapture.h"
#include "support/StageFixture.h"

using namespace engine;

namespace {

// Draws small scenes into a 100 x 100 offscreen window and compares single pixels with colours
// worked out from each sprite's position, scale and rotation. Tests write their own images into
// the assets folder before creating the sprites that name them, then call frame, which renders and
// reads the picture back. World y grows upwards while picture rows grow downwards, so at flips y:
// world y 20 is row 79. Two tests replace the fixture's stage with one that has no window yet, and
// create the window after the scene is built.
class Pixels : public testing_support::StageTest {
 protected:
  void SetUp() override { makeStage(createOffscreenWindow, 100, 100); }

  // A failed read is reported with EXPECT because the ASSERT macros can't be used in a function
  // that returns a value.
  Image frame() {
    stage->render();
    Image image;
    EXPECT_TRUE(stage->window()->device().readPixels(image));
    return image;
  }
  // Picture pixel at a world point (origin bottom left).
  static Color at(const Image& image, int x, int y) { return image.at(x, image.height - 1 - y); }
};

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

// Alpha is not compared, just the three colours. The tolerance absorbs rounding in blending and
// filtering.
void expectNear(Color got, Color want, int tolerance = 3) {
  EXPECT_NEAR(got.r, want.r, tolerance);
  EXPECT_NEAR(got.g, want.g, tolerance);
  EXPECT_NEAR(got.b, want.b, tolerance);
}

// The 20 x 10 sprite centred on (30, 20) covers x 20 to 40 and y 15 to 25, with red left of x = 30
// and blue right of it. The last probe, at y = 30, lies above the sprite and must show the black
// background.
TEST_F(Pixels, SpriteIsCentredOnItsPositionWithTheOriginBottomLeft) {
  testing_support::writeSplitPng(assets.path() / "split.png", 20, 10, kRed, kBlue);
  Scene* scene = showScene();
  Sprite* s = Sprite::create("split.png");
  s->setPosition(30, 20);
  scene->addChild(s);
  const Image img = frame();
  expectNear(at(img, 25, 20), kRed);
  expectNear(at(img, 35, 20), kBlue);
  expectNear(at(img, 30, 30), {0, 0, 0, 255});
}

TEST_F(Pixels, MirroredAndRotatedInsideAScaledParent) {
  testing_support::writeSplitPng(assets.path() / "split.png", 20, 10, kRed, kBlue);
  Scene* scene = showScene();
  Node* parent = Node::create();
  parent->setPosition(50, 50);
  parent->setScale(2);
  scene->addChild(parent);

  // The parent doubles offsets as well as sizes: (0, 15) becomes 50 + 2 * 15 = 80 in world y. The
  // sprite spans y 70 to 90, clear of the turned one, which spans y 10 to 50.
  Sprite* mirrored = Sprite::create("split.png");
  mirrored->setFlippedX(true);
  mirrored->setPosition(0, 15);  // world (50, 80), 40 x 20
  parent->addChild(mirrored);

  Sprite* turned = Sprite::create("split.png");
  turned->setRotation(90);      // clockwise: the left (red) half ends up on top
  turned->setPosition(0, -10);  // world (50, 30), 20 wide x 40 high
  parent->addChild(turned);

  const Image img = frame();
  expectNear(at(img, 40, 80), kBlue);
  expectNear(at(img, 60, 80), kRed);
  expectNear(at(img, 50, 40), kRed);
  expectNear(at(img, 50, 20), kBlue);
}

// Blown up twenty times, two pixels (red, blue) must meet in a soft blend, not a hard step:
// every sprite on a window other than 640 x 1136 is drawn scaled.
TEST_F(Pixels, ScaledSpritesAreFilteredLinearly) {
  testing_support::writeSplitPng(assets.path() / "two.png", 2, 1, kRed, kBlue);
  Scene* scene = showScene();
  // The mirrored and half transparent cases are here so that filtering is checked with flipping
  // and with blending too.
  const struct {
    const char* label;
    bool mirrored;
    float opacity;
  } cases[] = {{"plain", false, 255}, {"mirrored", true, 255}, {"half transparent", false, 128}};
  for (const auto& c : cases) {
    // Takes the previous case's sprite away, so that it can't show through the half transparent
    // one.
    scene->removeAllChildren();
    Sprite* s = Sprite::create("two.png");
    s->setScale(20);  // 40 x 20, from x = 30 to 70
    s->setPosition(50, 50);
    s->setFlippedX(c.mirrored);
    s->setOpacity(static_cast<uint8_t>(c.opacity));
    scene->addChild(s);
    const Image img = frame();
    // The two source pixels have their centres at x = 40 and 60, so the blend runs between those.
    // Near x = 47 blue has a weight of about 0.375, roughly 96 of 255, and about 48 at half
    // opacity, still above 30. A hard step at x = 50 would leave one of the channels at 0.
    for (int x : {47, 52}) {
      const Color mixed = at(img, x, 50);
      EXPECT_GT(mixed.r, 30) << c.label << " at x " << x;
      EXPECT_GT(mixed.b, 30) << c.label << " at x " << x;
    }
    // Beyond the outer pixel centres there is nothing to blend with, so red stays nearly pure. It
    // is sampled at x = 33, or at 66 when mirrored.
    const Color leftEnd = at(img, c.mirrored ? 66 : 33, 50);
    EXPECT_GT(leftEnd.r, leftEnd.b * 3) << c.label << ": the far ends keep their own colour";
  }
}

TEST_F(Pixels, OpacityCascadesToChildren) {
  testing_support::writePng(assets.path() / "white.png", 10, 10, {255, 255, 255, 255});
  Scene* scene = showScene();
  Node* parent = Node::create();
  // The opacity is set on the parent alone; white at 128 of 255 over black gives a grey of about
  // 128.
  parent->setOpacity(128);
  Sprite* s = Sprite::create("white.png");
  s->setPosition(50, 50);
  parent->addChild(s);
  scene->addChild(parent);
  const Image img = frame();
  expectNear(at(img, 50, 50), {128, 128, 128, 255}, 4);
}

TEST_F(Pixels, MissingOrUnsafeImagesShowTheStandInWithOneLogLine) {
  testing_support::writeBytes(assets.path() / "corrupt.png", "not a png at all");
  testing_support::LogCapture log;
  Scene* scene = showScene();
  // In turn: a file that isn't there, one that doesn't decode, a path that climbs out of the
  // assets folder and an absolute path.
  const char* names[] = {"missing.png", "corrupt.png", "../outside.png", "/etc/passwd"};
  for (const char* name : names) {
    // The texture is checked for null with ASSERT because the next lines dereference it.
    Sprite* s = Sprite::create(*stage, name);
    ASSERT_NE(s->texture(), nullptr) << name;
    EXPECT_TRUE(s->texture()->isStandIn()) << name;
    EXPECT_EQ(s->contentSize(), (Size{16, 16})) << name;
    scene->addChild(s);
  }
  Sprite::create(*stage, "missing.png");  // cached: no second line
  EXPECT_EQ(log.count("missing.png"), 1u);
  EXPECT_EQ(log.count("corrupt.png"), 1u);
  EXPECT_EQ(log.count("outside.png"), 1u);
  frame();  // drawing stand-ins is harmless
}

TEST_F(Pixels, PurgingTheCacheKeepsTexturesThatNodesHold) {
  testing_support::writePng(assets.path() / "white.png", 10, 10, {255, 255, 255, 255});
  Scene* scene = showScene();
  Sprite* s = Sprite::create("white.png");
  s->setPosition(50, 50);
  scene->addChild(s);
  // The purge comes after the sprite has taken its texture and before the first frame, so the
  // drawing below relies on the sprite's own hold on it.
  stage->purgeTextureCache();
  EXPECT_EQ(stage->textures().size(), 0u);
  expectNear(at(frame(), 50, 50), {255, 255, 255, 255});
}

// Set-up that builds sprites (and particle textures) before the window exists: they are drawn
// once the window appears, not left with textures of the counting device.
TEST_F(Pixels, SpritesMadeBeforeTheWindowAreDrawnOnceItExists) {
  testing_support::writePng(assets.path() / "white.png", 10, 10, {255, 255, 255, 255});
  testing_support::writeSplitPng(assets.path() / "split.png", 20, 10, kRed, kBlue);
  StageOptions options;
  options.width = 100;
  options.height = 100;
  options.files = FileLocations(assets.str(), data.str());
  options.windowFactory = createOffscreenWindow;
  // The old stage is destroyed first. Assigning straight away would build the new stage while the
  // old one still existed.
  stage.reset();
  stage = std::make_unique<Stage>(std::move(options));
  ASSERT_FALSE(stage->hasWindow());
  Scene* scene = showScene();
  Sprite* early = Sprite::create("white.png");
  early->setPosition(50, 50);
  early->setScale(2);
  scene->addChild(early);
  Sprite* mirrored = Sprite::create("split.png");
  mirrored->setFlippedX(true);
  mirrored->setPosition(30, 20);
  scene->addChild(mirrored);
  stage->render();  // a frame before the window: counted, not drawn

  ASSERT_TRUE(stage->createWindow("late"));
  const Image img = frame();
  expectNear(at(img, 50, 50), {255, 255, 255, 255});
  // A point near the corner of the doubled sprite, which covers 40 to 60 both ways. At its
  // unscaled size it would end at 55 and this pixel would be black.
  expectNear(at(img, 59, 59), {255, 255, 255, 255});
  expectNear(at(img, 25, 20), kBlue);
  expectNear(at(img, 35, 20), kRed);
  // The content size is the image's own size; the scale of 2 doesn't enter into it, and getting a
  // real texture must not change it.
  EXPECT_EQ(early->contentSize(), (Size{10, 10}));
  EXPECT_EQ(early->file(), "white.png");
}

TEST_F(Pixels, ParticlesMadeBeforeTheWindowAreDrawnOnceItExists) {
  testing_support::writePng(assets.path() / "white.png", 8, 8, {255, 255, 255, 255});
  // White at both start and finish, and size 20 throughout, so a particle looks the same at any
  // age. No speed is given, and the probe sits at the emitter's own position.
  testing_support::writeBytes(assets.path() / "still.plist", R"(<plist><dict>
    <key>maxParticles</key><real>60</real><key>duration</key><real>-1</real>
    <key>particleLifespan</key><real>1</real><key>startParticleSize</key><real>20</real>
    <key>finishParticleSize</key><real>20</real>
    <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real>
    <key>startColorBlue</key><real>1</real><key>startColorAlpha</key><real>1</real>
    <key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>1</real>
    <key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>1</real>
    <key>blendFuncSource</key><real>1</real><key>blendFuncDestination</key><real>771</real>
    <key>textureFileName</key><string>white.png</string>
  </dict></plist>)");
  StageOptions options;
  options.width = 100;
  options.height = 100;
  options.files = FileLocations(assets.str(), data.str());
  options.windowFactory = createOffscreenWindow;
  stage.reset();
  stage = std::make_unique<Stage>(std::move(options));
  Scene* scene = showScene();
  ParticleEmitter* early = ParticleEmitter::create("still.plist");
  early->setPosition(50, 50);
  scene->addChild(early);
  step(10);
  // Without live particles the pixel check below would say nothing about their texture.
  ASSERT_GT(early->particleCount(), 0u);
  ASSERT_TRUE(stage->createWindow("late"));
  expectNear(at(frame(), 50, 50), {255, 255, 255, 255});
}

TEST(WindowSizes, AreRefusedOutsideSaneBounds) {
  struct Case {
    int w, h;
    bool ok;
  };
  // Both limits are inclusive: 1 and kMaxWindowSide pass, while 0, -1 and kMaxWindowSide + 1 fail
  // even when the other side is fine.
  const Case cases[] = {{640, 1136, true}, {1, 1, true},     {kMaxWindowSide, kMaxWindowSide, true},
                        {0, 100, false},   {100, -1, false}, {kMaxWindowSide + 1, 10, false}};
  for (const Case& c : cases) EXPECT_EQ(isValidWindowSize(c.w, c.h), c.ok) << c.w << "x" << c.h;
}

}  // namespace
