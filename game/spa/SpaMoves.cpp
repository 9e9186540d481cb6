// What the held tool does while the finger moves: it follows the finger, carries the probe,
// and rubs, washes, dries, steams, plucks, pops or lays a piece on the eyes.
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
constexpr float kRemoverTilt = 20;

}  // namespace

std::span<const ToolRow<Spa::MoveAct>> Spa::moveRows() {
  using namespace spa_code;
  static const ToolRow<MoveAct> kRows[] = {
      {.firstStage = 1, .lastStage = 1, .code = kCoatInHand, .act = &Spa::moveSoap},
      {.firstStage = 2, .lastStage = 4, .code = kCoatInHand, .act = &Spa::moveBrush},
      {.firstStage = 1, .lastStage = 4, .code = kShowerInHand, .act = &Spa::moveShower},
      {.firstStage = 1, .lastStage = 4, .code = kTowelInHand, .act = &Spa::moveTowel},
      {.firstStage = 5, .lastStage = 5, .code = kPieceA, .act = &Spa::movePiece, .argument = kFirstPad},
      {.firstStage = 5, .lastStage = 5, .code = kPieceB, .act = &Spa::movePiece, .argument = kFirstPad + 1},
      {.firstStage = 5, .lastStage = 5, .code = kTweezers, .act = &Spa::moveTweezers},
      {.firstStage = 5, .lastStage = 5, .code = kRemover, .act = &Spa::moveRemover},
      {.firstStage = 6, .lastStage = 6, .code = kPieceA, .act = &Spa::movePiece, .argument = kFirstSlice},
      {.firstStage = 6, .lastStage = 6, .code = kPieceB, .act = &Spa::movePiece, .argument = kFirstSlice + 1},
      {.firstStage = 6, .lastStage = 6, .code = kSteamer, .act = &Spa::moveSteamer},
      {.firstStage = 6, .lastStage = 6, .code = kLastTowel, .act = &Spa::moveTowel},
  };
  return kRows;
}

void Spa::moveSoap(engine::Vec2 at, int) {
  soapInHand->setPosition(at);
  placeProbe(SpaTool::Soap, at);
  eyeReaction(soapInHand, soapFoam);
  coatOn(soapFoam);
}

void Spa::moveBrush(engine::Vec2 at, int) {
  brushInHand->setPosition(at);
  placeProbe(SpaTool::Brush, at);
  eyeReaction(brushInHand, faceMask);
  coatOn(faceMask);
}

void Spa::moveShower(engine::Vec2 at, int) {
  showerHead->setVisible(true);
  showerPipe->setVisible(true);
  showerHead->setPosition(at);
  placeProbe(SpaTool::Shower, at);
  placeShowerParts();
  toolEmitter->setVisible(true);
  eyeReaction(showerHead, soapFoam);
  coatOff(coat(), stage == 1 ? 1 : 0);
}

void Spa::moveTowel(engine::Vec2 at, int) {
  towelInHand->setPosition(at);
  placeProbe(SpaTool::Towel, at);
  eyeReaction(towelInHand, faceMask);
  dry();
}

void Spa::moveSteamer(engine::Vec2 at, int) {
  steamer->setPosition(at);
  placeProbe(SpaTool::Steamer, at);
  toolEmitter->setPosition(at + engine::Vec2{0, 60} * scaleMin);
  toolEmitter->setVisible(true);
  eyeReaction(steamer, soapFoam);
  steam();
}

void Spa::movePiece(engine::Vec2 at, int index) {
  engine::Sprite* piece = pieceSprite(index);
  engine::Sprite* target = pieceTarget(index);
  const int otherIndex = index ^ 1;
  engine::Sprite* other = pieceSprite(otherIndex);
  if (!piece->isVisible()) return;
  piece->setPosition(at);
  if (!piece->boundingBox().intersectsRect(target->boundingBox())) return;
  piece->stopAllActions();
  piece->setScale(scales().scaledMin(eyePiece(index).panelScale));
  piece->setVisible(false);
  target->setOpacity(255);
  // A target hidden by an earlier let-go off the face must show once the piece is laid.
  target->setVisible(true);
  if (other->isVisible()) {
    const float full = scales().scaledMin(eyePiece(otherIndex).panelScale);
    const float small = scales().scaledMin(eyePiece(otherIndex).pulseScale);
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

void Spa::moveTweezers(engine::Vec2 at, int) {
  tweezers->setPosition(at);
  placeProbe(SpaTool::Tweezers, at);
  probe->setVisible(true);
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
  CallSound("TwizzerTick.mp3");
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

void Spa::moveRemover(engine::Vec2 at, int) {
  pimpleTool->setPosition(at);
  pimpleTool->setRotation(kRemoverTilt);
  placeProbe(SpaTool::Remover, at);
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
  CallSound("PimplePop.mp3");
  pimpleTool->setPosition(pimple->position() + kRemoverSnap * scaleMin);
  placeProbe(SpaTool::Remover, pimpleTool->position());
  pimpleTool->stopAllActions();
  pimple->runAction(engine::Sequence::create({engine::ScaleTo::create(kPopSeconds, 0.0f), engine::Hide::create()}));
  const int next = (index + 1) % kPimpleCount;
  if (hintable(next)) hintPimple(next);
}
