/*
 * Places four buttons on one folded point and moves three of them out to their slots and back. A
 * touch is matched to a button and handed to press(), and the settings, like and sound buttons go
 * on to MenuAnimation(), which opens or folds according to open_. Either animation takes a touch
 * lock and gives it back through the action of the button in the last slot. bind() has to come
 * first, as it supplies the screen, buttons and layout that the rest works from.
 */
#include "frame/FoldOutMenu.h"

#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/core/Log.h"
#include "frame/ScreenLayer.h"
#include "platform/InterfaceJNI.h"

namespace {
constexpr const char* kLikeImage = "bt_like.png";
constexpr const char* kBackImage = "Next_Bt.png";
constexpr const char* kSettingsImage = "bt_Setting.png";
}  // namespace

MenuButtons FoldOutMenu::create(ScreenLayer& screen, const MenuLayout& layout, void (*backTarget)()) {
  const engine::Vec2 folded = screen.place(layout.place, layout.folded);
  MenuButtons made;
  made.like = screen.addSprite(kLikeImage, folded, "likeButton");
  made.sound = screen.addSoundButton(folded);
  made.back = screen.addSprite(kBackImage, folded, "backButton");
  made.back->setFlippedX(true);
  made.settings = screen.addSprite(kSettingsImage, folded, "settingsButton");
  bind(screen, made, layout, backTarget);
  return made;
}

// Keeps its own copy of the layout but only a pointer to the screen, so the screen must outlive
// the menu's use. Any button may be null here; MenuAnimation() then refuses to run.
void FoldOutMenu::bind(ScreenLayer& screen, const MenuButtons& buttons, const MenuLayout& layout,
                       void (*backTarget)()) {
  screen_ = &screen;
  buttons_ = buttons;
  layout_ = layout;
  backTarget_ = backTarget;
  open_ = false;
  // Runs after screen_ and layout_ are set, because slotPoint() reads both.
  for (engine::Sprite* b : {buttons_.settings, buttons_.back, buttons_.sound, buttons_.like}) {
    if (b) b->setPosition(slotPoint(0));
  }
}

// Steps are added in design units before placing: with kSpaMenu, slot 2 is (55, 1075 - 2 * 100) =
// (55, 875). Without a screen the design point comes back unplaced.
engine::Vec2 FoldOutMenu::slotPoint(int slot) const {
  const auto k = static_cast<float>(slot);
  const engine::Vec2 design{layout_.folded.x + k * layout_.step.x, layout_.folded.y + k * layout_.step.y};
  return screen_ ? screen_->place(layout_.place, design) : design;
}

void FoldOutMenu::MenuAnimation() {
  if (!screen_) return;
  if (!buttons_.settings || !buttons_.back || !buttons_.sound || !buttons_.like) {
    // A half-bound menu would lock touch with nothing left to give it back.
    engine::logError("menu", "the settings menu is missing a button; it stays as it is");
    return;
  }
  if (open_) {
    fold();
  } else {
    open();
  }
}

namespace {
// A button's walk: optional wait, then one move per slot, then (the last button) the release.
engine::Action* walk(double wait, const std::vector<engine::Vec2>& points, double perSlot, engine::Action* last) {
  // Returns null when there is no wait, no point and no last action.
  std::vector<engine::Action*> steps;
  if (wait > 0) steps.push_back(engine::DelayTime::create(wait));
  for (engine::Vec2 p : points) steps.push_back(engine::MoveTo::create(perSlot, p));
  if (last) steps.push_back(last);
  engine::Action* sequence = nullptr;
  // Sequence takes an initializer list; build it pairwise.
  for (engine::Action* a : steps) sequence = sequence ? engine::Sequence::create({sequence, a}) : a;
  return sequence;
}
}  // namespace

void FoldOutMenu::open() {
  const int lock = screen_->lockTouch();
  // Flips as the movement starts, so isOpen() tells where the menu is heading, not whether the
  // buttons have arrived.
  open_ = true;
  buttons_.settings->setPosition(slotPoint(0));
  screen_->runPressBounce(buttons_.settings);
  engine::Sprite* order[kSlots] = {buttons_.back, buttons_.sound, buttons_.like};
  for (int slot = 1; slot <= kSlots; ++slot) {
    std::vector<engine::Vec2> points;
    // A button passes through the nearer slots on its way: like visits slots 1, 2 and 3, so at 0.3
    // s a step it arrives after 0.9 s, while back needs 0.3 s.
    for (int s = 1; s <= slot; ++s) points.push_back(slotPoint(s));
    // Slot 3 has the longest walk, so releasing from it keeps touch locked until the other two
    // have arrived.
    engine::Action* release =
        slot == kSlots ? engine::CallFunc::create(screen_, &ScreenLayer::releaseTouch, lock) : nullptr;
    order[slot - 1]->runAction(walk(0, points, layout_.slotSeconds, release));
  }
}

void FoldOutMenu::fold() {
  const int lock = screen_->lockTouch();
  open_ = false;
  buttons_.settings->setPosition(slotPoint(0));
  engine::Sprite* order[kSlots] = {buttons_.back, buttons_.sound, buttons_.like};
  const bool vertical = layout_.style == FoldStyle::Vertical;
  for (int slot = 1; slot <= kSlots; ++slot) {
    // Vertical: each button first rests a step on its own slot, so all arrive together after
    // (kSlots + 2) steps; sideways: each goes straight back, arriving after kSlots steps.
    const int waitSteps = vertical ? kSlots + 1 - slot : kSlots - slot;
    std::vector<engine::Vec2> points;
    // The vertical walk begins with the button's own slot, a move that goes nowhere and serves as
    // its rest; the sideways walk begins one slot nearer. Both end on slot 0.
    for (int s = vertical ? slot : slot - 1; s >= 0; --s) points.push_back(slotPoint(s));
    engine::Action* release =
        slot == kSlots ? engine::CallFunc::create(screen_, &ScreenLayer::releaseTouch, lock) : nullptr;
    order[slot - 1]->runAction(walk(waitSteps * layout_.slotSeconds, points, layout_.slotSeconds, release));
  }
}

void FoldOutMenu::press(MenuButton button) {
  if (!screen_) return;
  switch (button) {
    case MenuButton::Settings:
      screen_->CallSound(kClick);
      MenuAnimation();
      break;
    case MenuButton::Like:
      screen_->runPressBounce(buttons_.like);
      screen_->CallSound(kClick);
      MenuAnimation();
      // The rating page is handed over as a callback, so it opens through the grown-up gate and
      // not straight from the tap.
      screen_->askGrownUp([] { InterfaceJNI::RateGame(); });
      break;
    case MenuButton::Back:
      screen_->runPressBounce(buttons_.back);
      screen_->CallSound(kClick);
      InterfaceJNI::IntertialCall();
      // Leaves open_ as it was: unlike the other three buttons, back does not fold the menu. A
      // null target means no screen change from here.
      if (backTarget_) backTarget_();
      break;
    case MenuButton::Sound:
      screen_->toggleSound();
      screen_->runPressBounce(buttons_.sound);
      screen_->CallSound(kClick);
      MenuAnimation();
      break;
  }
}

bool FoldOutMenu::touch(engine::Vec2 point) {
  // The order decides who gets a tap on overlapping buttons. While folded they share one point, so
  // settings must come first or the menu could not be opened there.
  const std::pair<engine::Sprite*, MenuButton> order[] = {{buttons_.settings, MenuButton::Settings},
                                                          {buttons_.like, MenuButton::Like},
                                                          {buttons_.back, MenuButton::Back},
                                                          {buttons_.sound, MenuButton::Sound}};
  for (const auto& [sprite, button] : order) {
    if (sprite && sprite->boundingBox().containsPoint(point)) {
      press(button);
      return true;
    }
  }
  return false;
}

void FoldOutMenu::setVisible(bool visible) {
  for (engine::Sprite* b : {buttons_.like, buttons_.sound, buttons_.back, buttons_.settings}) {
    if (b) b->setVisible(visible);
  }
}
