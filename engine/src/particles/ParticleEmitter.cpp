/*
 * Simulates and draws a spray of particles described by a shared definition. adopt() sizes the
 * pool, the vertices and the indices once for the largest count, so running needs no further
 * allocation for them; the live particles are the first count_ entries of the pool. While the node
 * is in a running scene, each frame calls update(), which spawns what is due, ages and moves the
 * live particles and drops the dead. draw() then turns them into textured quads, packed at the
 * front of the vertex buffer. An emitter created from a file name alone stays empty-handed until
 * services are bound, and loads its definition then.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/particles/ParticleCache.h"
#include "engine/render/DrawContext.h"

namespace engine {
namespace {

// Sums of 1/60 s steps land on the frame a human would expect (as with actions).
constexpr double kTimeEpsilon = 1e-9;
// A remaining life this small is rounding left from subtracting float steps, so the particle
// counts as dead.
constexpr float kLifeEpsilon = 1e-5f;
// Farther than this from the origin a particle is off any screen, and the rasteriser's
// fixed-point coordinates would overflow.
constexpr float kCullDistance = 1e5f;

// Shared by all emitters: each constructor advances it, so emitters get different sequences, yet a
// run that creates them in the same order repeats exactly.
uint64_t gNextSeed = 0x5EED;

// SplitMix64: advances the state by a fixed odd step and returns a scrambled copy of it.
uint64_t splitmix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// The clamp keeps the value at or above 0, where adding a half and truncating rounds exactly.
uint8_t toByte(float v) {
  return static_cast<uint8_t>(clamp01(v) * 255.0f + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

}  // namespace

// No services are at hand yet, so the name is only remembered; onServicesBound() loads it.
ParticleEmitter* ParticleEmitter::create(const std::string& file) {
  ParticleEmitter* emitter = make<ParticleEmitter>(Ptr<ParticleDefinition>());
  emitter->pendingFile_ = file;
  emitter->definitionPending_ = true;
  return emitter;
}

ParticleEmitter* ParticleEmitter::create(Services& services, const std::string& file) {
  ParticleEmitter* emitter = make<ParticleEmitter>(services.particles().get(file));
  emitter->bindServices(services);
  return emitter;
}

ParticleEmitter* ParticleEmitter::createWithDefinition(ParticleDefinition* definition) {
  return make<ParticleEmitter>(Ptr<ParticleDefinition>(definition));
}

ParticleEmitter::ParticleEmitter(Ptr<ParticleDefinition> definition) {
  adopt(std::move(definition));
  rng_ = splitmix(gNextSeed);
}

void ParticleEmitter::adopt(Ptr<ParticleDefinition> definition) {
  definition_ = std::move(definition);
  // A null definition is replaced by an empty one without file or texture, so definition_ can be
  // used everywhere without a null check.
  if (!definition_) {
    definition_ = make<ParticleDefinition>(std::string(), ParticleDescription{}, Ptr<Texture>());
  }
  const auto capacity =
      static_cast<std::size_t>(std::clamp(description().maxParticles, 0, ParticleDescription::kMaxParticlesLimit));
  pool_.resize(capacity);
  vertices_.resize(capacity * 4);
  indices_.resize(capacity * 6);
  for (std::size_t q = 0; q < capacity; ++q) {
    const int base = static_cast<int>(q * 4);
    // Two triangles per quad, sharing the diagonal from corner 0 to corner 2: quad 2 gets 8, 9, 10
    // and 8, 10, 11. The indices depend on the quad's place alone, so they are written once and
    // draw() passes as many as it needs.
    const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    std::copy(quad, quad + 6, indices_.begin() + static_cast<std::ptrdiff_t>(q * 6));
  }
  // The old particles belonged to the previous definition, and the resized pool may no longer hold
  // them.
  count_ = 0;
  emitting_ = capacity > 0;
}

void ParticleEmitter::onServicesBound(Services& services) {
  deviceGeneration_ = services.deviceGeneration();
  if (!definitionPending_) return;
  definitionPending_ = false;
  // exchange() empties pendingFile_ while handing the name over; the flag cleared above keeps a
  // later binding from loading again.
  adopt(services.particles().get(std::exchange(pendingFile_, std::string())));
}

ParticleEmitter::~ParticleEmitter() {
  // Takes the emitter off the frame list even if it dies without onExit(), so no frame update
  // reaches a destroyed object.
  if (Services* services = this->services()) services->removeFrameUpdater(this);
}

void ParticleEmitter::setDefaultSeed(uint64_t seed) { gNextSeed = seed; }

void ParticleEmitter::setSeed(uint64_t seed) {
  uint64_t state = seed;
  // Scrambled once, so neighbouring seeds such as 1 and 2 start far apart. Works on a copy and
  // leaves the default seed alone.
  rng_ = splitmix(state);
}

// Uniform from -1 up to, but not including, 1, as the variances expect: bits of 0 give -1, and
// 2^23 gives 0.
float ParticleEmitter::random() {
  const uint64_t bits = splitmix(rng_) >> 40;  // 24 bits: exact in a float
  return static_cast<float>(bits) / static_cast<float>(1u << 23) - 1.0f;
}

void ParticleEmitter::resetSystem() {
  count_ = 0;
  emitAccumulator_ = 0;
  elapsed_ = 0;
  emitting_ = !pool_.empty();
}

void ParticleEmitter::onEnter() {
  Node::onEnter();
  if (Services* services = this->services()) services->addFrameUpdater(this);
}

void ParticleEmitter::onExit() {
  if (Services* services = this->services()) services->removeFrameUpdater(this);
  Node::onExit();
}

void ParticleEmitter::onFrame(double dt) {
  update(dt);
  // Last: taking itself out of the parent may be what frees this emitter.
  if (autoRemove_ && isFinished() && parent()) removeFromParent();
}

// Fills the next free pool slot, so the caller must make sure that count_ is below the pool's
// size. The order of the random() calls is part of the result: moving one changes the picture a
// given seed produces.
void ParticleEmitter::spawn(Vec2 worldOrigin) {
  const ParticleDescription& d = description();
  const float life = d.lifespan + d.lifespanVariance * random();
  // The rates below divide by life, so it must be positive. A lifespan of 1 with variance 2 and a
  // draw of -0.75 gives -0.5, and no particle.
  if (life <= 0) return;
  Particle& p = pool_[count_++];
  p.life = life;
  p.anchorX = worldOrigin.x;
  p.anchorY = worldOrigin.y;
  if (d.mode == ParticleDescription::Mode::Gravity) {
    // Positions are offsets from the emitter; the anchor keeps where it stood in the world, for
    // the free position type.
    p.x = d.sourceVariance.x * random();
    p.y = d.sourceVariance.y * random();
    const float theta = radians(d.angle + d.angleVariance * random());
    const float speed = d.speed + d.speedVariance * random();
    p.vx = speed * std::cos(theta);
    p.vy = speed * std::sin(theta);
    p.radialAccel = d.radialAccel + d.radialAccelVariance * random();
    p.tangentialAccel = d.tangentialAccel + d.tangentialAccelVariance * random();
    p.angle = p.angleSpeed = p.radius = p.radiusDelta = 0;
  } else {
    p.angle = radians(d.angle + d.angleVariance * random());
    p.angleSpeed = radians(d.rotatePerSecond + d.rotatePerSecondVariance * random());
    p.radius = d.maxRadius + d.maxRadiusVariance * random();
    const float endRadius = d.minRadius + d.minRadiusVariance * random();
    // The radius runs from the maximum to the minimum over the whole life: 100 to 20 in 2 seconds
    // is -40 per second.
    p.radiusDelta = (endRadius - p.radius) / life;
    p.x = -std::cos(p.angle) * p.radius;
    p.y = -std::sin(p.angle) * p.radius;
    p.vx = p.vy = p.radialAccel = p.tangentialAccel = 0;
  }
  p.size = std::max(0.0f, d.startSize + d.startSizeVariance * random());
  // A finish size of -1 means that the particle keeps its start size, so sizeDelta becomes 0.
  const float endSize = d.finishSize == -1 ? p.size : std::max(0.0f, d.finishSize + d.finishSizeVariance * random());
  p.sizeDelta = (endSize - p.size) / life;

  const ColorF& c0 = d.startColor;
  const ColorF& v0 = d.startColorVariance;
  const ColorF& c1 = d.finishColor;
  const ColorF& v1 = d.finishColorVariance;
  // Both ends of each channel are clamped before the rate is taken, so the fade runs between
  // colours that can be shown. Alpha from 1 to 0 over half a second changes by -2 per second.
  p.r = clamp01(c0.r + v0.r * random());
  p.g = clamp01(c0.g + v0.g * random());
  p.b = clamp01(c0.b + v0.b * random());
  p.a = clamp01(c0.a + v0.a * random());
  p.dr = (clamp01(c1.r + v1.r * random()) - p.r) / life;
  p.dg = (clamp01(c1.g + v1.g * random()) - p.g) / life;
  p.db = (clamp01(c1.b + v1.b * random()) - p.b) / life;
  p.da = (clamp01(c1.a + v1.a * random()) - p.a) / life;

  p.rotation = d.rotationStart + d.rotationStartVariance * random();
  const float endRotation = d.rotationEnd + d.rotationEndVariance * random();
  p.rotationDelta = (endRotation - p.rotation) / life;
}

// One hidden ancestor is enough to hide the emitter.
bool ParticleEmitter::shownInTree() const {
  for (const Node* n = this; n; n = n->parent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

void ParticleEmitter::advanceEmissionClock(double dt) {
  elapsed_ += dt;
  const auto duration = static_cast<double>(description().duration);
  // A negative duration emits without end. The epsilon makes a duration of 0.5 stop on the 30th
  // step of 1/60 even if the sum falls a hair short.
  if (duration >= 0 && elapsed_ > duration - kTimeEpsilon) emitting_ = false;
}

void ParticleEmitter::idleWhileHidden(double dt) {
  // Particles nobody sees are dropped rather than kept frozen: shown again (a tool picked up
  // elsewhere) the spray starts from where the emitter is now.
  count_ = 0;
  emitAccumulator_ = 0;
  // The clock goes on while hidden, so a timed spray can run out unseen.
  if (emitting_) advanceEmissionClock(dt);
}

void ParticleEmitter::update(double dt) {
  if (!shownInTree()) {
    idleWhileHidden(dt);
    return;
  }
  const ParticleDescription& d = description();
  if (emitting_) {
    // Spacing that keeps the pool about full: a lifespan of 0.5 s and 60 slots give 1/120 s, two
    // particles per 1/60 s frame. The division is sound because emitting_ is set only when the
    // pool has slots.
    const double interval = static_cast<double>(d.lifespan) / static_cast<double>(pool_.size());
    // No time is saved up while the pool is full; otherwise a burst would follow as soon as slots
    // came free.
    if (count_ < pool_.size()) emitAccumulator_ += dt;
    if (count_ < pool_.size()) {
      const Vec2 origin = nodeToWorldTransform().apply({0, 0});
      while (count_ < pool_.size() && emitAccumulator_ > interval - kTimeEpsilon) {
        spawn(origin);
        emitAccumulator_ -= interval;
      }
    }
    // After spawning, so the step in which the duration ends still emits.
    advanceEmissionClock(dt);
  }

  const auto step = static_cast<float>(dt);
  const bool gravityMode = d.mode == ParticleDescription::Mode::Gravity;
  std::size_t i = 0;
  while (i < count_) {
    Particle& p = pool_[i];
    p.life -= step;
    if (p.life <= kLifeEpsilon) {
      // The last live particle fills the gap, and i stays put because that one has not been
      // stepped yet.
      p = pool_[--count_];
      continue;
    }
    if (gravityMode) {
      // The unit vector from the source to the particle; right on the source there is no
      // direction, and zero avoids a division by zero.
      const float length = std::sqrt(p.x * p.x + p.y * p.y);
      const float nx = length > 0 ? p.x / length : 0.0f;
      const float ny = length > 0 ? p.y / length : 0.0f;
      // Radial pull acts along (nx, ny), tangential along (-ny, nx), a quarter turn from it. At
      // (3, 4) with radial 10 and tangential 5, that adds (6 - 4, 8 + 3) = (2, 11) to gravity.
      const float ax = d.gravity.x + p.radialAccel * nx - p.tangentialAccel * ny;
      const float ay = d.gravity.y + p.radialAccel * ny + p.tangentialAccel * nx;
      // Velocity first, then position with the new velocity; swapping them would change every
      // path.
      p.vx += ax * step;
      p.vy += ay * step;
      p.x += p.vx * step;
      p.y += p.vy * step;
    } else {
      p.angle += p.angleSpeed * step;
      p.radius += p.radiusDelta * step;
      p.x = -std::cos(p.angle) * p.radius;
      p.y = -std::sin(p.angle) * p.radius;
    }
    p.r += p.dr * step;
    p.g += p.dg * step;
    p.b += p.db * step;
    p.a += p.da * step;
    // Rounding at the end of a life could push the size just below zero.
    p.size = std::max(0.0f, p.size + p.sizeDelta * step);
    p.rotation += p.rotationDelta * step;
    ++i;
  }
}

ParticleEmitter::ParticleState ParticleEmitter::particle(std::size_t i) const {
  // at() checks against the capacity, not count_: a slot past the live ones returns whatever was
  // left in it.
  const Particle& p = pool_.at(i);
  return {{p.x, p.y}, p.size, p.rotation, p.life, {toByte(p.r), toByte(p.g), toByte(p.b), toByte(p.a)}};
}

void ParticleEmitter::refreshForDevice(Services& services) {
  // Noted first, so draw() asks for this once per device generation, even when the old definition
  // is kept.
  deviceGeneration_ = services.deviceGeneration();
  if (definition_->file().empty()) return;
  // Live particles carry on; the new definition brings a texture made for the present device.
  Ptr<ParticleDefinition> fresh = services.particles().get(definition_->file());
  // The pool was sized by the old description; a file changed on disk since keeps the old one.
  if (fresh && fresh->description().maxParticles == description().maxParticles) definition_ = fresh;
}

void ParticleEmitter::draw(DrawContext& context, const Affine& world, uint8_t opacity) {
  if (Services* services = this->services(); services && services->deviceGeneration() != deviceGeneration_) {
    refreshForDevice(*services);
  }
  if (count_ == 0 || opacity == 0) return;
  const ParticleDescription::PositionType type = description().positionType;
  const bool grouped = type == ParticleDescription::PositionType::Grouped;
  const bool free = type == ParticleDescription::PositionType::Free;
  const Vec2 origin = world.apply({0, 0});
  // Free and relative particles live in the world: the emitter's scale sizes them, its
  // rotation does not turn them.
  const float sx = std::hypot(world.a, world.b);
  const float sy = std::hypot(world.c, world.d);
  const float fade = static_cast<float>(opacity) / 255.0f;
  static constexpr float us[4] = {0, 1, 1, 0};
  static constexpr float vs[4] = {0, 0, 1, 1};
  static constexpr float ox[4] = {-1, 1, 1, -1};
  static constexpr float oy[4] = {1, 1, -1, -1};

  std::size_t n = 0;
  for (std::size_t i = 0; i < count_; ++i) {
    const Particle& p = pool_[i];
    const float half = p.size * 0.5f;
    // Written this way round to skip NaN as well as zero.
    if (!(half > 0)) continue;
    float c = 1, s = 0;
    if (p.rotation != 0) {
      const float turn = -radians(p.rotation);  // positive spins clockwise on screen
      c = std::cos(turn);
      s = std::sin(turn);
    }
    const Color tint{toByte(p.r), toByte(p.g), toByte(p.b), toByte(p.a * fade)};
    // Free particles stay where they were spawned; relative ones follow the emitter's present
    // position.
    const float baseX = free ? p.anchorX : origin.x;
    const float baseY = free ? p.anchorY : origin.y;
    // Slot n rather than i: a quad that is not counted below is overwritten by the next, so the
    // drawn ones stay packed.
    Vertex* out = &vertices_[n * 4];
    bool onScreen = true;
    for (int k = 0; k < 4; ++k) {
      // Turns the corner, then shifts it to the particle. With size 10 and rotation 90, c is 0 and
      // s is -1, so the upper left corner (-5, 5) moves to (5, 5), clockwise.
      const float lx = p.x + half * (ox[k] * c - oy[k] * s);
      const float ly = p.y + half * (ox[k] * s + oy[k] * c);
      // Grouped particles go through the full transform, so the emitter's rotation turns the whole
      // spray.
      const Vec2 at = grouped ? world.apply({lx, ly}) : Vec2{baseX + sx * lx, baseY + sy * ly};
      // One corner too far out drops the quad; a NaN coordinate fails the comparison and drops it
      // too.
      if (!(std::fabs(at.x) < kCullDistance && std::fabs(at.y) < kCullDistance)) onScreen = false;
      out[k] = {at.x, at.y, tint, us[k], vs[k]};
    }
    if (onScreen) ++n;
  }
  if (n == 0) return;
  context.drawWorldTriangles(definition_->texture(), definition_->blendMode(), std::span(vertices_.data(), n * 4),
                             std::span(indices_.data(), n * 6));
}

void ParticleEmitter::dumpFields(nlohmann::json& out) const {
  // Indexed by the position type's number, so the order must match that enum.
  static const char* types[] = {"free", "relative", "grouped"};
  out["file"] = definition_->file();
  out["particles"] = count_;
  out["capacity"] = pool_.size();
  out["emitting"] = emitting_;
  out["finished"] = isFinished();
  out["positionType"] = types[static_cast<int>(description().positionType)];
}

}  // namespace engine
