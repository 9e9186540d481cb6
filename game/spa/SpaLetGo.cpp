// Letting go: a finished step is praised and the markers start over; an unfinished one sends
// the tool back to the panel to be tried again. Pads and slices start the clock.
#include <algorithm>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/particles/ParticleEmitter.h"
#include "spa/Spa.h"
#include "spa/SpaTags.h"

namespace {

constexpr engine::Vec2 kFacePraise{355, 355};  // screen points of the praise bursts
constexpr engine::Vec2 kEyePraise{384, 512};
constexpr engine::Vec2 kTweezersSlot{343, 120};
constexpr engine::Vec2 kRemoverSlot{485, 120};
constexpr engine::Vec2 kSteamerSlot{333, 162};
constexpr double kFlyHomeSeconds = 1.0;
constexpr double kSlideHomeSeconds = 0.4;
constexpr double kSteamerHomeSeconds = 0.3;
// The hair and pimple brought back after their completion (see dropTweezers, dropRemover).
constexpr std::size_t kReturningHair = 4;
constexpr std::size_t kReturningPimple = 0;

// Brush praise by stage; the shower washes off one dirt layer per stage.
constexpr const char* kBrushPraise[] = {"", "", "Superb.mp3", "Great.mp3", "perfect.mp3"};
constexpr std::size_t kDirtWashedInStage[] = {0, 3, 1, 2, 0};

}  // namespace

std::span<const ToolRow<Spa::DropAct>> Spa::dropRows() {
  using namespace spa_code;
  static const ToolRow<DropAct> kRows[] = {
      {.firstStage = 1, .lastStage = 1, .code = kCoatInHand, .act = &Spa::dropSoap},
      {.firstStage = 2, .lastStage = 4, .code = kCoatInHand, .act = &Spa::dropBrush},
      {.firstStage = 1, .lastStage = 4, .code = kShowerInHand, .act = &Spa::dropShower},
      {.firstStage = 1, .lastStage = 4, .code = kTowelInHand, .act = &Spa::dropTowel},
      {.firstStage = 5, .lastStage = 5, .code = kPieceA, .act = &Spa::dropPiece, .argument = kFirstPad},
      {.firstStage = 5, .lastStage = 5, .code = kPieceB, .act = &Spa::dropPiece, .argument = kFirstPad},
      {.firstStage = 5, .lastStage = 5, .code = kTweezers, .act = &Spa::dropTweezers},
      {.firstStage = 5, .lastStage = 5, .code = kRemover, .act = &Spa::dropRemover},
      {.firstStage = 6, .lastStage = 6, .code = kPieceA, .act = &Spa::dropPiece, .argument = kFirstSlice},
      {.firstStage = 6, .lastStage = 6, .code = kPieceB, .act = &Spa::dropPiece, .argument = kFirstSlice},
      {.firstStage = 6, .lastStage = 6, .code = kSteamer, .act = &Spa::dropSteamer},
      {.firstStage = 6, .lastStage = 6, .code = kLastTowel, .act = &Spa::dropTowel},
  };
  return kRows;
}

void Spa::returnTool(engine::Sprite* inHand, engine::Sprite* thumb) {
  inHand->setVisible(false);
  inHand->setPosition(thumb->position());
  thumb->setVisible(true);
}

void Spa::dropSoap(int) {
  restartBlink();
  soapThumb->setTexture("Soap_Thumb1.png");
  returnTool(soapInHand, soapThumb);
  if (!faceDone()) {
    activeTool = spa_code::kTriedEarly;
    return;
  }
  soapInHand->setLocalZOrder(0);
  activeTool = spa_code::kCoatDone;
  resetMarkers();
  rewardStep("Awesome.mp3", kFacePraise);
}

void Spa::dropBrush(int) {
  restartBlink();
  returnTool(brushInHand, brushThumb);
  if (!faceDone()) {
    activeTool = spa_code::kTriedEarly;
    return;
  }
  brushInHand->setLocalZOrder(0);
  activeTool = spa_code::kCoatDone;
  resetMarkers();
  rewardStep(kBrushPraise[stage], kFacePraise);
}

void Spa::dropShower(int) {
  restartBlink();
  stopSounds();
  showerHead->stopAllActions();
  showerPipe->setVisible(false);
  toolEmitter->setVisible(false);
  returnTool(showerHead, showerThumb);
  if (coatOpacity > 1) {
    activeTool = spa_code::kTriedEarly;
    return;
  }
  showerHead->setLocalZOrder(0);
  activeTool = spa_code::kShowerDone;
  dirtLayers[kDirtWashedInStage[stage]]->setVisible(false);
  coat()->setOpacity(0);
  coat()->setVisible(false);
  resetMarkers();
  WaterAnimation();
  rewardStep("Wow.mp3", kFacePraise);
}

void Spa::dropTowel(int) {
  restartBlink();
  returnTool(towelInHand, towelThumb);
  if (!faceDone()) {
    activeTool = spa_code::kTriedEarly;
    return;
  }
  towelInHand->setLocalZOrder(0);
  activeTool = spa_code::kTowelDone;
  stopSounds();
  resetMarkers();
  rewardStep(stage == 6 ? "fantastic.mp3" : "Welldone.mp3", kFacePraise);
}

void Spa::dropPiece(int firstPiece) {
  const int held = firstPiece + (activeTool == spa_code::kPieceB ? 1 : 0);
  if (pieceSprite(held)->isVisible()) {
    // Let go off the face: the ghost on the eye goes, and the piece can be picked up again.
    pieceTarget(held)->setVisible(false);
    pieceTarget(held)->setOpacity(255);
    return;
  }
  if (pieceSprite(held ^ 1)->isVisible()) return;
  activeTool = spa_code::kNone;
  eyeCoverState = 1;
  startClock();
  flyPiecesHome(firstPiece, firstPiece == kFirstPad ? "Awesome.mp3" : "perfect.mp3");
}

void Spa::dropTweezers(int) {
  if (!std::all_of(plucked.begin(), plucked.end(), [](bool p) { return p; })) {
    activeTool = spa_code::kTriedEarly;
    tweezers->runAction(engine::MoveTo::create(kSlideHomeSeconds, screenPoint(kTweezersSlot)), spa_tag::kSlideHome);
    return;
  }
  const int lock = touchLocks().lock();
  // Brought back below the screen where it fell: from now on the brows never count as done
  // again, so the praise comes once.
  browHairs[kReturningHair]->setVisible(true);
  plucked[kReturningHair] = false;
  activeTool = spa_code::kNone;
  tweezers->setTexture("Spa_Twizzer_Thumb.png");
  tweezers->runAction(engine::Sequence::create({
      engine::CallFunc::create(this, &Spa::CallPartical, screenPoint(kEyePraise), "bl.plist"),
      engine::MoveTo::create(kFlyHomeSeconds, screenPoint(kTweezersSlot)),
      engine::CallFunc::create([this, lock] { touchLocks().release(lock); }),
      engine::CallFunc::create(static_cast<ScreenLayer*>(this), &ScreenLayer::CallSound, "Excellent.mp3"),
  }));
}

void Spa::dropRemover(int) {
  if (!std::all_of(popped.begin(), popped.end(), [](bool p) { return p; })) {
    activeTool = spa_code::kTriedEarly;
    pimpleTool->runAction(engine::MoveTo::create(kSlideHomeSeconds, screenPoint(kRemoverSlot)), spa_tag::kSlideHome);
    return;
  }
  const int lock = touchLocks().lock();
  // Back at scale 0: unseen, but it can be popped again, and then praised again.
  engine::Sprite* returning = pimples[kReturningPimple];
  returning->stopAllActions();
  returning->setScale(0);
  returning->setVisible(true);
  popped[kReturningPimple] = false;
  activeTool = spa_code::kNone;
  pimpleTool->setTexture("Pimpl_Thumb.png");
  pimpleTool->runAction(engine::Sequence::create({
      engine::CallFunc::create(this, &Spa::CallPartical, screenPoint(kEyePraise), "bl.plist"),
      engine::MoveTo::create(kFlyHomeSeconds, screenPoint(kRemoverSlot)),
      engine::CallFunc::create([this, lock] { touchLocks().release(lock); }),
      engine::CallFunc::create(static_cast<ScreenLayer*>(this), &ScreenLayer::CallSound, "thatsGreat.mp3"),
  }));
  pimpleHint->stopAllActions();
  pimpleHint->setVisible(false);
}

void Spa::dropSteamer(int) {
  restartBlink();
  toolEmitter->setVisible(false);
  steamer->setTexture("Spa_SteamerThumb.png");
  steamer->stopAllActions();  // the hiss ends with the steaming
  steamer->runAction(engine::MoveTo::create(kSteamerHomeSeconds, screenPoint(kSteamerSlot)));
  if (!faceDone()) {
    activeTool = spa_code::kTriedEarly;
    return;
  }
  activeTool = spa_code::kNone;
  stopSounds();
  resetMarkers();
  WaterAnimation();
  rewardStep("Awesome.mp3", kFacePraise);
}

// Both pieces lie on the eyes: after the clock they leave the face and fly back to the tray,
// the second one giving touch back and the praise as it lands.
void Spa::flyPiecesHome(int firstPiece, const char* praise) {
  for (int i = firstPiece; i < firstPiece + 2; ++i) {
    pieceTarget(i)->runAction(engine::Sequence::create({engine::DelayTime::create(kClockSeconds), engine::Hide::create()}));
  }
  pieceSprite(firstPiece)->runAction(engine::Sequence::create({
      engine::DelayTime::create(kClockSeconds),
      engine::CallFunc::create(this, &Spa::CallPartical, screenPoint(kEyePraise), "bl.plist"),
      engine::Show::create(),
      engine::MoveTo::create(kFlyHomeSeconds, screenPoint(eyePiece(firstPiece).slot)),
  }));
  const int lock = clockLock_;
  pieceSprite(firstPiece + 1)->runAction(engine::Sequence::create({
      engine::DelayTime::create(kClockSeconds),
      engine::Show::create(),
      engine::MoveTo::create(kFlyHomeSeconds, screenPoint(eyePiece(firstPiece + 1).slot)),
      engine::CallFunc::create([this, lock] { touchLocks().release(lock); }),
      engine::CallFunc::create(static_cast<ScreenLayer*>(this), &ScreenLayer::CallSound, praise),
  }));
}
