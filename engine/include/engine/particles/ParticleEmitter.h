// ParticleEmitter: a node that emits and draws particles as its ".plist" file describes. All
// particles live in a pool sized once by the file's maximum, so a running emitter allocates
// nothing; all of them go out as one batch. Random draws come from the emitter's own seeded
// generator, so the same seed gives the same particles on every run and machine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Services.h"
#include "engine/particles/ParticleCache.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleEmitter : public Node, public FrameUpdater {
 public:
  // A missing or unusable file gives an emitter that shows nothing (and one log line). Made
  // without services, the emitter reads its file when it joins a tree that has them.
  static ParticleEmitter* create(const std::string& file);
  static ParticleEmitter* create(Services& services, const std::string& file);
  static ParticleEmitter* createWithDefinition(ParticleDefinition* definition);
  explicit ParticleEmitter(Ptr<ParticleDefinition> definition);
  ~ParticleEmitter() override;

  // Emitters created after this take seeds that follow from `seed`, one after another.
  static void setDefaultSeed(uint64_t seed);
  void setSeed(uint64_t seed);

  // Emitting has stopped (duration over, or stopSystem) and no particle is left.
  bool isFinished() const { return !emitting_ && count_ == 0; }
  bool isEmitting() const { return emitting_; }
  void stopSystem() { emitting_ = false; }
  // Starts over: no particles, emitting, elapsed time 0.
  void resetSystem();
  // Once finished, the emitter takes itself out of its parent.
  void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }

  std::size_t particleCount() const { return count_; }
  std::size_t capacity() const { return pool_.size(); }
  const ParticleDefinition& definition() const { return *definition_; }
  const ParticleDescription& description() const { return definition_->description(); }

  struct ParticleState {
    Vec2 position;  // in the emitter's space (free: relative to where the emitter was at birth)
    float size;
    float rotation;
    float life;
    Color color;
  };
  ParticleState particle(std::size_t i) const;

  // One simulation step; the Stage calls it once per frame while the emitter is running.
  // While the emitter or a parent is hidden it only keeps its emission clock: no particles
  // are simulated or drawn, and on showing it starts afresh where it stands.
  void update(double dt);
  void onFrame(double dt) override;

  void onEnter() override;
  void onExit() override;
  const char* className() const override { return "ParticleEmitter"; }

 protected:
  void draw(DrawContext& context, const Affine& world, uint8_t opacity) override;
  void dumpFields(nlohmann::json& out) const override;
  void onServicesBound(Services& services) override;

 private:
  struct Particle {
    float x, y;  // gravity: position; radius: unused until drawn
    float vx, vy;
    float radialAccel, tangentialAccel;
    float angle, angleSpeed, radius, radiusDelta;  // radius mode
    float r, g, b, a, dr, dg, db, da;
    float size, sizeDelta;
    float rotation, rotationDelta;
    float life;
    float anchorX, anchorY;  // the emitter's world origin at birth (free particles stay there)
  };
  void spawn(Vec2 worldOrigin);
  bool shownInTree() const;
  void advanceEmissionClock(double dt);
  void idleWhileHidden(double dt);
  // A definition read before the window has a texture of the counting device: read it again.
  void refreshForDevice(Services& services);
  // Sizes the pool for `definition` (an empty one when null) and starts emitting afresh.
  void adopt(Ptr<ParticleDefinition> definition);
  float random();  // uniform in [-1, 1]

  Ptr<ParticleDefinition> definition_;
  std::string pendingFile_;  // read once services come, when definitionPending_
  bool definitionPending_ = false;
  std::vector<Particle> pool_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::size_t count_ = 0;
  uint64_t rng_ = 0;
  uint64_t deviceGeneration_ = 0;
  double emitAccumulator_ = 0;
  double elapsed_ = 0;
  bool emitting_ = true;
  bool autoRemove_ = false;
};

}  // namespace engine
