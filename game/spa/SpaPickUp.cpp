// Picking up from the panel: the first tool, piece or arrow under the finger, then what its
// row says the pick-up does — which sprite the finger now holds, what it hides and shows, and
// the state the moves will act on.
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "spa/Spa.h"
#include "spa/SpaTags.h"

namespace {

constexpr int kTargetHeld = 10;
constexpr uint8_t kTargetWhileDragged = 160;
constexpr double kHintSeconds = 0.5;
constexpr double kHintSmall = 0.6;

}  // namespace

// Tools first, then the stage arrows; the menu buttons and the next-scene button after them.
std::span<const TouchRow<Spa>> Spa::pickUpRows() {
  using enum TouchIf;
  using enum SpaTool;
  static const TouchRow<Spa> kRows[] = {
      toolTouch(Soap),
      toolTouch(Shower),
      toolTouch(Towel),
      toolTouch(Brush),
      {.sprite = &Spa::eyePadA,
       .when = Visible,
       .action = &Spa::PickPiece,
       .argument = kFirstPad,
       .also = &Spa::pieceTargetReady},
      {.sprite = &Spa::eyePadB,
       .when = Visible,
       .action = &Spa::PickPiece,
       .argument = kFirstPad + 1,
       .also = &Spa::pieceTargetReady},
      toolTouch(Tweezers),
      toolTouch(Remover),
      {.sprite = &Spa::cucumberA, .when = Visible, .action = &Spa::PickPiece, .argument = kFirstSlice},
      {.sprite = &Spa::cucumberB, .when = Visible, .action = &Spa::PickPiece, .argument = kFirstSlice + 1},
      toolTouch(Steamer),
      {.sprite = &Spa::prevStageArrow, .when = Enabled, .action = &Spa::ArrowTap, .argument = -1},
      {.sprite = &Spa::nextStageArrow, .when = Enabled, .action = &Spa::ArrowTap, .argument = 1},
  };
  return kRows;
}

// A tool is picked up only in the stages it has a step in.
void Spa::PickUp(int tool) {
  for (const SpaStepRow& step : stepRows()) {
    if (static_cast<int>(step.tool) == tool && step.stages.hold(stage)) {
      pickUp(toolRow(step.tool), step.held);
      return;
    }
  }
}

void Spa::pickUp(const SpaToolRow& tool, int heldCode) {
  engine::Sprite* thumb = this->*tool.thumb;
  engine::Sprite* held = this->*tool.held;
  if (tool.blinksOnPickUp) restartBlink();
  if (tool.silence.onPickUp) stopToolSounds();
  if (tool.heldZ) held->setLocalZOrder(*tool.heldZ);
  activeTool = heldCode;
  if (tool.home == SpaHome::Fly) {
    // Caught on its way home: the slide stops, or it would tug against the finger.
    thumb->stopActionByTag(spa_tag::kSlideHome);
  } else {
    still(thumb);
    if (tool.alsoStill) still(this->*tool.alsoStill);
  }
  // After the stilling: a tool that is its own panel sprite (the steamer) keeps its loop.
  if (tool.loopSound) {
    // A loop left from an earlier pick-up must not play alongside the new one.
    held->stopAllActions();
    held->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::CallFunc::create(static_cast<ScreenLayer*>(this), &ScreenLayer::CallSound, tool.loopSound),
        engine::DelayTime::create(tool.loopEvery),
    })));
  }
  if (tool.startsCoat) {
    coat()->setVisible(true);
    setCoat(coat(), 0);
  }
  if (tool.heldImage) thumb->setTexture(tool.heldImage);
  if (held != thumb) {
    if (tool.hidesThumb) thumb->setVisible(false);
    held->setVisible(true);
    held->setPosition(thumb->position());
  }
  if (tool.pipe) {
    (this->*tool.pipe)->setVisible(true);
    rideAlong(tool, held->position());
  }
  if (tool.afterPickUp) (this->*tool.afterPickUp)();
}

// A panel sprite taken in the middle of its slide-in stops there at its own size.
void Spa::still(engine::Sprite* panelSprite) {
  panelSprite->stopAllActions();
  panelSprite->setScale(scaleMin);
}

bool Spa::pieceTargetReady(int piece) const { return pieceTarget(piece)->opacity() == 255; }

void Spa::PickPiece(int piece) {
  // Caught on its way back to the tray: the finger has it now.
  pieceSprite(piece)->stopActionByTag(spa_tag::kSlideHome);
  engine::Sprite* target = pieceTarget(piece);
  target->setOpacity(kTargetWhileDragged);
  target->setLocalZOrder(kTargetHeld);
  target->setVisible(true);
  activeTool = pieceRow(piece).code;
}

void Spa::hintFirstPimple() {
  const int first = firstHintable();
  if (first >= 0) hintPimple(first);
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
