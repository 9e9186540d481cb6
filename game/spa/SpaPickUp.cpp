// Picking a tool up from the panel: which sprite the finger now holds, what it hides and
// shows, and the state the moves will act on.
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/particles/ParticleEmitter.h"
#include "spa/Spa.h"
#include "spa/SpaTags.h"

namespace {

constexpr int kHeld = 1;
constexpr int kTowelHeld = 2;
constexpr int kTargetHeld = 10;
constexpr uint8_t kTargetWhileDragged = 160;
constexpr double kShowerSoundEvery = 0.9;
// The hiss file is 0.96 s long with soft ends, so the repeats overlap into one steady hiss.
constexpr double kSteamSoundEvery = 0.9;
constexpr double kHintSeconds = 0.5;
constexpr double kHintSmall = 0.6;

bool inWashingStage(int stage) { return stage >= 1 && stage <= 4; }
bool inMaskStage(int stage) { return stage >= 2 && stage <= 4; }

}  // namespace

const Spa::EyePiece& Spa::eyePiece(int index) {
  static const EyePiece kPieces[] = {
      {.piece = &Spa::eyePadA, .target = &Spa::eyePadTargetA, .panelScale = 1, .pulseScale = 0.8, .slot = {154, 126}},
      {.piece = &Spa::eyePadB, .target = &Spa::eyePadTargetB, .panelScale = 1, .pulseScale = 0.8, .slot = {202, 132}},
      {.piece = &Spa::cucumberA, .target = &Spa::cucumberTargetA, .panelScale = 1.5, .pulseScale = 1.1, .slot = {145, 128}},
      {.piece = &Spa::cucumberB, .target = &Spa::cucumberTargetB, .panelScale = 1.5, .pulseScale = 1.1, .slot = {206, 128}},
  };
  return kPieces[index & 3];
}

void Spa::PickSoap(int) {
  if (stage > 1) return;
  soapInHand->setLocalZOrder(kHeld);
  activeTool = spa_code::kCoatInHand;
  soapThumb->stopAllActions();
  soapThumb->setScale(scaleMin);
  soapFoam->setVisible(true);
  soapThumb->setTexture("Soap_Thumb2.png");
  soapInHand->setVisible(true);
  soapInHand->setPosition(soapThumb->position());
  setCoat(soapFoam, 0);
}

void Spa::PickShower(int) {
  if (!inWashingStage(stage)) return;
  stopSounds();
  // A loop left from an earlier pick-up must not play alongside the new one.
  showerHead->stopAllActions();
  showerHead->runAction(engine::RepeatForever::create(engine::Sequence::create({
      engine::CallFunc::create(static_cast<ScreenLayer*>(this), &ScreenLayer::CallSound, "shower.mp3"),
      engine::DelayTime::create(kShowerSoundEvery),
  })));
  showerHead->setLocalZOrder(kHeld);
  activeTool = spa_code::kShowerInHand;
  showerThumb->stopAllActions();
  showerThumb->setScale(scaleMin);
  showerPipe->setVisible(true);
  showerThumb->setVisible(false);
  showerHead->setVisible(true);
  showerHead->setPosition(showerThumb->position());
  placeShowerParts();
}

void Spa::PickTowel(int) {
  restartBlink();
  if (inWashingStage(stage)) {
    activeTool = spa_code::kTowelInHand;
  } else if (stage == 6) {
    activeTool = spa_code::kLastTowel;
  } else {
    return;
  }
  towelInHand->setLocalZOrder(kTowelHeld);
  towelThumb->stopAllActions();
  towelThumb->setScale(scaleMin);
  towelThumb->setVisible(false);
  towelInHand->setVisible(true);
  towelInHand->setPosition(towelThumb->position());
}

void Spa::PickBrush(int) {
  if (!inMaskStage(stage)) return;
  setCoat(faceMask, 0);
  brushInHand->setLocalZOrder(kHeld);
  activeTool = spa_code::kCoatInHand;
  faceMask->setVisible(true);
  for (engine::Sprite* thumb : {maskThumb, brushThumb}) {
    thumb->stopAllActions();
    thumb->setScale(scaleMin);
  }
  brushInHand->setVisible(true);
  brushThumb->setVisible(false);
  brushInHand->setPosition(brushThumb->position());
}

bool Spa::pieceTargetReady(int piece) const { return pieceTarget(piece)->opacity() == 255; }

void Spa::PickPiece(int piece) {
  engine::Sprite* target = pieceTarget(piece);
  target->setOpacity(kTargetWhileDragged);
  target->setLocalZOrder(kTargetHeld);
  target->setVisible(true);
  activeTool = piece % 2 == 0 ? spa_code::kPieceA : spa_code::kPieceB;
}

void Spa::PickTweezers(int) {
  // Caught on its way home: the slide stops, or it would tug against the finger.
  tweezers->stopActionByTag(spa_tag::kSlideHome);
  tweezers->setTexture("Spa_Twizzer_use2.png");
  activeTool = spa_code::kTweezers;
}

void Spa::PickRemover(int) {
  pimpleTool->stopActionByTag(spa_tag::kSlideHome);
  pimpleTool->setTexture("Pimple_Use.png");
  activeTool = spa_code::kRemover;
  const int first = firstHintable();
  if (first >= 0) hintPimple(first);
}

void Spa::PickSteamer(int) {
  stopSounds();
  steamer->setLocalZOrder(kHeld);
  activeTool = spa_code::kSteamer;
  steamer->stopAllActions();
  steamer->setScale(scaleMin);
  steamer->setTexture("Spa_SteamerUse.png");
  steamer->runAction(engine::RepeatForever::create(engine::Sequence::create({
      engine::CallFunc::create(static_cast<ScreenLayer*>(this), &ScreenLayer::CallSound, "SteamSound.mp3"),
      engine::DelayTime::create(kSteamSoundEvery),
  })));
}

void Spa::hintPimple(int index) {
  engine::Sprite* pimple = pimples[static_cast<std::size_t>(index)];
  // One pulse at a time: a new hint replaces the old rather than stacking on it.
  pimpleHint->stopAllActions();
  pimpleHint->setPosition(pimple->position());
  pimpleHint->runAction(engine::RepeatForever::create(engine::Sequence::create({
      engine::Show::create(),
      engine::ScaleTo::create(kHintSeconds, scales().scaledMin(kHintSmall)),
      engine::ScaleTo::create(kHintSeconds, scaleMin),
  })));
}

// A pimple the hint may point at: still there, not yet popping, and not shrunk to nothing.
bool Spa::hintable(int index) const {
  const auto i = static_cast<std::size_t>(index);
  return pimples[i]->isVisible() && !popped[i] && pimples[i]->scale() > 0;
}

int Spa::firstHintable() const {
  for (int i = 0; i < kPimpleCount; ++i) {
    if (hintable(i)) return i;
  }
  return -1;
}

void Spa::placeShowerParts() {
  // The pipe hangs under the head the same way while held still and while moving.
  showerPipe->setPosition(showerHead->position() + engine::Vec2{2, -350} * scaleMin);
  toolEmitter->setPosition(showerHead->position() + engine::Vec2{-30, 35} * scaleMin);
}
