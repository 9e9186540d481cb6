// The spa's touch: a touch-begin picks up the first tool, piece, arrow or button under the
// finger; moves and the lift act on whatever `activeTool` names in the current stage.
#include "spa/Spa.h"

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
  if (const SpaStepRow* step = heldStep()) {
    moveTool(toolRow(step->tool), at);
  } else if (const int piece = heldPiece(); piece >= 0) {
    movePiece(piece, at);
  }
}

void Spa::onTouchEnded(const engine::TouchList& touches) {
  if (touches.empty()) return;
  if (const SpaStepRow* step = heldStep()) {
    letGo(*step);
  } else if (const int piece = heldPiece(); piece >= 0) {
    dropPiece(piece);
  }
}
