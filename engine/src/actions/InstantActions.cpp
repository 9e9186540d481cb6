/*
 * Actions that finish in one perform() call, acting on the target or running a call-back.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

void Show::perform() { target_->setVisible(true); }
void Hide::perform() { target_->setVisible(false); }
void RemoveSelf::perform() { target_->removeFromParent(true); }
void CallFunc::perform() {
  if (fn_) fn_();
}

}  // namespace engine
