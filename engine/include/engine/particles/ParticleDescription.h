// ParticleDescription: what a ".plist" emitter file says, read leniently. Every number is read
// as a double whatever its element type; absent keys take neutral values; anything out of range
// is clamped. The reader never fails hard: a file it cannot use gives an empty description and
// the reasons, which the caller logs as one line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/RenderDevice.h"

namespace engine {

struct ColorF {
  float r = 0, g = 0, b = 0, a = 0;
};

struct ParticleDescription {
  enum class Mode { Gravity, Radius };
  enum class PositionType { Free, Relative, Grouped };

  // Pool size a file may ask for; beyond this it is clamped (and reported).
  static constexpr int kMaxParticlesLimit = 8192;
  static constexpr float kMinLifespan = 0.01f;

  Mode mode = Mode::Gravity;
  PositionType positionType = PositionType::Free;
  int maxParticles = 0;  // 0: nothing to emit (an unusable file)
  float duration = -1;   // negative: forever
  float lifespan = kMinLifespan, lifespanVariance = 0;
  Vec2 sourceVariance;
  float angle = 0, angleVariance = 0;
  // Gravity mode.
  float speed = 0, speedVariance = 0;
  Vec2 gravity;
  float radialAccel = 0, radialAccelVariance = 0;
  float tangentialAccel = 0, tangentialAccelVariance = 0;
  // Radius mode.
  float maxRadius = 0, maxRadiusVariance = 0;
  float minRadius = 0, minRadiusVariance = 0;
  float rotatePerSecond = 0, rotatePerSecondVariance = 0;
  // Look.
  float startSize = 0, startSizeVariance = 0;
  float finishSize = 0, finishSizeVariance = 0;  // finishSize -1: same as the start size
  float rotationStart = 0, rotationStartVariance = 0;
  float rotationEnd = 0, rotationEndVariance = 0;
  ColorF startColor, startColorVariance, finishColor, finishColorVariance;
  int blendSource = 770;
  int blendDestination = 771;
  bool yFlipped = false;  // the file was exported mirrored for y-down screens (already undone)
  std::string textureFileName;
  std::optional<Image> embeddedImage;  // decoded textureImageData, straight alpha
};

struct ParticleReadResult {
  ParticleDescription description;
  std::vector<std::string> problems;  // empty: the file was read as written
  bool usable = false;                // false: the description emits nothing
};

// Largest ".plist" file read at all; bigger ones are refused before reading.
inline constexpr std::size_t kMaxParticleFileBytes = 16u * 1024u * 1024u;

ParticleReadResult readParticleDescription(std::string_view text);

// The drawing mode for a pair of blend factors. `exact` tells whether the mode draws the pair
// as written; where no standard mode does, the nearest one is given.
BlendMode blendModeForFactors(int source, int destination, bool& exact);

}  // namespace engine
