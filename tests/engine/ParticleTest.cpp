// Particle emitters: emission and lifetime counted in whole frames, the three position types,
// reproducible randomness, one batch per emitter, and hostile files that must stay harmless.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/particles/EmbeddedImage.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/DrawContext.h"
#include "support/LogCapture.h"
#include "support/StageFixture.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::writeBytes;
using testing_support::writePng;

namespace {

// Drives particle emitters through a stage in whole frames, then reads back either their particles
// or the triangles they draw. The fixture copies the stored particle files into the asset folder,
// fixes the default seed and shows a scene. A test adds an emitter by file name, steps, and asks
// the emitter itself or draws the scene into a device that records batches. Later tests feed the
// reader and the emitter damaged or extreme files and check the log, the pool size and the drawn
// vertices.
const std::filesystem::path kFixtures = std::filesystem::path(MAKEOVER_TEST_DATA_DIR) / "particles";

// Binary mode keeps the bytes as stored. A file that can't be opened gives an empty string and no
// error here, so the failure shows up later, in the test that parses the text.
std::string fixture(const std::string& name) {
  std::ifstream in(kFixtures / name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Keeps what the scene drew, so tests can look at the vertices themselves.
class RecordingDevice : public RenderDevice {
 public:
  struct Batch {
    // A bare pointer that keeps no texture alive. The device is gone by the time a test sees the
    // batch, so compare it with null and don't follow it.
    const Texture* texture;
    BlendMode blend;
    std::vector<Vertex> vertices;
    std::size_t triangles;
  };
  // An empty pointer stands for a failed load, so no picture file is ever opened through this
  // device. Textures made from an image in memory do succeed below, with the image's size and name
  // but without its pixels.
  Ptr<Texture> loadTexture(const std::string&, const std::string&, std::string&) override { return {}; }
  Ptr<Texture> createTexture(const Image& image, const std::string& name) override {
    return Ptr<Texture>(make<Texture>(image.width, image.height, name));
  }
  void beginFrame(Color) override {}
  void drawTriangles(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                     std::span<const int> indices) override {
    // The vertices are copied because the spans belong to the caller and need not outlive the
    // call. Of the indices just the count is kept, three to a triangle.
    batches.push_back({texture, blend, {vertices.begin(), vertices.end()}, indices.size() / 3});
  }
  void endFrame() override {}
  bool readPixels(Image&) override { return false; }
  Ptr<Texture> createRenderTarget(int, int) override { return {}; }
  bool setRenderTarget(Texture*) override { return false; }
  bool readTargetPixels(Texture*, Image&) override { return false; }
  // The same 640 x 1136 is given to the DrawContext in drawScene and used to turn y over in
  // quadCentre; change all three together.
  Size outputSize() const override { return {640, 1136}; }
  std::vector<Batch> batches;
};

class ParticleTest : public testing_support::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    for (const auto& entry : std::filesystem::directory_iterator(kFixtures)) {
      std::filesystem::copy_file(entry.path(), assets.path() / entry.path().filename());
    }
    writePng(assets.path() / "spark.png", 8, 8, {255, 255, 255, 255});
    // Emitters that get no seed of their own draw on this default, so setting it for each test
    // keeps the results independent of which tests ran before.
    ParticleEmitter::setDefaultSeed(1);
    scene = showScene();
  }

  // The scene holds the emitter and the caller gets a bare pointer. A test that still needs the
  // emitter after it leaves the scene must take a Ptr first. The default place is the middle of
  // the 640 x 1136 stage.
  ParticleEmitter* add(const std::string& file, Vec2 at = {320, 568}) {
    ParticleEmitter* e = ParticleEmitter::create(file);
    e->setPosition(at);
    scene->addChild(e);
    return e;
  }

  std::vector<RecordingDevice::Batch> drawScene() {
    RecordingDevice device;
    {
      // The context lives in a block of its own, so that anything it hands to the device when it
      // is destroyed is in the batches before they are returned.
      DrawContext context(device, {640, 1136});
      scene->visit(context, Affine::identity(), 255);
    }
    return device.batches;
  }

  // Centre of the i-th drawn quad, in world coordinates (origin bottom left).
  static Vec2 quadCentre(const RecordingDevice::Batch& batch, std::size_t i) {
    // Corners 0 and 2 lie opposite each other, so their mean is the centre even when the quad is
    // turned. Vertices have y pointing down from the top: a mean y of 936 becomes 1136 - 936 = 200
    // from the bottom.
    const Vertex& a = batch.vertices[i * 4];
    const Vertex& c = batch.vertices[i * 4 + 2];
    return {(a.x + c.x) / 2, 1136 - (a.y + c.y) / 2};
  }

  Scene* scene = nullptr;
};

// --- timing and counts ---------------------------------------------------------------------

struct CountCase {
  const char* file;
  int frames;
  std::size_t particles;
  bool emitting;
  // Stricter than not emitting: the last particle must be gone too. After 30 frames burst.plist
  // has stopped emitting but still shows 30 particles, so it isn't finished; after 89 it is.
  bool finished;
};

// gtest finds this overload by the argument's type and uses it in failure messages. The test names
// carry just an index, so this is where a failing case gets its file and frame count.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.file << " after " << c.frames << " frames"; }

// WithParamInterface is added beside the fixture, since ParticleTest already brings gtest's Test
// base and TestWithParam would bring a second one.
class ParticleCounts : public ParticleTest, public ::testing::WithParamInterface<CountCase> {};

// The frame of birth counts as the first frame lived. In burst.plist the particle born on frame 1
// is therefore gone after frame 60, and the thirtieth, born on frame 30, after frame 89. For the
// same reason endless.plist settles at 29 and not 30: on frame 30 one is born and the one from
// frame 1 goes.
TEST_P(ParticleCounts, EmissionRateTimesTimeAndLifetimeInWholeFrames) {
  const CountCase& c = GetParam();
  ParticleEmitter* e = add(c.file);
  step(c.frames);
  EXPECT_EQ(e->particleCount(), c.particles);
  EXPECT_EQ(e->isEmitting(), c.emitting);
  EXPECT_EQ(e->isFinished(), c.finished);
}

// burst: 60 a second for 0.5 s, each living 1 s (60 frames). endless: 60 a second, 0.5 s each.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ParticleCounts,
    ::testing::Values(CountCase{"burst.plist", 0, 0, true, false}, CountCase{"burst.plist", 1, 1, true, false},
                      CountCase{"burst.plist", 29, 29, true, false},
                      CountCase{"burst.plist", 30, 30, false, false},  // 60/s x 0.5 s, then no more
                      CountCase{"burst.plist", 59, 30, false, false},
                      CountCase{"burst.plist", 60, 29, false, false},  // the first one lived 60 frames
                      CountCase{"burst.plist", 88, 1, false, false}, CountCase{"burst.plist", 89, 0, false, true},
                      CountCase{"endless.plist", 29, 29, true, false},
                      CountCase{"endless.plist", 30, 29, true, false},  // births and deaths balance
                      CountCase{"endless.plist", 600, 29, true, false},
                      CountCase{"radial.plist", 600, 19, true, false}),
    [](const ::testing::TestParamInfo<CountCase>& param) { return "case" + std::to_string(param.index); });

TEST_F(ParticleTest, GravityParticlesMoveAtTheirSpeedAndRadialOnesCircleInwards) {
  ParticleEmitter* burst = add("burst.plist");
  ParticleEmitter* radial = add("radial.plist");
  step(31);
  // The burst's first particle has lived 31 frames at 60 px/s along +x.
  float farthest = 0;
  // The emitter stands at x = 320 and yet 31 is expected, so these positions are measured from the
  // emitter. The oldest particle is the farthest, at one pixel a frame.
  for (std::size_t i = 0; i < burst->particleCount(); ++i) farthest = std::max(farthest, burst->particle(i).position.x);
  EXPECT_NEAR(farthest, 31.0f, 0.01f);
  // Radial: 100 px out at birth, in to 0 over 2 s, turning 90 degrees a second; at 10 a
  // second the first one is born on frame 6.
  const auto first = radial->particle(0);
  // Born on frame 6 and stepped through frame 31, the particle has moved for 26 frames, about
  // 0.433 s. That leaves a radius of about 78.3 px and a turn of 39 degrees, so it should be near
  // (-60.9, -49.3).
  const float t = 26.0f / 60.0f;
  const float r = 100.0f * (1 - t / 2);
  const float turn = 90.0f * t * std::numbers::pi_v<float> / 180;
  EXPECT_NEAR(first.position.x, -std::cos(turn) * r, 0.05f);
  EXPECT_NEAR(first.position.y, -std::sin(turn) * r, 0.05f);
}

TEST_F(ParticleTest, FinishedEmitterCanTakeItselfAway) {
  ParticleEmitter* e = add("burst.plist");
  e->setAutoRemoveOnFinish(true);
  // Keeps the emitter alive once the scene lets go, so that asking for its parent below doesn't
  // touch a freed object.
  Ptr<ParticleEmitter> watch(e);
  step(88);
  EXPECT_EQ(e->parent(), scene);
  step(1);
  EXPECT_EQ(e->parent(), nullptr);
  // `watch` still holds the emitter here, so a count of zero shows that leaving the scene ends its
  // frame updates, without waiting for its destruction.
  EXPECT_EQ(stage->frameUpdaterCount(), 0u);
}

// A hidden emitter (or one under a hidden parent) does no work: no particles to simulate or
// draw. Its emission clock still runs, so a burst hidden all along ends on time, and when it
// is shown again it starts afresh where it stands, with no catch-up burst.
TEST_F(ParticleTest, AHiddenEmitterHoldsNoParticlesAndStartsAfreshWhenShown) {
  ParticleEmitter* e = add("endless.plist");
  step(10);
  ASSERT_EQ(e->particleCount(), 10u);
  e->setVisible(false);
  step();
  EXPECT_EQ(e->particleCount(), 0u);
  step(100);
  EXPECT_EQ(e->particleCount(), 0u);
  EXPECT_TRUE(drawScene().empty());
  e->setVisible(true);
  step();
  // The steady count would be 29. One particle means that the pool was empty when the emitter was
  // shown and that this single frame brought the first birth.
  EXPECT_EQ(e->particleCount(), 1u);
}

// The emitter's own visible flag is never touched, so it has to take its ancestors into account.
// The 20 hidden frames leave nothing behind, and 5 shown frames give 5 births.
TEST_F(ParticleTest, AnEmitterUnderAHiddenParentIsHiddenToo) {
  Node* holder = Node::create();
  scene->addChild(holder);
  ParticleEmitter* e = ParticleEmitter::create("endless.plist");
  holder->addChild(e);
  holder->setVisible(false);
  step(20);
  EXPECT_EQ(e->particleCount(), 0u);
  holder->setVisible(true);
  step(5);
  EXPECT_EQ(e->particleCount(), 5u);
}

// With no particles held there are none to outlive the emission. The burst ends on frame 30, its
// 0.5 s, and not on frame 89 as when it is shown.
TEST_F(ParticleTest, ABurstHiddenAllAlongEndsWithItsEmissionTime) {
  ParticleEmitter* e = add("burst.plist");
  e->setVisible(false);
  e->setAutoRemoveOnFinish(true);
  Ptr<ParticleEmitter> watch(e);
  step(29);
  EXPECT_TRUE(e->isEmitting());
  step(1);
  EXPECT_TRUE(e->isFinished());
  EXPECT_EQ(e->parent(), nullptr);
}

// Off the scene the emitter is frozen, which differs from being hidden: its 10 particles are kept
// and neither age nor grow in number. `keep` holds the emitter after its parent drops it.
TEST_F(ParticleTest, EmitterOffTheSceneDoesNotAdvance) {
  ParticleEmitter* e = add("endless.plist");
  Ptr<ParticleEmitter> keep(e);
  step(10);
  e->removeFromParent();
  step(10);
  EXPECT_EQ(e->particleCount(), 10u);
}

// --- determinism ---------------------------------------------------------------------------

TEST_F(ParticleTest, SameSeedSameParticlesOtherSeedOthers) {
  // The seed is set before the first step, so that every birth draws on it. Forty-five frames
  // outlast the 30 a particle lives, so replacements for expired particles are compared as well.
  // The values are copied out before the emitter is removed, as nothing holds it afterwards.
  auto run = [&](uint64_t seed) {
    ParticleEmitter* e = add("endless.plist");
    e->setSeed(seed);
    step(45);
    std::vector<float> out;
    for (std::size_t i = 0; i < e->particleCount(); ++i) {
      const auto p = e->particle(i);
      out.insert(out.end(), {p.position.x, p.position.y, p.size, p.rotation, static_cast<float>(p.color.g)});
    }
    e->removeFromParent();
    return out;
  };
  const auto a = run(7);
  EXPECT_EQ(a, run(7));
  EXPECT_NE(a, run(8));
  ASSERT_FALSE(a.empty());
}

TEST_F(ParticleTest, DefaultSeedsRepeatFromRunToRun) {
  // Setting the default seed again restarts what the emitters draw from. Two emitters made one
  // after the other must differ from each other, yet the same pair must come out each time the
  // seed is set back.
  auto firstX = [&] {
    ParticleEmitter::setDefaultSeed(42);
    ParticleEmitter* one = add("endless.plist");
    ParticleEmitter* two = add("endless.plist");
    step(3);
    const float x1 = one->particle(0).position.x, x2 = two->particle(0).position.x;
    one->removeFromParent();
    two->removeFromParent();
    return std::make_pair(x1, x2);
  };
  const auto first = firstX();
  EXPECT_EQ(first, firstX());
  EXPECT_NE(first.first, first.second) << "two bursts of one file do not look identical";
}

// --- position types and drawing ------------------------------------------------------------

TEST_F(ParticleTest, PositionTypeDecidesWhetherParticlesFollowTheEmitter) {
  struct Case {
    ParticleDescription::PositionType type;
    Vec2 expected;  // where the first particle is drawn after the move
  };
  // The first particle flies +x at 60 px/s: 0.5 s gives 30 px. Then the emitter moves up 100
  // px and turns 90 degrees clockwise.
  const Case cases[] = {
      {ParticleDescription::PositionType::Free, {130, 100}},
      {ParticleDescription::PositionType::Relative, {130, 200}},
      {ParticleDescription::PositionType::Grouped, {100, 170}},
  };
  for (const Case& c : cases) {
    ParticleReadResult read = readParticleDescription(fixture("burst.plist"));
    read.description.positionType = c.type;
    ParticleEmitter* e = ParticleEmitter::createWithDefinition(
        make<ParticleDefinition>("burst.plist", read.description, Ptr<Texture>()));
    e->setPosition(100, 100);
    scene->addChild(e);
    step(30);
    e->setPosition(100, 200);
    e->setRotation(90);
    const auto batches = drawScene();
    ASSERT_EQ(batches.size(), 1u);
    const Vec2 at = quadCentre(batches[0], 0);
    EXPECT_NEAR(at.x, c.expected.x, 0.01f) << static_cast<int>(c.type);
    EXPECT_NEAR(at.y, c.expected.y, 0.01f) << static_cast<int>(c.type);
    e->removeFromParent();
  }
}

TEST_F(ParticleTest, EachEmitterIsOneBatchWithItsBlendMode) {
  add("burst.plist");
  add("endless.plist");
  step(20);
  const auto batches = drawScene();
  ASSERT_EQ(batches.size(), 2u);
  // Both files give birth to one particle a frame, so 20 frames make 20 quads of two triangles
  // each. The batches come in the order in which the emitters were added.
  EXPECT_EQ(batches[0].triangles, 40u);
  EXPECT_EQ(batches[0].blend, BlendMode::Additive);
  EXPECT_EQ(batches[1].triangles, 40u);
  EXPECT_EQ(batches[1].blend, BlendMode::Alpha);
  EXPECT_NE(batches[0].texture, nullptr);
}

TEST_F(ParticleTest, ColourAndOpacityTintTheQuads) {
  ParticleEmitter* e = add("burst.plist");
  e->setOpacity(128);
  step(30);  // the first particle is half-way through its life: alpha 1 -> 0
  const auto batches = drawScene();
  ASSERT_EQ(batches.size(), 1u);
  Color oldest{};
  // Alpha falls with age, so the oldest particle has the lowest. An alpha of 0 in `oldest` counts
  // as nothing picked yet; otherwise a zeroed start would beat every vertex.
  for (const Vertex& v : batches[0].vertices) oldest = v.color.a < oldest.a || oldest.a == 0 ? v.color : oldest;
  EXPECT_EQ(oldest.r, 255);
  // About 65.9: 255 halved for the opacity of 128, halved again for the half of life that is left,
  // then raised by a thirtieth, which is one frame of that half. The tolerance takes in rounding
  // to whole colour steps.
  EXPECT_NEAR(oldest.a, 255 * 0.5 * 0.5 * (1 + 1.0 / 30), 2);
  e->setVisible(false);
  EXPECT_TRUE(drawScene().empty());
}

struct BlendCase {
  int source, destination;
  BlendMode mode;
  // False where the mode is merely the nearest one: 1/771 and 770/771 both draw as Alpha, but just
  // the second is an exact match.
  bool exact;
};

TEST(ParticleBlend, FactorsMapToTheNearestDrawingMode) {
  const BlendCase cases[] = {
      // clang-format off
      {770, 771, BlendMode::Alpha, true},     {770, 1, BlendMode::Additive, true},
      {1, 771, BlendMode::Alpha, false},      {774, 771, BlendMode::Multiply, true},
      {774, 0, BlendMode::Modulate, true},    {0, 768, BlendMode::Modulate, true},
      {1, 0, BlendMode::None, true},          {1, 1, BlendMode::Additive, false},
      {772, 773, BlendMode::Alpha, false},
      // clang-format on
  };
  for (const BlendCase& c : cases) {
    // Starts as the opposite of what is expected, so a function that forgot to set the flag would
    // fail.
    bool exact = !c.exact;
    EXPECT_EQ(blendModeForFactors(c.source, c.destination, exact), c.mode) << c.source << "/" << c.destination;
    EXPECT_EQ(exact, c.exact) << c.source << "/" << c.destination;
  }
}

TEST_F(ParticleTest, InexactBlendIsReportedOnce) {
  LogCapture log;
  add("endless.plist");  // 1/771
  // Purging between the two emitters makes sure that the single report doesn't depend on textures
  // still being cached.
  stage->purgeTextureCache();
  add("endless.plist");
  EXPECT_EQ(log.count("1/771"), 1u);
}

// --- the file format -----------------------------------------------------------------------

TEST(ParticleReader, NumbersMayBeRealOrIntegerAndMirroredFilesAreUndone) {
  const ParticleReadResult read = readParticleDescription(R"(<plist><dict>
      <key>maxParticles</key><integer>12</integer>
      <key>particleLifespan</key><string>not a number</string>
      <key>angle</key><real>30</real>
      <key>gravityy</key><integer>50</integer>
      <key>tangentialAcceleration</key><real>7</real>
      <key>yCoordFlipped</key><integer>-1</integer>
      <key>unknownKey</key><real>1</real>
    </dict></plist>)");
  ASSERT_TRUE(read.usable);
  const ParticleDescription& d = read.description;
  EXPECT_EQ(d.maxParticles, 12);
  // Text where a number belongs is reported and not used, and the lifespan ends at its lower
  // bound. The unknown key, by contrast, is passed over without a problem being noted.
  EXPECT_FLOAT_EQ(d.lifespan, ParticleDescription::kMinLifespan);
  // The flipped flag of -1 turns the signs of what depends on the direction of y: the angle 30
  // becomes -30, the vertical gravity 50 becomes -50 and the tangential acceleration 7 becomes -7.
  EXPECT_FLOAT_EQ(d.angle, -30);
  EXPECT_FLOAT_EQ(d.gravity.y, -50);
  EXPECT_FLOAT_EQ(d.tangentialAccel, -7);
  EXPECT_FLOAT_EQ(d.duration, -1) << "absent duration means forever";
  EXPECT_EQ(d.blendSource, 770);
  EXPECT_EQ(d.blendDestination, 771);
  EXPECT_EQ(read.problems.size(), 1u) << "the string lifespan";
}

TEST(ParticleReader, EmbeddedTexturesDecodeWhateverTheirPacking) {
  for (const char* file : {"embedded-gzip-tiff.plist", "embedded-zlib-tiff.plist", "embedded-raw-tiff.plist"}) {
    const ParticleReadResult read = readParticleDescription(fixture(file));
    ASSERT_TRUE(read.description.embeddedImage) << file << ": " << (read.problems.empty() ? "" : read.problems[0]);
    const Image& image = *read.description.embeddedImage;
    ASSERT_EQ(image.width, 2) << file;
    ASSERT_EQ(image.height, 2) << file;
    EXPECT_EQ(image.at(0, 0), (Color{255, 0, 0, 255})) << file;
    EXPECT_EQ(image.at(1, 0), (Color{0, 255, 0, 255})) << file;
    EXPECT_EQ(image.at(0, 1), (Color{0, 0, 255, 255})) << file;
    // The half-transparent white pixel shows that colours come out unmultiplied: with alpha
    // multiplied in, it would read about 128 in all four channels.
    EXPECT_EQ(image.at(1, 1), (Color{255, 255, 255, 128})) << file;
  }
}

TEST_F(ParticleTest, EmbeddedTextureBeatsTheFileName) {
  ParticleEmitter* e = add("embedded-gzip-tiff.plist");
  ASSERT_NE(e->definition().texture(), nullptr);
  // The test above shows this file's embedded picture to be 2 x 2, so the width tells which source
  // the texture came from.
  EXPECT_EQ(e->definition().texture()->width(), 2);
  EXPECT_FALSE(e->definition().texture()->isStandIn());
}

// Gathers bytes in `bits` and emits a character for every 6 bits; older bits stay above and are
// masked off. Left-over bits are moved up to fill a last character, and '=' pads to a multiple of
// four. The single byte 'M', 01001101, gives 010011 for T, then 01 widened to 010000 for Q:
// "TQ==".
std::string base64(const std::string& bytes) {
  static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  uint32_t bits = 0;
  int count = 0;
  for (char ch : bytes) {
    // Through unsigned char, because where char is signed a byte of 0x80 or more would be widened
    // with ones and overwrite the bits already gathered.
    bits = (bits << 8) | static_cast<unsigned char>(ch);
    count += 8;
    while (count >= 6) {
      count -= 6;
      out += alphabet[(bits >> count) & 63];
    }
  }
  if (count > 0) out += alphabet[(bits << (6 - count)) & 63];
  while (out.size() % 4) out += '=';
  return out;
}

TEST_F(ParticleTest, EmbeddedPngDecodes) {
  writePng(assets.path() / "tiny.png", 3, 5, {10, 20, 30, 255});
  std::ifstream in(assets.path() / "tiny.png", std::ios::binary);
  std::ostringstream png;
  png << in.rdbuf();
  std::string problem;
  const auto image = decodeEmbeddedImage(base64(png.str()), problem);
  ASSERT_TRUE(image) << problem;
  // The sides are unequal and the pixel read is the last one, (2, 4), so swapped rows and columns
  // would be caught.
  EXPECT_EQ(image->width, 3);
  EXPECT_EQ(image->at(2, 4), (Color{10, 20, 30, 255}));
}

// --- hostile files -------------------------------------------------------------------------

std::string plist(const std::string& entries) { return "<plist><dict>" + entries + "</dict></plist>"; }
// The value goes in as it is, with no escaping, which lets the cases below pass their own tags and
// entities.
std::string key(const std::string& k, const std::string& value) { return "<key>" + k + "</key>" + value; }
std::string real(const std::string& v) { return "<real>" + v + "</real>"; }
// A small valid core to which a case adds its trouble. A key given again later takes over: "huge
// count" repeats maxParticles and is expected to end at the limit, not at 50.
std::string basics() {
  return key("maxParticles", real("50")) + key("particleLifespan", real("1")) + key("startParticleSize", real("4")) +
         key("startColorAlpha", real("1"));
}

// A TIFF header that claims 60000 x 60000 pixels in a few dozen bytes.
std::string hugeTiff() {
  // The lengths are spelled out because the text holds zero bytes, at which a plain C string would
  // end.
  std::string t("MM\0\x2a\0\0\0\x08\0\x02", 10);
  // One directory entry: tag 0x0100 (width), type 4 (32-bit), one value, 0xea60 = 60000. The next
  // line does the same for the height, tag 0x0101, and four zero bytes say that no directory
  // follows.
  t += std::string("\x01\x00\0\x04\0\0\0\x01\0\0\xea\x60", 12);
  t += std::string("\x01\x01\0\x04\0\0\0\x01\0\0\xea\x60", 12);
  t += std::string(4, '\0');
  return t;
}
std::string hugePng() {
  // Stops right after the header's 13 data bytes: 8 of signature, 4 of length, 4 of type and 13
  // make 29. Each side claims 0x7fffffff = 2147483647 pixels.
  return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\x7f\xff\xff\xff\x7f\xff\xff\xff\x08\x06\0\0\0", 29);
}

struct HostileCase {
  const char* label;
  std::string content;      // written as the file, unless `sparseBytes`
  std::size_t sparseBytes;  // > 0: a file of this many zero bytes
  std::size_t capacity;     // pool the emitter ends up with
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.label; }

class HostileParticleFile : public ParticleTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileParticleFile, GivesOneLogLineAndAHarmlessEmitter) {
  const HostileCase& c = GetParam();
  if (c.sparseBytes > 0) {
    writeBytes(assets.path() / "hostile.plist", "");
    // Growing an empty file sets its size without writing any content, so the 100 MB case stays
    // quick.
    std::filesystem::resize_file(assets.path() / "hostile.plist", c.sparseBytes);
  } else {
    writeBytes(assets.path() / "hostile.plist", c.content);
  }
  // Capturing starts before the emitter is made, so that whatever loading the file reports is
  // counted with anything the steps and the drawing add.
  LogCapture log;
  ParticleEmitter* e = add("hostile.plist");
  // Two seconds, twice the lifespan set by basics(), so particles of those files are born, die and
  // are replaced before the drawing is checked.
  step(120);
  const auto batches = drawScene();
  // One line for the file, not one for each bad value: "unknown blend and types" has three odd
  // entries and must still log once.
  EXPECT_EQ(log.lines().size(), 1u) << (log.lines().empty() ? "" : log.lines()[0]);
  EXPECT_EQ(e->capacity(), c.capacity);
  for (const auto& batch : batches) {
    for (const Vertex& v : batch.vertices) {
      // A NaN or an infinity from the file would spread through speed and position into every
      // later frame, so the check is made on the vertices, where it would end up.
      ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.u)) << c.label;
    }
  }
  if (c.capacity == 0) {
    EXPECT_TRUE(e->isFinished()) << "so that owners remove it";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileParticleFile,
    ::testing::Values(
        HostileCase{"empty", "", 0, 0}, HostileCase{"binary", std::string("\0\x01\xff\xfe garbage", 13), 0, 0},
        HostileCase{"truncated", "<plist><dict><key>maxParticles</key><real>5", 0, 0},
        // clang-format off
        HostileCase{"not a plist", "<html><body/></html>", 0, 0},
        HostileCase{"100 MB file", "", 100u * 1024 * 1024, 0},
        // clang-format on
        HostileCase{"huge count", plist(basics() + key("maxParticles", real("1e12"))), 0,
                    ParticleDescription::kMaxParticlesLimit},
        HostileCase{"negative count", plist(key("maxParticles", real("-5")) + key("particleLifespan", real("1"))), 0,
                    1},
        HostileCase{"NaN and infinity",
                    plist(basics() + key("speed", real("nan")) + key("gravityy", real("-inf")) +
                          key("startParticleSize", real("NaN"))),
                    0, 50},
        HostileCase{"enormous values",
                    plist(basics() + key("speed", real("1e300")) + key("gravityx", real("1e38")) +
                          key("startParticleSize", real("1e9")) + key("radialAcceleration", real("-1e30"))),
                    0, 50},
        HostileCase{"negative lifespan and sizes",
                    plist(key("maxParticles", real("50")) + key("particleLifespan", real("-3")) +
                          key("startParticleSize", real("-10")) + key("particleLifespanVariance", real("-1e9"))),
                    0, 50},
        // clang-format off
        HostileCase{"texture outside the assets", plist(basics() + key("textureFileName", "<string>../../etc/passwd</string>")),
                    0, 50},
        HostileCase{"absolute texture", plist(basics() + key("textureFileName", "<string>/etc/passwd</string>")), 0, 50},
        HostileCase{"broken gzip", plist(basics() + key("textureImageData", "<string>H4sIAAAAAAAAA+3BAQ0AAAjDoP9</string>")),
                    0, 50},
        HostileCase{"oversized embedded text",
                    plist(basics() + key("textureImageData", "<string>" + std::string(9u * 1024 * 1024, 'A') + "</string>")),
                    0, 50},
        HostileCase{"TIFF claiming a huge image", plist(basics() + key("textureImageData", "<string>" + base64(hugeTiff()) + "</string>")),
                    0, 50},
        HostileCase{"PNG claiming a huge image", plist(basics() + key("textureImageData", "<string>" + base64(hugePng()) + "</string>")),
                    0, 50},
        HostileCase{"not an image", plist(basics() + key("textureImageData", "<string>aGVsbG8gd29ybGQ=</string>")), 0, 50},
        // clang-format on
        // Found by the fuzzer: JPEG magic followed by "<svg" once reached a leaking decoder.
        HostileCase{
            "JPEG magic over SVG text",
            plist(basics() + key("textureImageData",
                                 "<string>/9j////////////////KymxxAQ4BPHN2Z3N0cvZHAHJlYWxnAGxref8+CiAg</string>")),
            0, 50},
        HostileCase{"unknown blend and types",
                    plist(basics() + key("blendFuncSource", real("12345")) + key("emitterType", real("7")) +
                          key("positionType", real("-2"))),
                    0, 50},
        HostileCase{"entity declarations",
                    "<!DOCTYPE plist [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>" +
                        plist(basics() + key("configName", "<string>&b;&b;&b;</string>") + key("speed", real("&b;"))),
                    0, 50}),
    [](const ::testing::TestParamInfo<HostileCase>& param) { return "case" + std::to_string(param.index); });

TEST_F(ParticleTest, GzipBombIsStoppedAtTheLimit) {
  LogCapture log;
  ParticleEmitter* e = add("embedded-bomb.plist");
  EXPECT_EQ(log.count("embedded texture"), 1u);
  EXPECT_EQ(e->capacity(), 60u) << "the emitter itself is fine; it just has no texture";
}

TEST_F(ParticleTest, MissingFileShowsNothingAndIsReportedOnce) {
  LogCapture log;
  ParticleEmitter* a = add("nowhere.plist");
  ParticleEmitter* b = add("nowhere.plist");
  // This path leads out of the asset folder. The emitter must come out as for a missing file,
  // finished and drawing nothing, with a line of its own, while the two for nowhere.plist share
  // one.
  ParticleEmitter* c = add("../outside.plist");
  step(10);
  EXPECT_TRUE(a->isFinished());
  EXPECT_TRUE(b->isFinished());
  EXPECT_TRUE(c->isFinished());
  EXPECT_TRUE(drawScene().empty());
  EXPECT_EQ(log.count("nowhere.plist"), 1u);
  EXPECT_EQ(log.count("outside.plist"), 1u);
}

}  // namespace
