// ThumbStrip: the side panel of item thumbnails. Slot n always shows item n of the current
// category; five slots show at a time (one half), slots 6-10 standing on 1-5. A fill pops
// the slots in from nothing with two clicks at the end; two arrows switch halves. The strip
// makes its slots and arrows and answers their touches itself.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "frame/Placement.h"

class ScreenLayer;

struct StripCategory {
  const char* pattern = "";  // "…%d.png": item n's thumbnail
  std::array<float, 5> y{};  // design y of slots 1 to 5 (and 6 to 10)
};

struct StripSetup {
  // 10, or 11 on the wardrobe, whose 11th slot never shows and keeps `spareImage`.
  int slotCount = 10;
  const char* spareImage = "";
  float column = 0;  // design x of the slots and the arrows
  Place place = Place::Panel;
  float prevArrowY = 0;  // design y of the arrows, above and below the slots
  float nextArrowY = 0;
  // A category-page change returns the strip to half 1 (make-up) or keeps the half (dress-up).
  bool pageChangeResetsHalf = true;
  const char* click = "btn_click.mp3";
  double popSeconds = 0.3;
};

class ThumbStrip {
 public:
  static constexpr int kHalfSize = 5;
  static constexpr int kMaxSlots = 11;
  static constexpr const char* kPrevImage = "Mackup_Side_Prev.png";
  static constexpr const char* kNextImage = "Mackup_SideNext.png";

  // Before the strip makes anything: its screen, categories (1 first) and layout.
  void bind(ScreenLayer& screen, std::span<const StripCategory> categories, const StripSetup& setup);
  // The slots ("thumbSlots[0]" ...), showing the first category's half 1 at its places; slots
  // 6 on hidden. Then, where the screen's order wants them, the arrows ("thumbPrevButton"
  // dimmed, "thumbNextButton").
  void addSlots();
  void addArrows();

  int category() const { return category_; }  // currentCategory, 1-based
  int half() const { return half_; }          // thumbPage, 1 or 2
  // Slot 1 to slotCount; null outside.
  engine::Sprite* slot(int number) const;

  // The first visible slot under `point` (slot order), or 0.
  int slotAt(engine::Vec2 point) const;
  // An enabled arrow under `point` turns the half; true then.
  bool touchArrows(engine::Vec2 point);
  // Hides every slot and both arrows; showAll() brings back the arrows and the shown half.
  void hideAll();
  void showAll();

  // Choose_Item: stops the slots' running pop-ins, shows the half, places and names the slots
  // for the category, pops them in; slots 5 and 10 click when they are full size.
  void fill();
  // A category button: that category on half 1.
  void chooseCategory(int category);
  // A half arrow (delta -1 or +1): stops the screen's pending praise and lock releases and
  // the previous arrow's actions, gives that arrow back its scale, moves the half and refills.
  void turnHalf(int delta);
  // A category page changed to one whose first category is `category`.
  void pageChanged(int category);
  // Sets the state without filling (set-up).
  void setState(int category, int half);

 private:
  void showArrows();
  engine::Sprite* addSprite(const char* name, const std::string& image, engine::Vec2 at, int index, bool hidden,
                            int opacity);

  ScreenLayer* screen_ = nullptr;
  std::vector<engine::Sprite*> slots_;
  engine::Sprite* prevArrow_ = nullptr;
  engine::Sprite* nextArrow_ = nullptr;
  std::span<const StripCategory> categories_;
  StripSetup setup_;
  int category_ = 1;
  int half_ = 1;
};
