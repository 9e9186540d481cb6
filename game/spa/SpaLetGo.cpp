// Letting go: the tool goes back to the panel as its row says; a finished step is praised and
// the markers start over, an unfinished one leaves the tool to be tried again. Pads and
// slices on both eyes start the clock.
#include <algorithm>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/particles/ParticleEmitter.h"
#include "spa/Spa.h"
#include "spa/SpaTags.h"

namespace {

constexpr engine::Vec2 kEyePraise{384, 512};  // screen point of the pieces' praise burst
constexpr double kFlyHomeSeconds = 1.0;
// As the tweezers and the remover slide home.
constexpr double kPieceHomeSeconds = 0.4;
// The hair and pimple brought back after their completion (bringBackHair, bringBackPimple).
constexpr std::size_t kReturningHair = 4;
constexpr std::size_t kReturningPimple = 0;

}  // namespace

void Spa::letGo(const SpaStepRow& step) {
  const SpaToolRow& tool = toolRow(step.tool);
  putDown(tool);
  if (!(this->*tool.finished)()) {
    activeTool = spa_code::kTriedEarly;
    if (tool.home == SpaHome::Fly) {
      (this->*tool.held)
          ->runAction(engine::MoveTo::create(tool.homeSeconds, screenPoint(tool.slot)), spa_tag::kSlideHome);
    }
    return;
  }
  if (tool.home == SpaHome::Fly) {
    flyHome(tool, step);
  } else {
    finishWashing(tool, step);
  }
}

// What leaves the hand whatever the outcome; a tool that flies home waits for the outcome.
void Spa::putDown(const SpaToolRow& tool) {
  if (tool.home == SpaHome::Fly) return;
  engine::Sprite* thumb = this->*tool.thumb;
  engine::Sprite* held = this->*tool.held;
  restartBlink();
  if (tool.silence.onLetGo) stopToolSounds();
  if (tool.loopSound) held->stopAllActions();
  if (tool.pipe) (this->*tool.pipe)->setVisible(false);
  if (tool.emitterAt) toolEmitter->setVisible(false);
  if (tool.restImage) thumb->setTexture(tool.restImage);
  if (tool.home == SpaHome::Slide) {
    held->runAction(engine::MoveTo::create(tool.homeSeconds, screenPoint(tool.slot)));
  } else {
    returnTool(held, thumb);
  }
}

void Spa::returnTool(engine::Sprite* inHand, engine::Sprite* thumb) {
  inHand->setVisible(false);
  inHand->setPosition(thumb->position());
  thumb->setVisible(true);
}

void Spa::finishWashing(const SpaToolRow& tool, const SpaStepRow& step) {
  if (tool.lowerWhenDone) (this->*tool.held)->setLocalZOrder(0);
  activeTool = step.done;
  if (tool.silence.whenDone) stopToolSounds();
  if (step.dirtWashed) washAway(*step.dirtWashed);
  resetMarkers();
  if (tool.leavesDrops) WaterAnimation();
  rewardStep(step.praise, step.burstAt);
  markUsed(this->*tool.thumb);
}

// Once hidden, a dirt layer is never shown again in the scene.
void Spa::washAway(int dirtLayer) {
  dirtLayers[static_cast<std::size_t>(dirtLayer)]->setVisible(false);
  coat()->setOpacity(0);
  coat()->setVisible(false);
}

// Touch stays off through the flight; the praise comes as the tool lands.
void Spa::flyHome(const SpaToolRow& tool, const SpaStepRow& step) {
  const int lock = touchLocks().lock();
  (this->*tool.whenDone)();
  activeTool = step.done;
  engine::Sprite* held = this->*tool.held;
  // A pluck still running would pinch the tweezers shut again after they rest.
  held->stopAllActions();
  held->setTexture(tool.restImage);
  held->runAction(engine::Sequence::create({
      engine::CallFunc::create(static_cast<ScreenLayer*>(this), &ScreenLayer::CallPartical, screenPoint(step.burstAt),
                               "bl.plist"),
      engine::MoveTo::create(kFlyHomeSeconds, screenPoint(tool.slot)),
      engine::CallFunc::create([this, lock] { touchLocks().release(lock); }),
      engine::CallFunc::create(static_cast<ScreenLayer*>(this), &ScreenLayer::CallSound, step.praise),
  }));
  markUsed(this->*tool.thumb);
}

bool Spa::allPlucked() {
  return std::all_of(plucked.begin(), plucked.end(), [](bool p) { return p; });
}

bool Spa::allPopped() {
  return std::all_of(popped.begin(), popped.end(), [](bool p) { return p; });
}

// Brought back below the screen where it fell: from now on the brows never count as done
// again, so the praise comes once.
void Spa::bringBackHair() {
  browHairs[kReturningHair]->setVisible(true);
  plucked[kReturningHair] = false;
}

// Back at scale 0: unseen, but it can be popped again, and then praised again. The hint goes
// with the last pimple.
void Spa::bringBackPimple() {
  engine::Sprite* returning = pimples[kReturningPimple];
  returning->stopAllActions();
  returning->setScale(0);
  returning->setVisible(true);
  popped[kReturningPimple] = false;
  pimpleHint->stopAllActions();
  pimpleHint->setVisible(false);
}

void Spa::dropPiece(int held) {
  if (pieceSprite(held)->isVisible()) {
    // Let go off the face: the ghost on the eye goes, and the piece slides back to its tray
    // slot (never left under the banner or off the window) to be picked up again.
    pieceTarget(held)->setVisible(false);
    pieceTarget(held)->setOpacity(255);
    pieceSprite(held)->stopActionByTag(spa_tag::kSlideHome);
    pieceSprite(held)->runAction(engine::MoveTo::create(kPieceHomeSeconds, screenPoint(pieceRow(held).slot)),
                                 spa_tag::kSlideHome);
    return;
  }
  if (pieceSprite(held ^ 1)->isVisible()) return;
  activeTool = spa_code::kNone;
  eyeCoverState = 1;
  startClock();
  flyPiecesHome(held - held % 2);
}

// Both pieces lie on the eyes: after the clock they leave the face and fly back to the tray,
// the second one giving touch back and the praise as it lands.
void Spa::flyPiecesHome(int firstPiece) {
  for (int i = firstPiece; i < firstPiece + 2; ++i) {
    pieceTarget(i)->runAction(
        engine::Sequence::create({engine::DelayTime::create(kClockSeconds), engine::Hide::create()}));
  }
  pieceSprite(firstPiece)
      ->runAction(engine::Sequence::create({
          engine::DelayTime::create(kClockSeconds),
          engine::CallFunc::create(static_cast<ScreenLayer*>(this), &ScreenLayer::CallPartical, screenPoint(kEyePraise),
                                   "bl.plist"),
          engine::Show::create(),
          engine::MoveTo::create(kFlyHomeSeconds, screenPoint(pieceRow(firstPiece).slot)),
      }));
  const int lock = clockLock_;
  pieceSprite(firstPiece + 1)
      ->runAction(engine::Sequence::create({
          engine::DelayTime::create(kClockSeconds),
          engine::Show::create(),
          engine::MoveTo::create(kFlyHomeSeconds, screenPoint(pieceRow(firstPiece + 1).slot)),
          engine::CallFunc::create([this, lock] { touchLocks().release(lock); }),
          engine::CallFunc::create(static_cast<ScreenLayer*>(this), &ScreenLayer::CallSound,
                                   pieceRow(firstPiece).praise),
          // The pair's step ends as they land: until then her eyes are covered and touch is off.
          engine::CallFunc::create([this, firstPiece] { markUsed(pieceSprite(firstPiece)); }),
      }));
}
