// The spa's touch: a touch-begin picks up the first tool, arrow or button under the finger;
// moves and the lift act on whatever `activeTool` names in the current stage.
#include "spa/Spa.h"

namespace {

// Both ends of the stage range count, and the first matching row wins. The result points into the
// caller's table, so that table must outlive its use; null means the held code does nothing in
// this stage.
template <class Act>
const ToolRow<Act>* findToolRow(std::span<const ToolRow<Act>> rows, int stage, int code) {
  for (const ToolRow<Act>& row : rows) {
    if (stage >= row.firstStage && stage <= row.lastStage && code == row.code) return &row;
  }
  return nullptr;
}

}  // namespace

// Tools first, then the stage arrows; the menu buttons and the next-scene button after them.
std::span<const TouchRow<Spa>> Spa::pickUpRows() {
  using enum TouchIf;
  // The pads carry an extra condition: their target must be at full opacity. PickPiece dims the
  // target to 160, so a pad cannot be picked again until the target is back at 255. The slices
  // have no such condition.
  static const TouchRow<Spa> kRows[] = {
      {.sprite = &Spa::soapThumb, .when = Visible, .action = &Spa::PickSoap},
      {.sprite = &Spa::showerThumb, .when = Visible, .action = &Spa::PickShower},
      {.sprite = &Spa::towelThumb, .when = Visible, .action = &Spa::PickTowel},
      {.sprite = &Spa::brushThumb, .when = Visible, .action = &Spa::PickBrush},
      {.sprite = &Spa::eyePadA, .when = Visible, .action = &Spa::PickPiece, .argument = kFirstPad,
       .also = &Spa::pieceTargetReady},
      {.sprite = &Spa::eyePadB, .when = Visible, .action = &Spa::PickPiece, .argument = kFirstPad + 1,
       .also = &Spa::pieceTargetReady},
      {.sprite = &Spa::tweezers, .when = Visible, .action = &Spa::PickTweezers},
      {.sprite = &Spa::pimpleTool, .when = Visible, .action = &Spa::PickRemover},
      {.sprite = &Spa::cucumberA, .when = Visible, .action = &Spa::PickPiece, .argument = kFirstSlice},
      {.sprite = &Spa::cucumberB, .when = Visible, .action = &Spa::PickPiece, .argument = kFirstSlice + 1},
      {.sprite = &Spa::steamer, .when = Visible, .action = &Spa::PickSteamer},
      {.sprite = &Spa::prevStageArrow, .when = Enabled, .action = &Spa::ArrowTap, .argument = -1},
      {.sprite = &Spa::nextStageArrow, .when = Enabled, .action = &Spa::ArrowTap, .argument = 1},
  };
  return kRows;
}

void Spa::TouchOnSprite() {
  // Each step runs only if the one before did not take the touch, so one touch-begin has one
  // effect.
  if (dispatchTouchRows<Spa>(*this, pickUpRows(), touchPoint)) return;
  if (menu_.touch(touchPoint)) return;
  if (touchRowMatches(nextSceneButton, TouchIf::Enabled, touchPoint)) NextScene(0);
}

void Spa::onTouchMoved(const engine::TouchList& touches) {
  if (touches.empty()) return;
  const engine::Vec2 at = toLayerSpace(touches.front());
  // With nothing held activeTool is 0, which no move row uses, so the move is ignored.
  if (const auto* row = findToolRow(moveRows(), stage, activeTool)) (this->*row->act)(at, row->argument);
}

// The lift passes on no position: its handlers work from the state that the moves left behind.
void Spa::onTouchEnded(const engine::TouchList& touches) {
  if (touches.empty()) return;
  if (const auto* row = findToolRow(dropRows(), stage, activeTool)) (this->*row->act)(row->argument);
}
