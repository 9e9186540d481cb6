/*
 * Turns taps on a catalogue screen into a chosen category, a worn item and the marks that show
 * both. A category tap goes to the strip; an item tap passes the touch lock and a check on page
 * and slot, then reaches the station's putOn(). Both then refresh the marks and tell the guidance
 * what was tried. The strip holds the current category and the row holds the shown page, and
 * shelves_ links the two.
 */
#include "frame/CatalogueStation.h"

#include <algorithm>

#include "frame/AssetNames.h"

namespace {
// The ring stands a little outside what it marks.
constexpr float kMarkReach = 1.15F;
}  // namespace

// With rest.x at 300 the button enters from 1300 on a forward turn and from -300 on a backward
// one, at an unchanged height.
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
  // Scheduled before the checks below, so a refused tap still gives touch back.
  releaseTouchAfter(lock, kItemLockSeconds);
  CallSound(kItemTapSound);
  const int category = currentCategory();
  // A category off the shown page cannot be worn, and the wardrobe's 11th slot is no item.
  if (!onShownPage(category) || selectedSlot < kFirstItem || selectedSlot > kLastItem) return;
  putOn(category, selectedSlot, lock);
  refreshMarks();
  // Set before markTried(), whose guidance refresh reads it to decide whether the way on pulses.
  itemChosen_ = true;
  markTried(category);
}

bool CatalogueStation::touchThumbSlots(engine::Vec2 point) {
  const int slot = strip_.slotAt(point);
  // Slot 0 means the point missed the strip. A hit counts as handled even when the item is then
  // refused.
  if (slot == 0) return false;
  selectedSlot = slot;
  SelectIcon_SidePanel();
  return true;
}

void CatalogueStation::chooseCategory(int number) {
  categoryChosen(number);
  strip_.chooseCategory(number);
  // Comes after the strip has switched, because the marks are worked out from the strip's
  // category.
  refreshMarks();
  markTried(number);
}

void CatalogueStation::turnPage(int delta) {
  const bool tappedNext = layout_.turnResets == TurnResets::TappedArrow && delta > 0;
  categoryRow_.turn(delta, tappedNext ? categoryNextButton : categoryPrevButton);
  refreshMarks();
}

void CatalogueStation::refreshMarks() {
  const int category = currentCategory();
  engine::Sprite* button = nullptr;
  for (const Shelf& shelf : shelves_) {
    // Both must match: once the row turns away from the category's page, button stays null and
    // both marks hide.
    if (shelf.number == category && shelf.page == categoryRow_.page()) button = shelf.button;
  }
  putMark(categoryMark_, "categoryMark", button);
  const int item = wornItem(category);
  const bool wornShown = button && item >= kFirstItem && item <= kLastItem;
  putMark(itemMark_, "itemMark", wornShown ? strip_.slot(item) : nullptr);
}

void CatalogueStation::putMark(engine::Sprite*& mark, const char* name, engine::Sprite* on) {
  if (!mark) {
    mark = engine::Sprite::create(kMarkImage);
    mark->setName(name);
    addChild(mark);
  }
  // Holds a reference across the move below, since leaving the old parent could otherwise free the
  // mark.
  engine::Ptr<engine::Node> keep(mark);
  if (!on) {
    mark->setVisible(false);
    return;
  }
  if (mark->parent() != on) {
    mark->removeFromParent();
    on->addChild(mark);
  }
  const engine::Size size = on->contentSize();
  const engine::Size own = mark->contentSize();
  mark->setPosition(size.width * 0.5F, size.height * 0.5F);
  // Sized by the longer side: on a 100 by 80 thumbnail a mark 50 wide gets scale 100 * 1.15 / 50 =
  // 2.3. The floor of 1 avoids dividing by zero.
  mark->setScale(std::max(size.width, size.height) * kMarkReach / std::max(1.0F, own.width));
  mark->setVisible(true);
}

void CatalogueStation::dumpFields(nlohmann::json& out) const {
  TwinklingScreen::dumpFields(out);
  nlohmann::json station = {
      {"categoryPage", categoryPage()},       {"pageDirection", static_cast<int>(categoryRow_.direction())},
      {"currentCategory", currentCategory()}, {"thumbPage", thumbPage()},
      {"selectedSlot", selectedSlot},         {"menuOpen", menuOpen() ? 1 : 0}};
  // Must run before the move below, which empties the local object.
  dumpStationFields(station);
  out["station"] = std::move(station);
  nlohmann::json guidance = guidance_.describe();
  guidance["triedCategories"] = tried_;
  guidance["itemChosen"] = itemChosen_ ? 1 : 0;
  out["guidance"] = std::move(guidance);
}
