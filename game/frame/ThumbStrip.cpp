#include "frame/ThumbStrip.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "frame/AssetNames.h"
#include "frame/PagedRow.h"
#include "frame/ScreenLayer.h"

namespace {
// Slots 5 and 10 close the pop-in with a click each: two clicks at the same moment.
bool clicks(std::size_t slotIndex) { return slotIndex == 4 || slotIndex == 9; }
}  // namespace

void ThumbStrip::bind(ScreenLayer& screen, std::span<engine::Sprite* const> slots, engine::Sprite* prevArrow,
                      engine::Sprite* nextArrow, std::span<const StripCategory> categories, const StripSetup& setup) {
  screen_ = &screen;
  slots_.assign(slots.begin(), slots.end());
  prevArrow_ = prevArrow;
  nextArrow_ = nextArrow;
  categories_ = categories;
  setup_ = setup;
}

void ThumbStrip::setState(int category, int half) {
  category_ = category;
  half_ = half;
}

void ThumbStrip::showArrows() {
  if (prevArrow_) prevArrow_->setOpacity(half_ == 2 ? kArrowEnabled : kArrowResting);
  if (nextArrow_) nextArrow_->setOpacity(half_ == 1 ? kArrowEnabled : kArrowResting);
}

void ThumbStrip::fill() {
  if (!screen_) return;
  const float full = screen_->scales().scaleMin;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    engine::Sprite* slot = slots_[i];
    if (!slot) continue;
    // A pop-in still running from a quick earlier fill would double the clicks.
    slot->stopAllActions();
    slot->setScale(0);
    if (clicks(i)) {
      slot->runAction(engine::Sequence::create({engine::ScaleTo::create(setup_.popSeconds, full),
                                                engine::CallFunc::create(screen_, &ScreenLayer::CallSound, setup_.click)}));
    } else {
      slot->runAction(engine::ScaleTo::create(setup_.popSeconds, full));
    }
  }
  if (half_ == 1 || half_ == 2) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      const bool firstHalf = i < kHalfSize;
      const bool inStrip = i < 2 * kHalfSize;
      if (slots_[i]) slots_[i]->setVisible(inStrip && firstHalf == (half_ == 1));
    }
  }
  if (category_ < 1 || category_ > static_cast<int>(categories_.size())) return;
  const StripCategory& c = categories_[static_cast<std::size_t>(category_ - 1)];
  const Placement placement = screen_->placement();
  for (std::size_t i = 0; i < slots_.size() && i < 2 * kHalfSize; ++i) {
    if (!slots_[i]) continue;
    slots_[i]->setPosition(placement.at(setup_.place, {setup_.column, c.y[i % kHalfSize]}));
    slots_[i]->setTexture(numberedFile(c.pattern, static_cast<int>(i) + 1));
  }
}

void ThumbStrip::chooseCategory(int category) {
  category_ = category;
  half_ = 1;
  showArrows();
  fill();
}

void ThumbStrip::turnHalf(int delta) {
  if (!screen_) return;
  half_ = delta < 0 ? 1 : 2;
  stopTurnedOverActions(*screen_);
  if (prevArrow_) {
    prevArrow_->stopAllActions();
    prevArrow_->setScale(screen_->scales().scaleMin);
  }
  showArrows();
  fill();
}

void ThumbStrip::pageChanged(int category) {
  category_ = category;
  if (setup_.pageChangeResetsHalf) {
    half_ = 1;
    showArrows();
  }
  fill();
}
