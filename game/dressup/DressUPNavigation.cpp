// Finding an item: the bottom row's three trios of category icons, the side panel's two
// halves, and the remove button that takes the shown category's jewel off.
#include <span>

#include "dressup/DressUPRows.h"

using namespace dressup;

namespace {
constexpr PagedRowSetup kCategoryPages{.pageCount = 3, .place = Place::Screen, .lockSeconds = 0.81};
constexpr StripSetup kStrip{.column = 559, .place = Place::Panel, .pageChangeResetsHalf = false};
}  // namespace

// Each trio slides in from off the right edge after a next-page turn, from off the left after
// a previous-page one.
// clang-format off
const PageRow<DressUP> DressUPRows::kIconPages[] = {
    {.page = 1, .sprite = &DressUP::sareeIcon, .rest = {160, 60}, .startForward = {1160, 60}, .startBack = {-160, 60}},
    {.page = 1, .sprite = &DressUP::salwarIcon, .rest = {320, 60}, .startForward = {1320, 60}, .startBack = {-320, 60}},
    {.page = 1, .sprite = &DressUP::hairIcon, .rest = {480, 60}, .startForward = {1480, 60}, .startBack = {-480, 60}},
    {.page = 2, .sprite = &DressUP::necklaceIcon, .rest = {160, 60}, .startForward = {1160, 60}, .startBack = {-160, 60}},
    {.page = 2, .sprite = &DressUP::earringIcon, .rest = {320, 60}, .startForward = {1320, 60}, .startBack = {-320, 60}},
    {.page = 2, .sprite = &DressUP::bindiIcon, .rest = {480, 60}, .startForward = {1480, 60}, .startBack = {-480, 60}},
    {.page = 3, .sprite = &DressUP::tikaIcon, .rest = {160, 60}, .startForward = {1160, 60}, .startBack = {-160, 60}},
    {.page = 3, .sprite = &DressUP::noseRingIcon, .rest = {320, 60}, .startForward = {1320, 60}, .startBack = {-320, 60}},
    {.page = 3, .sprite = &DressUP::latkanIcon, .rest = {480, 60}, .startForward = {1480, 60}, .startBack = {-480, 60}},
};
// clang-format on

void DressUP::bindNavigation() {
  categoryRow_.bind<DressUP>(*this, std::span(DressUPRows::kIconPages), categoryPrevButton, categoryNextButton,
                             kCategoryPages);
  // A new trio starts on its first category, on the half the panel was showing.
  categoryRow_.onTurn = [this](int page) { strip_.pageChanged(firstDressCategoryOfPage(page)); };
  strip_.bind(*this, std::span(thumbSlots), thumbPrevButton, thumbNextButton, std::span(kDressStrip), kStrip);
}

void DressUP::chooseCategory(int category) {
  const DressCategory* chosen = dressCategory(category);
  removeButton->setVisible(chosen && chosen->treatment == Treatment::Jewellery);
  strip_.chooseCategory(category);
}

void DressUP::removeJewellery(int) {
  removeButton->setVisible(false);
  const DressCategory* shown = dressCategory(strip_.category());
  if (shown && shown->treatment == Treatment::Jewellery && shown->page == categoryRow_.page()) {
    (this->*shown->worn)->setVisible(false);
  }
}

void DressUP::turnHalf(int delta) { strip_.turnHalf(delta); }

void DressUP::turnPage(int delta) { categoryRow_.turn(delta, delta < 0 ? categoryPrevButton : categoryNextButton); }

void DressUP::selectSlot(int slot) {
  selectedSlot = slot;
  SelectIcon_SidePanel();
}
