#include "frame/CatalogueStation.h"

#include "frame/AssetNames.h"

PagedRow::Item CatalogueStation::pageItem(int page, engine::Sprite* sprite, engine::Vec2 rest) const {
  const Placement rules = placement();
  const Place place = layout_.pages.place;
  return {.firstPage = page,
          .lastPage = page,
          .sprite = sprite,
          .rest = rules.at(place, rest),
          .startForward = rules.at(place, {rest.x + kForwardStart, rest.y}),
          .startBack = rules.at(place, {-rest.x, rest.y})};
}

void CatalogueStation::bindCategoryRow(std::vector<PagedRow::Item> items) {
  categoryRow_.bindItems(*this, std::move(items), categoryPrevButton, categoryNextButton, layout_.pages);
  // A new page starts on its first category; the strip's half follows the station's rule.
  categoryRow_.onTurn = [this](int page) { strip_.pageChanged(firstCategoryOfPage(page)); };
}

void CatalogueStation::addMenu() { menu_.create(*this, layout_.menu, layout_.back); }

int CatalogueStation::firstCategoryOfPage(int page) const {
  for (const Shelf& shelf : shelves_) {
    if (shelf.page == page) return shelf.number;
  }
  return 0;
}

bool CatalogueStation::onShownPage(int category) const {
  for (const Shelf& shelf : shelves_) {
    if (shelf.number == category) return shelf.page == categoryRow_.page();
  }
  return false;
}

void CatalogueStation::SelectIcon_SidePanel() {
  const int lock = lockTouch();
  releaseTouchAfter(lock, kItemLockSeconds);
  CallSound(kItemTapSound);
  const int category = currentCategory();
  // A category off the shown page cannot be worn, and the wardrobe's 11th slot is no item.
  if (!onShownPage(category) || selectedSlot < kFirstItem || selectedSlot > kLastItem) return;
  putOn(category, selectedSlot, lock);
}

bool CatalogueStation::touchThumbSlots(engine::Vec2 point) {
  const int slot = strip_.slotAt(point);
  if (slot == 0) return false;
  selectedSlot = slot;
  SelectIcon_SidePanel();
  return true;
}

void CatalogueStation::chooseCategory(int number) {
  categoryChosen(number);
  strip_.chooseCategory(number);
}

void CatalogueStation::turnPage(int delta) {
  const bool tappedNext = layout_.turnResets == TurnResets::TappedArrow && delta > 0;
  categoryRow_.turn(delta, tappedNext ? categoryNextButton : categoryPrevButton);
}
