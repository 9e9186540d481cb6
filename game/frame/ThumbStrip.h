// ThumbStrip: the side panel of item thumbnails. Slot n always shows item n of the current
// category; five slots show at a time (one half), slots 6-10 standing on 1-5. A fill pops
// the slots in from nothing with two clicks at the end; two arrows switch halves.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/scene/Sprite.h"
#include "frame/Placement.h"

class ScreenLayer;

struct StripCategory {
  const char* pattern = "";    // "…%d.png": item n's thumbnail
  std::array<float, 5> y{};    // design y of slots 1 to 5 (and 6 to 10)
};

struct StripSetup {
  float column = 0;          // design x of the slots
  Place place = Place::Panel;
  // A category-page change returns the strip to half 1 (make-up) or keeps the half (dress-up).
  bool pageChangeResetsHalf = true;
  const char* click = "btn_click.mp3";
  double popSeconds = 0.3;
};

class ThumbStrip {
 public:
  static constexpr int kHalfSize = 5;

  // `slots` are the created slot sprites in slot order (10, or 11 with the last always
  // hidden); read once here.
  void bind(ScreenLayer& screen, std::span<engine::Sprite* const> slots, engine::Sprite* prevArrow,
            engine::Sprite* nextArrow, std::span<const StripCategory> categories, const StripSetup& setup);

  int category() const { return category_; }  // currentCategory, 1-based
  int half() const { return half_; }          // thumbPage, 1 or 2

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

  ScreenLayer* screen_ = nullptr;
  std::vector<engine::Sprite*> slots_;
  engine::Sprite* prevArrow_ = nullptr;
  engine::Sprite* nextArrow_ = nullptr;
  std::span<const StripCategory> categories_;
  StripSetup setup_;
  int category_ = 1;
  int half_ = 1;
};
