// What the held tool does while the finger moves: it follows the finger, carries the probe
// and what hangs from it, and applies its row's rule — rub, wash, dry, steam, pluck or pop.
// An eye pad or slice is laid on the eye it reaches.
#include "engine/actions/CompositeActions.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/particles/ParticleEmitter.h"
#include "spa/Spa.h"
#include "spa/SpaTags.h"

namespace {

// Hairs are tried from the viewer's right brow first.
constexpr int kHairOrder[] = {5, 6, 7, 8, 9, 0, 1, 2, 3, 4};
constexpr double kPluckFrameSeconds = 0.3;
constexpr double kHairFallDelay = 0.3;
constexpr double kHairFallSeconds = 1.5;
constexpr double kPopSeconds = 0.3;
constexpr double kPulseSeconds = 0.2;
constexpr engine::Vec2 kRemoverSnap{85, -35};  // x scaleMin, from the pimple

}  // namespace

void Spa::moveTool(const SpaToolRow& tool, engine::Vec2 at) {
  engine::Sprite* held = this->*tool.held;
  held->setVisible(true);
  held->setPosition(at);
  if (tool.tilt) held->setRotation(*tool.tilt);
  placeProbe(tool, at);
  if (tool.showsProbe) probe->setVisible(true);
  if (tool.pipe) (this->*tool.pipe)->setVisible(true);
  rideAlong(tool, at);
  if (tool.emitterAt) toolEmitter->setVisible(true);
  if (tool.eyeReference) eyeReaction(held, this->*tool.eyeReference);
  (this->*tool.rub)();
}

// The pipe hangs and the water or steam flows the same way while held still and while moving.
void Spa::rideAlong(const SpaToolRow& tool, engine::Vec2 heldAt) {
  if (tool.pipe) (this->*tool.pipe)->setPosition(heldAt + tool.pipeAt * scaleMin);
  if (tool.emitterAt) toolEmitter->setPosition(heldAt + *tool.emitterAt * scaleMin);
}

void Spa::movePiece(int index, engine::Vec2 at) {
  const SpaPieceRow& row = pieceRow(index);
  engine::Sprite* piece = pieceSprite(index);
  engine::Sprite* target = pieceTarget(index);
  const int otherIndex = index ^ 1;
  engine::Sprite* other = pieceSprite(otherIndex);
  if (!piece->isVisible()) return;
  piece->setPosition(at);
  if (!piece->boundingBox().intersectsRect(target->boundingBox())) return;
  piece->stopAllActions();
  piece->setScale(scales().scaledMin(row.panelScale));
  piece->setVisible(false);
  target->setOpacity(255);
  // A target hidden by an earlier let-go off the face must show once the piece is laid.
  target->setVisible(true);
  if (other->isVisible()) {
    const float full = scales().scaledMin(pieceRow(otherIndex).panelScale);
    const float small = scales().scaledMin(pieceRow(otherIndex).pulseScale);
    other->stopActionByTag(spa_tag::kPiecePulse);
    other->runAction(engine::RepeatForever::create(engine::Sequence::create({
                         engine::ScaleTo::create(kPulseSeconds, small),
                         engine::ScaleTo::create(kPulseSeconds, full),
                     })),
                     spa_tag::kPiecePulse);
  } else {
    closeEyes();
  }
  piece->setPosition(target->position());
}

void Spa::pluckUnderProbe() {
  const engine::Rect probeBox = probe->boundingBox();
  for (int hair : kHairOrder) {
    const engine::Sprite* h = browHairs[static_cast<std::size_t>(hair)];
    if (h->isVisible() && h->boundingBox().intersectsRect(probeBox)) {
      pluck(hair);
      return;
    }
  }
}

void Spa::pluck(int index) {
  engine::Sprite* hair = browHairs[static_cast<std::size_t>(index)];
  plucked[static_cast<std::size_t>(index)] = true;
  CallSound(toolRow(SpaTool::Tweezers).useSound);
  tweezers->stopAllActions();
  tweezers->runAction(
      engine::FrameAnimation::create({"Spa_Twizzer_use1.png", "Spa_Twizzer_use2.png"}, kPluckFrameSeconds));
  hair->runAction(engine::Sequence::create({
      engine::DelayTime::create(kHairFallDelay),
      engine::Spawn::create({engine::RotateBy::create(kHairFallSeconds, 360),
                             engine::MoveTo::create(kHairFallSeconds, {hair->position().x, -20 * scaleMin})}),
      engine::Hide::create(),
  }));
}

void Spa::popUnderProbe() {
  const engine::Rect probeBox = probe->boundingBox();
  for (int i = 0; i < kPimpleCount; ++i) {
    const engine::Sprite* p = pimples[static_cast<std::size_t>(i)];
    if (p->isVisible() && p->boundingBox().intersectsRect(probeBox)) {
      pop(i);
      break;
    }
  }
  if (firstHintable() < 0) {
    pimpleHint->stopAllActions();
    pimpleHint->setVisible(false);
  }
}

void Spa::pop(int index) {
  engine::Sprite* pimple = pimples[static_cast<std::size_t>(index)];
  popped[static_cast<std::size_t>(index)] = true;
  CallSound(toolRow(SpaTool::Remover).useSound);
  pimpleTool->setPosition(pimple->position() + kRemoverSnap * scaleMin);
  placeProbe(toolRow(SpaTool::Remover), pimpleTool->position());
  pimpleTool->stopAllActions();
  pimple->runAction(engine::Sequence::create({engine::ScaleTo::create(kPopSeconds, 0.0f), engine::Hide::create()}));
  // The hint moves on to the next pimple still there, wrapping round, never to an empty spot.
  for (int step = 1; step < kPimpleCount; ++step) {
    const int next = (index + step) % kPimpleCount;
    if (hintable(next)) {
      hintPimple(next);
      return;
    }
  }
  pimpleHint->stopAllActions();
  pimpleHint->setVisible(false);
}
