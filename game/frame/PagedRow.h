// PagedRow: a row of items paged by two arrows (the spa's stages, the stations' category
// pages). Showing a page locks touch for the slide, hides every item, lets the station add
// its quirks, and slides the page's items in from the side the last turn came from. The
// start points are stored per row, since not every station's follow one rule.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/scene/Sprite.h"
#include "frame/FieldRef.h"
#include "frame/Placement.h"

class ScreenLayer;

// Arrow opacities: a tap reaches an arrow only at exactly kArrowEnabled.
inline constexpr int kArrowEnabled = 255;
inline constexpr int kArrowResting = 120;

template <class Screen>
struct PageRow {
  int page = 0;
  int toPage = 0;  // the last page the item also shows on (0: only `page`)
  FieldRef<Screen> sprite{};
  engine::Vec2 rest{};          // design point
  engine::Vec2 startForward{};  // design point, after a next-page turn
  engine::Vec2 startBack{};     // design point, after a previous-page turn and at first
};

struct PagedRowSetup {
  int pageCount = 1;
  Place place = Place::Screen;
  double lockSeconds = 0.81;  // touch comes back just after the 0.8 s slide
};

enum class PageDirection { None = 0, Forward = 1, Back = 2 };

// What an arrow's turn cancels on the screen itself, by tag: a pending praise, a burst's
// sparkle still to sound and the touch locks' delayed releases (the turn's slide takes a lock
// of its own). Whatever else the screen runs goes on.
void stopTurnedOverActions(ScreenLayer& screen);

class PagedRow {
 public:
  struct Item {
    int firstPage;
    int lastPage;
    engine::Sprite* sprite;
    engine::Vec2 rest;  // window points from here on
    engine::Vec2 startForward;
    engine::Vec2 startBack;
  };

  // Reads the rows against the screen's created sprites (call after they exist).
  template <class Screen>
  void bind(Screen& screen, std::span<const PageRow<Screen>> rows, engine::Sprite* prevArrow, engine::Sprite* nextArrow,
            const PagedRowSetup& setup) {
    std::vector<Item> items;
    const Placement placement = screen.placement();
    for (const PageRow<Screen>& row : rows) {
      items.push_back({row.page, row.toPage ? row.toPage : row.page, row.sprite.of(screen),
                       placement.at(setup.place, row.rest), placement.at(setup.place, row.startForward),
                       placement.at(setup.place, row.startBack)});
    }
    bindItems(screen, std::move(items), prevArrow, nextArrow, setup);
  }
  void bindItems(ScreenLayer& screen, std::vector<Item> items, engine::Sprite* prevArrow, engine::Sprite* nextArrow,
                 const PagedRowSetup& setup);

  int page() const { return page_; }
  PageDirection direction() const { return direction_; }
  // Window rest points of the shown page's items, in row order (the stations' slot fields).
  const std::vector<engine::Vec2>& restPoints() const { return restPoints_; }

  // NextPreMethod_Call: lock touch for the slide, hide every item, dim the arrow at an end,
  // run onShow, then slide the page's items in. A page outside 1..pageCount shows nothing.
  void show(int page, PageDirection direction);
  // An arrow tap: stops the screen's pending praise and lock releases and `resetArrow`'s
  // actions and gives it back its scale, moves one page (delta -1 or +1, kept within the
  // pages), runs onTurn, then show().
  void turn(int delta, engine::Sprite* resetArrow);

  // Station quirks: what a page change or a page's show does besides the row (the spa's
  // emitters and mask images, the make-up's first category of the page).
  std::function<void(int page)> onTurn;
  std::function<void(int page)> onShow;

 private:
  void dimArrows();

  ScreenLayer* screen_ = nullptr;
  std::vector<Item> items_;
  std::vector<engine::Vec2> restPoints_;
  engine::Sprite* prevArrow_ = nullptr;
  engine::Sprite* nextArrow_ = nullptr;
  PagedRowSetup setup_;
  int page_ = 1;
  PageDirection direction_ = PageDirection::None;
};
