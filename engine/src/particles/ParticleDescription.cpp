/*
 * Parses a property-list particle file into a ParticleDescription and maps blend factor pairs to
 * the engine's blend modes. readDict flattens the XML dictionary into a map, and Keys hands out
 * its values with defaults, range limits and complaints, which land in the result's problem list.
 * Bad values are replaced and reading goes on; oversized text, broken XML or a missing dictionary
 * ends it before `usable` is set. Mirroring for flipped files comes after the values it changes
 * are read.
 */
#include "engine/particles/ParticleDescription.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include <pugixml.hpp>

#include "engine/particles/EmbeddedImage.h"

namespace engine {
namespace {

// No particle effect needs numbers beyond this; larger ones only overflow the simulation.
constexpr double kMaxMagnitude = 1e6;
constexpr double kMaxLifespan = 3600;
constexpr double kMaxSize = 4096;

struct Value {
  bool isNumber = false;
  double number = 0;
  std::string text;
};

// Typed access to the parsed values. It holds a reference to the caller's problem list, so that
// list must outlive it.
class Keys {
 public:
  Keys(std::unordered_map<std::string, Value> values, std::vector<std::string>& problems)
      : values_(std::move(values)), problems_(problems) {}

  // The number under `key` (absent: `fallback`), clamped to [lo, hi]. Non-finite numbers and
  // clamping are reported.
  double number(const char* key, double fallback, double lo = -kMaxMagnitude, double hi = kMaxMagnitude) {
    const auto it = values_.find(key);
    // The fallback is returned as given, without clamping, and a missing key is not reported.
    if (it == values_.end()) return fallback;
    if (!it->second.isNumber) {
      problems_.push_back(std::string(key) + " is not a number");
      return fallback;
    }
    const double v = it->second.number;
    if (!std::isfinite(v)) {
      problems_.push_back(std::string(key) + " is not finite");
      return fallback;
    }
    if (v < lo || v > hi) {
      problems_.push_back(std::string(key) + " clamped");
      return std::clamp(v, lo, hi);
    }
    return v;
  }
  float f(const char* key, double fallback = 0, double lo = -kMaxMagnitude, double hi = kMaxMagnitude) {
    return static_cast<float>(number(key, fallback, lo, hi));
  }
  std::string text(const char* key) {
    const auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second.text;
  }

 private:
  std::unordered_map<std::string, Value> values_;
  std::vector<std::string>& problems_;
};

bool knownFactor(int f) { return f == 0 || f == 1 || (f >= 768 && f <= 775); }

ColorF color(Keys& keys, const char* prefix, double lo) {
  const std::string p(prefix);
  // Prefix "startColor" with "Red" looks up "startColorRed". Colours pass 0 as `lo`, variances -1,
  // since a variance may be negative.
  auto channel = [&](const char* c) { return keys.f((p + c).c_str(), 0, lo, 1); };
  return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
}

// Pairs each key element with the sibling right after it: key `angle` followed by real `90` stores
// the text "90" and the number 90. A repeated key keeps its last value.
std::unordered_map<std::string, Value> readDict(const pugi::xml_node& dict) {
  std::unordered_map<std::string, Value> values;
  for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
    const pugi::xml_node v = key.next_sibling();
    if (!v) break;
    Value value;
    const std::string type = v.name();
    value.text = v.child_value();
    if (type == "real" || type == "integer") {
      char* end = nullptr;
      value.number = std::strtod(value.text.c_str(), &end);
      // strtod moves `end` only if it read something, so "abc" is no number while "12px" counts as
      // 12. It also accepts "inf" and "nan", which Keys::number turns away.
      value.isNumber = end != value.text.c_str();
    } else if (type == "true" || type == "false") {
      value.isNumber = true;
      value.number = type == "true" ? 1 : 0;
    }
    values[key.child_value()] = std::move(value);
  }
  return values;
}

}  // namespace

BlendMode blendModeForFactors(int source, int destination, bool& exact) {
  exact = true;
  // Textures are kept with straight alpha, so the premultiplied pair is plain alpha blending.
  if ((source == 770 || source == 1) && destination == 771) {
    // Both pairs draw alike, yet 1/771 is flagged inexact, so ParticleCache logs it.
    exact = source == 770;
    return BlendMode::Alpha;
  }
  if (source == 770 && destination == 1) return BlendMode::Additive;
  if (source == 774 && destination == 0) return BlendMode::Modulate;
  if (source == 0 && destination == 768) return BlendMode::Modulate;
  if (source == 774 && destination == 771) return BlendMode::Multiply;
  if (source == 1 && destination == 0) return BlendMode::None;
  exact = false;
  // Whatever adds onto the destination looks like light; everything else like paint.
  if (destination == 1) return BlendMode::Additive;
  // The destination test above goes first, so 774/1 is Additive; 774/769 ends here as Modulate and
  // 770/769 falls through to Alpha.
  if (source == 774 || destination == 768) return BlendMode::Modulate;
  return BlendMode::Alpha;
}

ParticleReadResult readParticleDescription(std::string_view text) {
  ParticleReadResult result;
  std::vector<std::string>& problems = result.problems;
  if (text.size() > kMaxParticleFileBytes) {
    problems.push_back("file is too large");
    return result;
  }
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) {
    problems.push_back(std::string("not readable XML (") + parsed.description() + ")");
    return result;
  }
  const pugi::xml_node dict = doc.child("plist").child("dict");
  if (!dict) {
    problems.push_back("no <plist><dict>");
    return result;
  }
  Keys keys(readDict(dict), problems);
  ParticleDescription& d = result.description;

  // The cast truncates, so 0.9 still selects Gravity.
  const int type = static_cast<int>(keys.number("emitterType", 0, 0, 1));
  d.mode = type == 1 ? ParticleDescription::Mode::Radius : ParticleDescription::Mode::Gravity;
  const int position = static_cast<int>(keys.number("positionType", 0, 0, 2));
  d.positionType = static_cast<ParticleDescription::PositionType>(position);
  d.maxParticles = static_cast<int>(keys.number("maxParticles", 0, 0, ParticleDescription::kMaxParticlesLimit));
  // A missing key arrives here as 0 and is raised to 1. Zero is what loadParticleDefinition sets
  // for an unusable file, so a usable one has room for at least one particle.
  if (d.maxParticles < 1) {
    problems.push_back("maxParticles below 1");
    d.maxParticles = 1;
  }
  d.duration = keys.f("duration", -1);
  // Any negative duration means endless emission; -0.5 becomes -1.
  if (d.duration < 0) d.duration = -1;
  d.lifespan = keys.f("particleLifespan", 0, 0, kMaxLifespan);
  // The emitter spaces births by lifespan divided by pool size, so this floor limits how quickly
  // the pool can refill.
  if (d.lifespan < ParticleDescription::kMinLifespan) d.lifespan = ParticleDescription::kMinLifespan;
  d.lifespanVariance = keys.f("particleLifespanVariance", 0, -kMaxLifespan, kMaxLifespan);
  d.sourceVariance = {keys.f("sourcePositionVariancex"), keys.f("sourcePositionVariancey")};
  d.angle = keys.f("angle");
  d.angleVariance = keys.f("angleVariance");
  d.speed = keys.f("speed");
  d.speedVariance = keys.f("speedVariance");
  d.gravity = {keys.f("gravityx"), keys.f("gravityy")};
  d.radialAccel = keys.f("radialAcceleration");
  d.radialAccelVariance = keys.f("radialAccelVariance");
  d.tangentialAccel = keys.f("tangentialAcceleration");
  d.tangentialAccelVariance = keys.f("tangentialAccelVariance");
  d.maxRadius = keys.f("maxRadius");
  d.maxRadiusVariance = keys.f("maxRadiusVariance");
  d.minRadius = keys.f("minRadius");
  d.minRadiusVariance = keys.f("minRadiusVariance");
  d.rotatePerSecond = keys.f("rotatePerSecond");
  d.rotatePerSecondVariance = keys.f("rotatePerSecondVariance");
  d.startSize = keys.f("startParticleSize", 0, 0, kMaxSize);
  d.startSizeVariance = keys.f("startParticleSizeVariance", 0, -kMaxSize, kMaxSize);
  // -1 is allowed as a marker: the emitter then keeps each particle at its start size. Values
  // below -1 are clamped to it.
  d.finishSize = keys.f("finishParticleSize", 0, -1, kMaxSize);
  d.finishSizeVariance = keys.f("finishParticleSizeVariance", 0, -kMaxSize, kMaxSize);
  d.rotationStart = keys.f("rotationStart");
  d.rotationStartVariance = keys.f("rotationStartVariance");
  d.rotationEnd = keys.f("rotationEnd");
  d.rotationEndVariance = keys.f("rotationEndVariance");
  d.startColor = color(keys, "startColor", 0);
  d.startColorVariance = color(keys, "startColorVariance", -1);
  d.finishColor = color(keys, "finishColor", 0);
  d.finishColorVariance = color(keys, "finishColorVariance", -1);

  d.blendSource = static_cast<int>(keys.number("blendFuncSource", 770, -1, 1e6));
  d.blendDestination = static_cast<int>(keys.number("blendFuncDestination", 771, -1, 1e6));
  // One unknown factor replaces both, so a valid half is never combined with a default.
  if (!knownFactor(d.blendSource) || !knownFactor(d.blendDestination)) {
    problems.push_back("unknown blend factors; using normal blending");
    d.blendSource = 770;
    d.blendDestination = 771;
  }

  // Exported for y-down screens: mirror the y-related values back to our y-up world.
  d.yFlipped = keys.number("yCoordFlipped", 1, -1, 1) < 0;
  if (d.yFlipped) {
    // A launch angle of 60 becomes -60. Tangential acceleration turns around in a mirror, whereas
    // radial acceleration runs along the particle's own offset and keeps its sign.
    d.angle = -d.angle;
    d.angleVariance = -d.angleVariance;
    d.gravity.y = -d.gravity.y;
    d.tangentialAccel = -d.tangentialAccel;
    d.tangentialAccelVariance = -d.tangentialAccelVariance;
  }

  d.textureFileName = keys.text("textureFileName");
  const std::string embedded = keys.text("textureImageData");
  if (!embedded.empty()) {
    std::string problem;
    d.embeddedImage = decodeEmbeddedImage(embedded, problem);
    // A broken image costs the picture, not the effect: the description stays usable and the
    // loader can still fall back to textureFileName.
    if (!d.embeddedImage) problems.push_back(problem);
  }
  result.usable = true;
  return result;
}

}  // namespace engine
