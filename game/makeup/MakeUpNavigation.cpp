// Finding an item: pages of category buttons on the bottom panel and the two halves of the
// side panel's strip. A page change picks the page's first category and returns the strip to
// its first half.
#include <vector>

#include "makeup/MakeUp.h"

namespace {
constexpr int kCategoryPages = 3;
constexpr double kPageLockSeconds = 0.81;
// A button slides in from 1000 design units right of its rest point, or from as far left of
// the edge as it rests right of it.
constexpr float kForwardStart = 1000;
}  // namespace

std::span<const PageRow<MakeUp>> MakeUp::pageRows() {
  using M = MakeUp;
  struct Rest {
    int page;
    engine::Sprite* MakeUp::*sprite;
    engine::Vec2 at;
  };
  static const Rest kRests[] = {
      {1, &M::eyeballButton, {180, 125}}, {1, &M::eyelashButton, {340, 170}},   {1, &M::lipstickButton, {485, 172}},
      {1, &M::lipstickShadow, {485, 96}}, {2, &M::eyeshadowButton, {190, 145}}, {2, &M::eyelinerButton, {444, 120}},
      {3, &M::eyebrowButton, {215, 122}}, {3, &M::blushButton, {400, 136}},
  };
  static const std::vector<PageRow<MakeUp>> kRows = [] {
    std::vector<PageRow<MakeUp>> rows;
    for (const Rest& r : kRests) {
      rows.push_back({.page = r.page,
                      .sprite = r.sprite,
                      .rest = r.at,
                      .startForward = {r.at.x + kForwardStart, r.at.y},
                      .startBack = {-r.at.x, r.at.y}});
    }
    return rows;
  }();
  return kRows;
}

void MakeUp::bindCategoryRow() {
  categoryRow_.bind<MakeUp>(*this, pageRows(), categoryPrevButton, categoryNextButton,
                            {.pageCount = kCategoryPages, .place = Place::Screen, .lockSeconds = kPageLockSeconds});
  categoryRow_.onTurn = [this](int page) { strip_.pageChanged(firstCategoryOfPage(page)); };
}

void MakeUp::bindStrip() {
  static const std::vector<StripCategory> kStrip = [] {
    std::vector<StripCategory> strip;
    for (const MakeUpCategory& c : categories()) strip.push_back({c.thumbnailPattern, c.slotY});
    return strip;
  }();
  strip_.bind(*this, thumbSlots, thumbPrevButton, thumbNextButton, kStrip,
              {.column = static_cast<float>(559 - kPanelShiftX), .place = Place::Panel, .pageChangeResetsHalf = true});
}

void MakeUp::Choose_Item() { strip_.fill(); }

void MakeUp::NextPreMethod_Call() { categoryRow_.show(categoryRow_.page(), categoryRow_.direction()); }

void MakeUp::chooseCategory(int number) { strip_.chooseCategory(number); }

void MakeUp::turnHalf(int delta) { strip_.turnHalf(delta); }

void MakeUp::turnPage(int delta) { categoryRow_.turn(delta, categoryPrevButton); }
