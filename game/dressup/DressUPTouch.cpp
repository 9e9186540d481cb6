// Where a touch goes: the first row whose sprite holds the point and whose condition holds.
// Hidden icons and slots let a touch through to what lies under them, dimmed arrows ignore it,
// and a tap on the folded menu always reaches the settings button, tested before the others.
// The strip answers its slots and arrows, the menu its four buttons.
#include "dressup/DressUP.h"

std::span<const TouchRow<DressUP>> DressUP::touchRows() {
  using M = DressUP;
  using enum TouchIf;
  static const TouchRow<DressUP> kRows[] = {
      {.sprite = &M::downloadButton, .when = Visible, .action = &M::downloadTapped},
      {.sprite = &M::removeButton, .when = Visible, .action = &M::removeJewellery},
      {.sprite = &M::hairIcon, .when = Visible, .action = &M::chooseCategory, .argument = 3},
      {.sprite = &M::necklaceIcon, .when = Visible, .action = &M::chooseCategory, .argument = 4},
      {.sprite = &M::earringIcon, .when = Visible, .action = &M::chooseCategory, .argument = 5},
      {.sprite = &M::bindiIcon, .when = Visible, .action = &M::chooseCategory, .argument = 6},
      {.sprite = &M::tikaIcon, .when = Visible, .action = &M::chooseCategory, .argument = 7},
      {.sprite = &M::noseRingIcon, .when = Visible, .action = &M::chooseCategory, .argument = 8},
      {.sprite = &M::salwarIcon, .when = Visible, .action = &M::chooseCategory, .argument = 2},
      {.sprite = &M::sareeIcon, .when = Visible, .action = &M::chooseCategory, .argument = 1},
      {.sprite = &M::latkanIcon, .when = Visible, .action = &M::chooseCategory, .argument = 9},
      {.part = &M::touchThumbSlots},
      {.part = &M::touchThumbArrows},
      {.sprite = &M::categoryPrevButton, .when = Enabled, .action = &M::turnPage, .argument = -1},
      {.sprite = &M::categoryNextButton, .when = Enabled, .action = &M::turnPage, .argument = +1},
      {.part = &M::touchMenu},
  };
  return kRows;
}

void DressUP::TouchOnSprite() { dispatchTouchRows<DressUP>(*this, touchRows(), touchPoint); }
