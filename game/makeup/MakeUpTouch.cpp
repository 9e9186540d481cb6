// Where a touch on the make-up station goes: the first row whose sprite holds the touch and
// whose condition holds acts, and nothing else does.
#include "app/SceneManager.h"
#include "makeup/MakeUp.h"

std::span<const TouchRow<MakeUp>> MakeUp::touchRows() {
  using M = MakeUp;
  // The visibility condition matters because buttons of different pages rest almost on top of each
  // other: the eyeball button at (180, 125) and the eyeshadow button at (190, 145) are told apart
  // by which one is showing. Thumbnail rows pair a zero-based array index with a one-based item,
  // so index 6 passes 7. Every handler takes one int, which is why the menu buttons are cast and
  // goToDressUp() has a parameter it ignores.
  static const TouchRow<MakeUp> kRows[] = {
      {&M::eyeballButton, TouchIf::Visible, &M::chooseCategory, 1},
      {&M::eyelashButton, TouchIf::Visible, &M::chooseCategory, 2},
      {&M::lipstickButton, TouchIf::Visible, &M::chooseCategory, 3},
      {&M::eyeshadowButton, TouchIf::Visible, &M::chooseCategory, 4},
      {&M::eyelinerButton, TouchIf::Visible, &M::chooseCategory, 5},
      {&M::eyebrowButton, TouchIf::Visible, &M::chooseCategory, 6},
      {&M::blushButton, TouchIf::Visible, &M::chooseCategory, 7},
      {{&M::thumbSlots, 0}, TouchIf::Visible, &M::chooseSlot, 1},
      {{&M::thumbSlots, 1}, TouchIf::Visible, &M::chooseSlot, 2},
      {{&M::thumbSlots, 2}, TouchIf::Visible, &M::chooseSlot, 3},
      {{&M::thumbSlots, 3}, TouchIf::Visible, &M::chooseSlot, 4},
      {{&M::thumbSlots, 4}, TouchIf::Visible, &M::chooseSlot, 5},
      {{&M::thumbSlots, 5}, TouchIf::Visible, &M::chooseSlot, 6},
      {{&M::thumbSlots, 6}, TouchIf::Visible, &M::chooseSlot, 7},
      {{&M::thumbSlots, 7}, TouchIf::Visible, &M::chooseSlot, 8},
      {{&M::thumbSlots, 8}, TouchIf::Visible, &M::chooseSlot, 9},
      {{&M::thumbSlots, 9}, TouchIf::Visible, &M::chooseSlot, 10},
      {&M::categoryPrevButton, TouchIf::Enabled, &M::turnPage, -1},
      {&M::categoryNextButton, TouchIf::Enabled, &M::turnPage, +1},
      {&M::thumbPrevButton, TouchIf::Enabled, &M::turnHalf, -1},
      {&M::thumbNextButton, TouchIf::Enabled, &M::turnHalf, +1},
      {&M::settingsButton, TouchIf::Always, &M::pressMenu, static_cast<int>(MenuButton::Settings)},
      {&M::likeButton, TouchIf::Always, &M::pressMenu, static_cast<int>(MenuButton::Like)},
      {&M::backButton, TouchIf::Always, &M::pressMenu, static_cast<int>(MenuButton::Back)},
      {&M::soundButton, TouchIf::Always, &M::pressMenu, static_cast<int>(MenuButton::Sound)},
      {&M::nextSceneButton, TouchIf::Enabled, &M::goToDressUp, 0},
  };
  return kRows;
}

void MakeUp::TouchOnSprite() { dispatchTouchRows<MakeUp>(*this, touchRows(), touchPoint); }

// The slot must be stored first, because SelectIcon_SidePanel() takes no argument and reads it
// from the field. Slot 7 means item 7 of the current category, and the value stays set even when
// that category is not on the shown page and nothing is applied.
void MakeUp::chooseSlot(int slot) {
  selectedSlot = slot;
  SelectIcon_SidePanel();
}

// Undoes the cast to int made in the touch table.
void MakeUp::pressMenu(int button) { menu_.press(static_cast<MenuButton>(button)); }

// No sound and no host call of its own: the dress-up's set-up asks for its interstitial.
void MakeUp::goToDressUp(int /*unused*/) { SceneManager::OnDressUP(); }
