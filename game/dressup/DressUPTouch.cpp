// Where a touch goes: the first row whose sprite holds the point and whose condition holds.
// Hidden icons and slots let a touch through to what lies under them, dimmed arrows ignore it,
// and a tap on the folded menu always reaches the settings button, tested before the others.
#include <span>

#include "dressup/DressUPRows.h"

// clang-format off
const TouchRow<DressUP> DressUPRows::kTouches[] = {
    {&DressUP::downloadButton, TouchIf::Visible, &DressUP::downloadTapped, 0},
    {&DressUP::removeButton, TouchIf::Visible, &DressUP::removeJewellery, 0},
    {&DressUP::hairIcon, TouchIf::Visible, &DressUP::chooseCategory, 3},
    {&DressUP::necklaceIcon, TouchIf::Visible, &DressUP::chooseCategory, 4},
    {&DressUP::earringIcon, TouchIf::Visible, &DressUP::chooseCategory, 5},
    {&DressUP::bindiIcon, TouchIf::Visible, &DressUP::chooseCategory, 6},
    {&DressUP::tikaIcon, TouchIf::Visible, &DressUP::chooseCategory, 7},
    {&DressUP::noseRingIcon, TouchIf::Visible, &DressUP::chooseCategory, 8},
    {&DressUP::salwarIcon, TouchIf::Visible, &DressUP::chooseCategory, 2},
    {&DressUP::sareeIcon, TouchIf::Visible, &DressUP::chooseCategory, 1},
    {&DressUP::latkanIcon, TouchIf::Visible, &DressUP::chooseCategory, 9},
    {{&DressUP::thumbSlots, 0}, TouchIf::Visible, &DressUP::selectSlot, 1},
    {{&DressUP::thumbSlots, 1}, TouchIf::Visible, &DressUP::selectSlot, 2},
    {{&DressUP::thumbSlots, 2}, TouchIf::Visible, &DressUP::selectSlot, 3},
    {{&DressUP::thumbSlots, 3}, TouchIf::Visible, &DressUP::selectSlot, 4},
    {{&DressUP::thumbSlots, 4}, TouchIf::Visible, &DressUP::selectSlot, 5},
    {{&DressUP::thumbSlots, 5}, TouchIf::Visible, &DressUP::selectSlot, 6},
    {{&DressUP::thumbSlots, 6}, TouchIf::Visible, &DressUP::selectSlot, 7},
    {{&DressUP::thumbSlots, 7}, TouchIf::Visible, &DressUP::selectSlot, 8},
    {{&DressUP::thumbSlots, 8}, TouchIf::Visible, &DressUP::selectSlot, 9},
    {{&DressUP::thumbSlots, 9}, TouchIf::Visible, &DressUP::selectSlot, 10},
    {{&DressUP::thumbSlots, 10}, TouchIf::Visible, &DressUP::selectSlot, 11},
    {&DressUP::thumbPrevButton, TouchIf::Enabled, &DressUP::turnHalf, -1},
    {&DressUP::thumbNextButton, TouchIf::Enabled, &DressUP::turnHalf, +1},
    {&DressUP::categoryPrevButton, TouchIf::Enabled, &DressUP::turnPage, -1},
    {&DressUP::categoryNextButton, TouchIf::Enabled, &DressUP::turnPage, +1},
    {&DressUP::settingsButton, TouchIf::Always, &DressUP::menuTapped, static_cast<int>(MenuButton::Settings)},
    {&DressUP::likeButton, TouchIf::Always, &DressUP::menuTapped, static_cast<int>(MenuButton::Like)},
    {&DressUP::backButton, TouchIf::Always, &DressUP::menuTapped, static_cast<int>(MenuButton::Back)},
    {&DressUP::soundButton, TouchIf::Always, &DressUP::menuTapped, static_cast<int>(MenuButton::Sound)},
};
// clang-format on

void DressUP::TouchOnSprite() { dispatchTouchRows<DressUP>(*this, std::span(DressUPRows::kTouches), touchPoint); }
