/*
 * Shows a category's ten items five at a time by stacking two sets of slots on the same five
 * places and making just one set visible. bind() comes first, then addSlots() and addArrows()
 * create the sprites; before that, fills and turns return early or find nothing to act on. Arrow
 * taps, category choices and page changes update category_, half_ or both and then go through
 * fill(), which reads the two to set pictures, places and visibility.
 */
#include "frame/ThumbStrip.h"

#include <algorithm>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "frame/AssetNames.h"
#include "frame/PagedRow.h"
#include "frame/ScreenLayer.h"
#include "frame/SpriteRows.h"
#include "frame/TouchRows.h"

namespace {
// Slots 5 and 10 close the pop-in with a click each: two clicks at the same moment.
bool clicks(std::size_t slotIndex) { return slotIndex == 4 || slotIndex == 9; }
constexpr int kOpaque = 255;
}  // namespace

// The setup is copied, but the screen pointer and the span only refer, so the screen and the
// category array must outlive the strip.
void ThumbStrip::bind(ScreenLayer& screen, std::span<const StripCategory> categories, const StripSetup& setup) {
  screen_ = &screen;
  categories_ = categories;
  setup_ = setup;
}

engine::Sprite* ThumbStrip::addSprite(const char* name, const std::string& image, engine::Vec2 at, int index,
                                      bool hidden, int opacity) {
  // look.image borrows the characters of `image`, so look must not be kept beyond this call.
  const SpriteLook look{
      .name = name, .image = image.c_str(), .place = setup_.place, .at = at, .hidden = hidden, .opacity = opacity};
  return createRowSprite(*screen_, look, screen_->placement(), index);
}

void ThumbStrip::addSlots() {
  if (!screen_) return;
  slots_.clear();
  const int count = std::clamp(setup_.slotCount, 0, kMaxSlots);
  for (int i = 0; i < count; ++i) {
    // With 11 slots, indexes 0 to 9 take items 1 to 10; index 10 lies outside both halves and gets
    // the spare image.
    const bool inStrip = i < 2 * kHalfSize;
    const std::string image =
        inStrip && !categories_.empty() ? numberedFile(categories_.front().pattern, i + 1) : setup_.spareImage;
    // The remainder stacks the halves: index 7 gives 7 % 5 = 2, the same y as index 2.
    const float y = categories_.empty() ? 0 : categories_.front().y[static_cast<std::size_t>(i % kHalfSize)];
    slots_.push_back(addSprite("thumbSlots", image, {setup_.column, y}, i, i >= kHalfSize, kOpaque));
  }
}

void ThumbStrip::addArrows() {
  if (!screen_) return;
  prevArrow_ = addSprite("thumbPrevButton", kPrevImage, {setup_.column, setup_.prevArrowY}, -1, false, kArrowResting);
  nextArrow_ = addSprite("thumbNextButton", kNextImage, {setup_.column, setup_.nextArrowY}, -1, false, kArrowEnabled);
}

engine::Sprite* ThumbStrip::slot(int number) const {
  if (number < 1 || number > static_cast<int>(slots_.size())) return nullptr;
  return slots_[static_cast<std::size_t>(number - 1)];
}

int ThumbStrip::slotAt(engine::Vec2 point) const {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // Slots 1 and 6 share a place, so the visibility test is what picks the item of the half on
    // show.
    if (touchRowMatches(slots_[i], TouchIf::Visible, point)) return static_cast<int>(i) + 1;
  }
  return 0;
}

namespace {
// The half arrows' art is a thin chevron; a fingertip needs this much height, centred on it.
constexpr float kArrowTouchHeight = 60;

bool arrowTouched(const engine::Sprite* arrow, engine::Vec2 point) {
  if (!arrow || arrow->opacity() != 255) return false;
  engine::Rect area = arrow->boundingBox();
  // A box 40 high at y 100 becomes 60 high at y 90, 10 more on each side.
  if (area.size.height < kArrowTouchHeight) {
    area.origin.y -= (kArrowTouchHeight - area.size.height) * 0.5F;
    area.size.height = kArrowTouchHeight;
  }
  return area.containsPoint(point);
}
}  // namespace

bool ThumbStrip::touchArrows(engine::Vec2 point) {
  if (arrowTouched(prevArrow_, point)) {
    turnHalf(-1);
    return true;
  }
  if (arrowTouched(nextArrow_, point)) {
    turnHalf(+1);
    return true;
  }
  return false;
}

void ThumbStrip::hideAll() {
  for (engine::Sprite* s : slots_) {
    if (s) s->setVisible(false);
  }
  if (prevArrow_) prevArrow_->setVisible(false);
  if (nextArrow_) nextArrow_->setVisible(false);
}

void ThumbStrip::showAll() {
  constexpr auto kHalf = static_cast<std::size_t>(kHalfSize);
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const bool firstHalf = i < kHalf;
    const bool inStrip = i < 2 * kHalf;
    // Half 1 shows indexes 0 to 4, half 2 indexes 5 to 9; index 10 fails inStrip and stays hidden.
    if (slots_[i]) slots_[i]->setVisible(inStrip && firstHalf == (half_ == 1));
  }
  if (prevArrow_) prevArrow_->setVisible(true);
  if (nextArrow_) nextArrow_->setVisible(true);
}

void ThumbStrip::setState(int category, int half) {
  category_ = category;
  half_ = half;
}

void ThumbStrip::showArrows() {
  // arrowTouched() reads this opacity, so it governs which arrow answers as well as how each
  // looks.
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
    // ScaleTo starts from the current scale, so without this a slot already at full size would not
    // pop.
    slot->setScale(0);
    // The click is chained behind the growth on the slot itself, so stopping that slot's actions
    // early also drops its click.
    if (clicks(i)) {
      slot->runAction(
          engine::Sequence::create({engine::ScaleTo::create(setup_.popSeconds, full),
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
  // A category outside the table still pops the slots in, but they keep their former pictures and
  // places.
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
  // The sign alone selects the half, so repeating a direction stays on the same half instead of
  // running past 1 or 2.
  half_ = delta < 0 ? 1 : 2;
  stopTurnedOverActions(*screen_);
  if (prevArrow_) {
    // An action stopped midway could leave the arrow at an in-between size, hence the scale reset
    // after it.
    prevArrow_->stopAllActions();
    prevArrow_->setScale(screen_->scales().scaleMin);
  }
  showArrows();
  fill();
}

void ThumbStrip::pageChanged(int category) {
  category_ = category;
  if (setup_.pageChangeResetsHalf) {
    // half_ changes before showArrows() and fill() because both read it.
    half_ = 1;
    showArrows();
  }
  fill();
}
