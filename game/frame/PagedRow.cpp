/*
 * Pages a row of items: bindItems() stores the row, turn() works out the new page and show()
 * rebuilds the view for it. Both do nothing until a screen is bound. Both write page_, which the
 * next turn counts from.
 */
#include "frame/PagedRow.h"

#include <algorithm>

#include "frame/Reward.h"
#include "frame/ScreenLayer.h"
#include "frame/SlideIn.h"

void stopTurnedOverActions(ScreenLayer& screen) {
  screen.stopActionByTag(Reward::kPraiseTag);
  screen.stopActionByTag(Reward::kBurstSoundTag);
  screen.stopActionByTag(TouchLocks::kReleaseTag);
}

void PagedRow::bindItems(ScreenLayer& screen, std::vector<Item> items, engine::Sprite* prevArrow,
                         engine::Sprite* nextArrow, const PagedRowSetup& setup) {
  screen_ = &screen;
  items_ = std::move(items);
  prevArrow_ = prevArrow;
  nextArrow_ = nextArrow;
  setup_ = setup;
}

// On page 1 of 3 the previous arrow gets 120 and the next 255; with a single page both rest.
void PagedRow::dimArrows() {
  if (prevArrow_) prevArrow_->setOpacity(page_ <= 1 ? kArrowResting : kArrowEnabled);
  if (nextArrow_) nextArrow_->setOpacity(page_ >= setup_.pageCount ? kArrowResting : kArrowEnabled);
}

void PagedRow::show(int page, PageDirection direction) {
  if (!screen_) return;
  page_ = page;
  direction_ = direction;
  screen_->lockTouchFor(setup_.lockSeconds);
  for (const Item& item : items_) {
    if (item.sprite) item.sprite->setVisible(false);
  }
  restPoints_.clear();
  // page_ already holds the outside value here, and the next turn clamps from it: 5 of 3, turned
  // by -1, gives 3.
  if (page < 1 || page > setup_.pageCount) return;
  dimArrows();
  if (onShow) onShow(page);
  for (const Item& item : items_) {
    if (!item.sprite || page < item.firstPage || page > item.lastPage) continue;
    item.sprite->setVisible(true);
    slideIn(*item.sprite, direction == PageDirection::Forward ? item.startForward : item.startBack, item.rest);
    restPoints_.push_back(item.rest);
  }
}

void PagedRow::turn(int delta, engine::Sprite* resetArrow) {
  if (!screen_) return;
  // Must come before show(), whose new lock would otherwise lose its own delayed release to this
  // stop.
  stopTurnedOverActions(*screen_);
  if (resetArrow) {
    resetArrow->stopAllActions();
    resetArrow->setScale(screen_->scales().scaleMin);
  }
  // The inner max keeps the clamp's bounds in order when pageCount is 0.
  const int page = std::clamp(page_ + delta, 1, std::max(1, setup_.pageCount));
  page_ = page;
  if (onTurn) onTurn(page);
  show(page, delta > 0 ? PageDirection::Forward : PageDirection::Back);
}
