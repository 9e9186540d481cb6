// FoldOutMenu: a station's settings menu — the settings button with back, music and like
// folded under it — its four buttons' reactions and the open and fold animations, which
// hold a touch lock until the last button arrives. The menu keeps its buttons and answers
// their touches; the stations differ only in data.
#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Sprite.h"
#include "frame/Placement.h"

class ScreenLayer;

enum class FoldStyle {
  // Unfolds downwards; folding waits per slot and walks each button back through every slot
  // (spa, dress-up: 0.9 s open, 1.5 s fold).
  Vertical,
  // Fans out sideways and folds straight back (make-up: 0.9 s each way).
  Sideways,
};

enum class MenuButton { Settings = 0, Like = 1, Back = 2, Sound = 3 };

struct MenuLayout {
  engine::Vec2 folded{};  // design point of the settings button and the folded stack
  engine::Vec2 step{};    // design units from one open slot to the next
  FoldStyle style = FoldStyle::Vertical;
  Place place = Place::Margin;
  double slotSeconds = 0.3;
};

inline constexpr MenuLayout kSpaMenu{.folded = {55, 1075}, .step = {0, -100}, .style = FoldStyle::Vertical};
inline constexpr MenuLayout kMakeUpMenu{.folded = {55, 1075}, .step = {100, 0}, .style = FoldStyle::Sideways};
inline constexpr MenuLayout kDressUPMenu{.folded = {55, 1075}, .step = {0, -100}, .style = FoldStyle::Vertical};

struct MenuButtons {
  engine::Sprite* settings = nullptr;
  engine::Sprite* back = nullptr;
  engine::Sprite* sound = nullptr;
  engine::Sprite* like = nullptr;
};

class FoldOutMenu {
 public:
  // Open slots: back 1, sound 2, like 3 steps from the folded point.
  static constexpr int kSlots = 3;
  static constexpr const char* kClick = "PlayButton.mp3";

  // Creates like, sound (the frame's soundButton, showing the saved choice), back (mirrored)
  // and settings in that order, so settings covers the folded stack; binds them.
  MenuButtons create(ScreenLayer& screen, const MenuLayout& layout, void (*backTarget)());
  // For buttons a station made itself; puts them on the folded point.
  void bind(ScreenLayer& screen, const MenuButtons& buttons, const MenuLayout& layout, void (*backTarget)());

  bool isOpen() const { return open_; }  // menuOpen
  const MenuButtons& buttons() const { return buttons_; }
  // Window point of slot 0 (folded) to kSlots.
  engine::Vec2 slotPoint(int slot) const;

  // Opens a folded menu, folds an open one; touch is locked until the like button arrives.
  void MenuAnimation();
  // What each button does when tapped.
  void press(MenuButton button);
  // The stations' first-match order: settings, like, back, sound (no condition). True when
  // one of them was hit.
  bool touch(engine::Vec2 point);
  // Shows or hides all four buttons where they stand (the snapshot leaves them out).
  void setVisible(bool visible);

 private:
  void open();
  void fold();

  ScreenLayer* screen_ = nullptr;
  MenuButtons buttons_;
  MenuLayout layout_{};
  void (*backTarget_)() = nullptr;
  bool open_ = false;
};
