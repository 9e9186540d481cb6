// CallPartical: a particle burst over the layer that removes itself after the screen's lifetime,
// with the screen's own sparkle and additions.
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/particles/ParticleEmitter.h"
#include "frame/Reward.h"
#include "frame/ScreenLayer.h"

void ScreenLayer::CallPartical(engine::Vec2 point, const char* plistFile) {
  engine::ParticleEmitter* emitter = engine::ParticleEmitter::create(plistFile);
  lastEmitter = emitter;
  emitter->setName("burst");
  emitter->setVisible(true);
  addChild(emitter, 50);
  emitter->setPosition(point);
  emitter->setScale(scaleMin);
  emitter->runAction(
      engine::Sequence::create({engine::DelayTime::create(traits_.burstLifetime), engine::RemoveSelf::create()}));
  if (traits_.burstSound) {
    // As an action on the layer, so it sounds on the next step; tagged, so a page turn right
    // after the burst silences it as it silences a pending praise.
    engine::Action* sparkle =
        engine::Sequence::create({engine::CallFunc::create(this, &ScreenLayer::CallSound, traits_.burstSound)});
    sparkle->setTag(Reward::kBurstSoundTag);
    runAction(sparkle);
  }
  onBurst();
}
