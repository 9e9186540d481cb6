// Where a touch on the make-up station goes: the first row whose sprite holds the touch and
// whose condition holds acts, and nothing else does. The strip answers its slots and arrows,
// the menu its four buttons.
#include "makeup/MakeUp.h"

std::span<const TouchRow<MakeUp>> MakeUp::touchRows() {
  using M = MakeUp;
  using enum TouchIf;
  static const TouchRow<MakeUp> kRows[] = {
      {.sprite = &M::eyeballButton, .when = Visible, .action = &M::chooseCategory, .argument = 1},
      {.sprite = &M::eyelashButton, .when = Visible, .action = &M::chooseCategory, .argument = 2},
      {.sprite = &M::lipstickButton, .when = Visible, .action = &M::chooseCategory, .argument = 3},
      {.sprite = &M::eyeshadowButton, .when = Visible, .action = &M::chooseCategory, .argument = 4},
      {.sprite = &M::eyelinerButton, .when = Visible, .action = &M::chooseCategory, .argument = 5},
      {.sprite = &M::eyebrowButton, .when = Visible, .action = &M::chooseCategory, .argument = 6},
      {.sprite = &M::blushButton, .when = Visible, .action = &M::chooseCategory, .argument = 7},
      {.part = &M::touchThumbSlots},
      {.sprite = &M::categoryPrevButton, .when = Enabled, .action = &M::turnPage, .argument = -1},
      {.sprite = &M::categoryNextButton, .when = Enabled, .action = &M::turnPage, .argument = +1},
      {.part = &M::touchThumbArrows},
      {.part = &M::touchMenu},
      {.sprite = &M::nextSceneButton, .when = Enabled, .action = &M::goToDressUp},
  };
  return kRows;
}

void MakeUp::TouchOnSprite() { dispatchTouchRows<MakeUp>(*this, touchRows(), touchPoint); }
