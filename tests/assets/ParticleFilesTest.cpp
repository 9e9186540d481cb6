// The generated particle files, checked as plain property lists (for third-party editors), as
// the engine reads them, and as the engine's emitter plays them at 60 frames per second.
// The table of names and uses is assets/manifest/particles.txt.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/particles/ParticleCache.h"
#include "engine/particles/ParticleDescription.h"
#include "engine/particles/ParticleEmitter.h"
#include "support/AssetManifest.h"
#include "support/GameFileNames.h"
#include "support/TestImages.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = MAKEOVER_ASSET_DIR;
const fs::path kSource = MAKEOVER_SOURCE_DIR;
constexpr double kFrame = 1.0 / 60.0;

struct ParticleRow {
  std::string name;
  std::string kind;  // burst or stream
  double removedAfter = 0.0;
  std::string heading;  // any, up or down
};

void PrintTo(const ParticleRow& row, std::ostream* os) { *os << row.name; }

std::vector<ParticleRow> ReadManifest() {
  return testing_support::ReadManifestRows<ParticleRow>(
      "particles.txt", [](std::istringstream& fields, const std::string&, ParticleRow& row) {
        return static_cast<bool>(fields >> row.name >> row.kind >> row.removedAfter >> row.heading);
      });
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every key of the emitter format, by the element its value must be.
const std::map<std::string, std::string>& FormatKeys() {
  static const std::map<std::string, std::string> keys = [] {
    std::map<std::string, std::string> k;
    for (const char* s : {"configName", "textureFileName", "textureImageData"}) k[s] = "string";
    // clang-format off
    for (const char* n :
         {"emitterType", "maxParticles", "duration", "particleLifespan", "particleLifespanVariance",
          "sourcePositionx", "sourcePositiony", "sourcePositionVariancex", "sourcePositionVariancey",
          "angle", "angleVariance", "speed", "speedVariance", "gravityx", "gravityy",
          "radialAcceleration", "radialAccelVariance", "tangentialAcceleration", "tangentialAccelVariance",
          "maxRadius", "maxRadiusVariance", "minRadius", "minRadiusVariance", "rotatePerSecond",
          "rotatePerSecondVariance", "startParticleSize", "startParticleSizeVariance", "finishParticleSize",
          "finishParticleSizeVariance", "rotationStart", "rotationStartVariance", "rotationEnd",
          "rotationEndVariance", "startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha",
          "startColorVarianceRed", "startColorVarianceGreen", "startColorVarianceBlue",
          "startColorVarianceAlpha", "finishColorRed", "finishColorGreen", "finishColorBlue",
          "finishColorAlpha", "finishColorVarianceRed", "finishColorVarianceGreen", "finishColorVarianceBlue",
          "finishColorVarianceAlpha", "blendFuncSource", "blendFuncDestination", "yCoordFlipped",
          "positionType"}) {
      // clang-format on
      k[n] = "number";
    }
    return k;
  }();
  return keys;
}

class ParticleFile : public ::testing::TestWithParam<ParticleRow> {
 protected:
  static void SetUpTestSuite() {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError();
    ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0) << IMG_GetError();
  }
  static void TearDownTestSuite() {
    engine::OrphanPool::drain();
    IMG_Quit();
    SDL_Quit();
  }

  fs::path Path() const { return kAssets / GetParam().name; }
};

std::string RowName(const ::testing::TestParamInfo<ParticleRow>& info) {
  std::string n = info.param.name;
  for (char& c : n) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return n;
}

// Editors and other readers expect a plain property list: one dict of alternating keys and
// values, each key once, every key of the format present with a value of the right type.
TEST_P(ParticleFile, IsACompletePropertyList) {
  ASSERT_TRUE(fs::exists(Path())) << Path();
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_file(Path().string().c_str());
  ASSERT_TRUE(parsed) << parsed.description();
  const pugi::xml_node dict = doc.child("plist").child("dict");
  ASSERT_TRUE(dict) << "no <plist><dict>";

  std::map<std::string, std::string> found;  // key -> value element
  for (pugi::xml_node key = dict.first_child(); key; key = key.next_sibling().next_sibling()) {
    ASSERT_STREQ(key.name(), "key") << "values and keys out of step";
    const pugi::xml_node value = key.next_sibling();
    ASSERT_TRUE(value) << key.text().get() << " has no value";
    EXPECT_TRUE(found.emplace(key.text().get(), value.name()).second) << key.text().get() << " twice";
  }
  for (const auto& [key, type] : FormatKeys()) {
    const auto it = found.find(key);
    if (it == found.end()) {
      ADD_FAILURE() << "missing " << key;
    } else if (type == "string") {
      EXPECT_EQ(it->second, "string") << key;
    } else {
      EXPECT_TRUE(it->second == "real" || it->second == "integer") << key << " is <" << it->second << ">";
    }
  }
}

// The engine reads the file exactly as written (nothing clamped or ignored), decodes the
// embedded texture, can draw the blend pair as asked, and finds the named texture too.
TEST_P(ParticleFile, EngineReadsItAsWritten) {
  const engine::ParticleReadResult read = engine::readParticleDescription(ReadText(Path()));
  ASSERT_TRUE(read.usable) << GetParam().name;
  for (const std::string& problem : read.problems) ADD_FAILURE() << problem;
  const engine::ParticleDescription& d = read.description;
  ASSERT_TRUE(d.embeddedImage.has_value()) << "no embedded texture";
  EXPECT_GE(d.embeddedImage->width, 8);
  EXPECT_LE(d.embeddedImage->width, 256);
  EXPECT_EQ(d.embeddedImage->width, d.embeddedImage->height);
  // A 2 px clear margin: scaled up, the quad's edge must not cut through the shape.
  const engine::Image& image = *d.embeddedImage;
  int marginAlpha = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (x < 2 || y < 2 || x >= image.width - 2 || y >= image.height - 2) {
        marginAlpha = std::max(marginAlpha, static_cast<int>(image.at(x, y).a));
      }
    }
  }
  EXPECT_EQ(marginAlpha, 0) << "the texture touches its edge";
  bool exact = false;
  engine::blendModeForFactors(d.blendSource, d.blendDestination, exact);
  EXPECT_TRUE(exact) << d.blendSource << "/" << d.blendDestination;
  EXPECT_FALSE(d.yFlipped) << "data must be y-up, like the design screen";

  ASSERT_FALSE(d.textureFileName.empty());
  SDL_Surface* file = IMG_Load((Path().parent_path() / d.textureFileName).string().c_str());
  ASSERT_NE(file, nullptr) << d.textureFileName << ": " << IMG_GetError();
  EXPECT_EQ(file->w, d.embeddedImage->width);
  EXPECT_EQ(file->h, d.embeddedImage->height);
  EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(file->format->format)) << d.textureFileName << " has no alpha";
  SDL_FreeSurface(file);
}

struct Playback {
  std::size_t mostAlive = 0;
  double finishedAt = -1.0;         // negative: still running at the end
  double meanX = 0.0, meanY = 0.0;  // of the particles alive at the end
  std::size_t aliveAtEnd = 0;
};

// Plays the file's emitter for `seconds` at 60 frames per second, as the game would.
Playback Play(const fs::path& path, double seconds) {
  const engine::ParticleReadResult read = engine::readParticleDescription(ReadText(path));
  engine::Ptr<engine::ParticleDefinition> definition(engine::make<engine::ParticleDefinition>(
      path.filename().string(), read.description, engine::Ptr<engine::Texture>()));
  engine::Ptr<engine::ParticleEmitter> emitter(engine::ParticleEmitter::createWithDefinition(definition.get()));
  emitter->setSeed(7);
  Playback out;
  const int frames = static_cast<int>(std::lround(seconds / kFrame));
  for (int f = 1; f <= frames; ++f) {
    emitter->update(kFrame);
    out.mostAlive = std::max(out.mostAlive, emitter->particleCount());
    if (out.finishedAt < 0 && emitter->isFinished()) out.finishedAt = f * kFrame;
  }
  out.aliveAtEnd = emitter->particleCount();
  for (std::size_t i = 0; i < out.aliveAtEnd; ++i) {
    out.meanX += static_cast<double>(emitter->particle(i).position.x);
    out.meanY += static_cast<double>(emitter->particle(i).position.y);
  }
  if (out.aliveAtEnd > 0) {
    out.meanX /= static_cast<double>(out.aliveAtEnd);
    out.meanY /= static_cast<double>(out.aliveAtEnd);
  }
  return out;
}

// A burst the game removes after a fixed delay must be over by then (else its sparkles
// vanish mid-flight) and must show a real handful of sparkles; a tool's stream keeps
// running, stays well inside its pool and goes the way the tool points.
TEST_P(ParticleFile, PlaysAsTheGameUsesIt) {
  const ParticleRow& row = GetParam();
  if (row.kind == "burst") {
    const Playback p = Play(Path(), row.removedAfter);
    EXPECT_GE(p.mostAlive, 20u) << "too thin a burst";
    EXPECT_GT(p.finishedAt, 0.0) << "still alive when the game removes it at " << row.removedAfter << " s";
  } else {
    ASSERT_EQ(row.kind, "stream");
    const Playback p = Play(Path(), 3.0);
    EXPECT_LT(p.finishedAt, 0.0) << "a tool's stream stopped by itself";
    EXPECT_GE(p.aliveAtEnd, 10u);
    if (row.heading == "up") {
      EXPECT_GT(p.meanY, 20.0) << "steam should rise";
    } else if (row.heading == "down") {
      EXPECT_LT(p.meanY, -20.0) << "water should fall";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Manifest, ParticleFile, ::testing::ValuesIn(ReadManifest()), RowName);

TEST(ParticleFiles, EveryParticleFileTheGameNamesIsInTheManifest) {
  std::set<std::string> known;
  for (const ParticleRow& row : ReadManifest()) known.insert(row.name);
  ASSERT_FALSE(known.empty()) << "cannot read assets/manifest/particles.txt";
  if (!fs::exists(kSource / "game")) GTEST_SKIP() << "no game sources";
  for (const auto& [file, names] : testing_support::assetNamesInGameSources(kSource / "game", {".plist"})) {
    for (const std::string& name : names) {
      EXPECT_EQ(known.count(name), 1u) << file << " names " << name << ", which no recipe makes";
    }
  }
}

// Same recipes, same bytes, textures included.
TEST(ParticleFiles, GeneratorIsDeterministic) {
  testing_support::TempDir out;
  const std::string cmd = "cd '" + (kSource / "assets").string() +
                          "' && /usr/bin/python3 tools/build_particles.py --out '" + out.str() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::size_t compared = 0;
  for (const auto& entry : fs::directory_iterator(out.path())) {
    const std::string again = ReadText(entry.path());
    EXPECT_TRUE(ReadText(kAssets / entry.path().filename()) == again)
        << entry.path().filename() << " differs between two builds";
    ++compared;
  }
  EXPECT_GE(compared, 4u);
}

}  // namespace
