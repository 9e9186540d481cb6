// The paged row over a small screen: the slide-in to the rest point, the arrows, the lock
// while items slide, the stored start points per direction, and the stations' hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ComponentScreen.h"
#include "GameFixture.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "frame/PagedRow.h"
#include "frame/Reward.h"
#include "frame/SpriteRows.h"

using testing_support::Finger;

namespace {

// Drives a PagedRow on a screen with two arrows and three items, where a table gives each item its
// pages, rest point and two start points. The fixture builds the sprites, binds the row to them,
// sets the recording callbacks and only then shows page 1, so that first show is on record when a
// test starts. Tests then play a timetable of taps and expected sprite states, or call the row
// directly. A slide holds the touch lock for 0.8 seconds, so the tests let the first one pass,
// until 0.81, before they turn the page.
struct PagedScreen : testing_support::ComponentScreen {
  PagedScreen() : ComponentScreen(kSpaTraits) {}
  engine::Sprite* prev = nullptr;
  engine::Sprite* next = nullptr;
  engine::Sprite* soap = nullptr;
  engine::Sprite* shower = nullptr;
  engine::Sprite* mask = nullptr;
  PagedRow row;
  // Page numbers in the order the row reports them; the first show adds to shows but not to turns.
  std::vector<int> turns, shows;
};

// The back arrow is made at opacity 220, yet the tests expect 120 or 255, so the row must set the
// arrows' opacity itself.
const SpriteRow<PagedScreen> kSprites[] = {
    {.field = &PagedScreen::prev, .look = {.name = "prev", .image = "BT_Back.png", .at = {45, 155}, .opacity = 220}},
    {.field = &PagedScreen::next, .look = {.name = "next", .image = "BT_Prive.png", .at = {595, 155}}},
    {.field = &PagedScreen::soap, .look = {.name = "soap", .image = "Soap_Thumb1.png", .at = {165, 165}}},
    {.field = &PagedScreen::shower, .look = {.name = "shower", .image = "Shower_Thumb.png", .at = {323, 175}}},
    {.field = &PagedScreen::mask, .look = {.name = "mask", .image = "Spa_Panel_Mask2.png", .at = {165, 150}}},
};

// Like the spa's: backward starts follow no rule, an item shows on a run of pages.
const PageRow<PagedScreen> kPages[] = {
    // clang-format off
    {.page = 1, .sprite = &PagedScreen::soap, .rest = {165, 130}, .startForward = {1165, 130}, .startBack = {-490, 130}},
    {.page = 1, .sprite = &PagedScreen::shower, .rest = {323, 175}, .startForward = {1323, 175}, .startBack = {-323, 175}},
    {.page = 2, .toPage = 3, .sprite = &PagedScreen::mask, .rest = {165, 150}, .startForward = {1165, 150},
     // clang-format on
     .startBack = {-490, 150}},
    {.page = 2,
     .toPage = 3,
     .sprite = &PagedScreen::shower,
     .rest = {323, 175},
     .startForward = {1323, 175},
     .startBack = {-323, 180}},
};

class PagedRowTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    launch();
    step();
    s = engine::make<PagedScreen>();
    s->setUpFor([](testing_support::ComponentScreen& base) {
      auto& p = static_cast<PagedScreen&>(base);
      createSprites<PagedScreen>(p, kSprites, p.placement());
      // Must follow createSprites, since prev and next are null until then. With three pages, page
      // 3 is where the next arrow dims.
      p.row.bind<PagedScreen>(p, kPages, p.prev, p.next, {.pageCount = 3});
      p.row.onTurn = [&p](int page) { p.turns.push_back(page); };
      p.row.onShow = [&p](int page) { p.shows.push_back(page); };
      p.row.show(1, PageDirection::None);
    });
    s->onTouch = [this] {
      // Full opacity stands for an enabled arrow. This check is what stops a tap on a dimmed
      // arrow, before the row is asked to turn.
      if (s->prev->opacity() == 255 && s->prev->boundingBox().containsPoint(s->touchPointValue()))
        s->row.turn(-1, s->prev);
      if (s->next->opacity() == 255 && s->next->boundingBox().containsPoint(s->touchPointValue()))
        s->row.turn(+1, s->next);
    };
  }
  PagedScreen* s = nullptr;
};

// Heights land 60 above the table's, so the soap's rest {165, 130} becomes {165, 190}. With no
// direction the row uses the backward starts: the soap leaves -490, reaches 185 at 0.5, swings
// back to 145 at 0.65 and rests at 165 at 0.8. The turn at 0.81 brings the mask to rest by 1.61,
// again 0.8 later.
TEST_F(PagedRowTest, AtFirstThePageSlidesInFromTheLeftPastItsRestPointAndTouchWaits) {
  play({
      {.node = "soap", .position = engine::Vec2{-490, 190}},
      {.node = "mask", .visible = false},
      {.node = "prev", .opacity = 120},
      {.node = "next", .opacity = 255},
      {.at = 0.5, .node = "soap", .position = engine::Vec2{185, 190}},
      {.at = 0.65, .node = "soap", .position = engine::Vec2{145, 190}},
      {.at = 0.8, .node = "soap", .position = engine::Vec2{165, 190}},
      {.at = 0.8, .node = "shower", .position = engine::Vec2{323, 235}},
      {.at = 0.8, .finger = Finger::Tap, .on = "next"},  // still locked: lost
      {.at = 0.8, .node = "mask", .visible = false},
      {.at = 0.81, .finger = Finger::Tap, .on = "next"},
      {.at = 0.81, .node = "mask", .position = engine::Vec2{1165, 210}, .visible = true},
      {.at = 0.81, .node = "soap", .visible = false},
      {.at = 0.81, .node = "prev", .opacity = 255},
      {.at = 1.61, .node = "mask", .position = engine::Vec2{165, 210}},
  });
  EXPECT_EQ(s->shows, (std::vector<int>{1, 2}));
  EXPECT_EQ(s->turns, (std::vector<int>{2}));
  const std::vector<engine::Vec2> rests{{165, 210}, {323, 235}};
  EXPECT_EQ(s->row.restPoints(), rests);
}

// Each tap waits for the slide before it: turns at 0.81 and 1.65 end at 1.61 and 2.45. The
// shower's height of 240 tells its two rows apart, as page 2 starts it at 180 + 60 while page 1
// would give 175 + 60 = 235.
TEST_F(PagedRowTest, GoingBackUsesTheStoredBackwardStartsAndTheLastPageDimsNext) {
  play({
      {.at = 0.81, .finger = Finger::Tap, .on = "next"},
      {.at = 1.65, .finger = Finger::Tap, .on = "next"},
      {.at = 1.65, .node = "next", .opacity = 120},
      {.at = 2.5, .finger = Finger::Tap, .on = "next"},  // dimmed: nothing
      {.at = 2.5, .finger = Finger::Tap, .on = "prev"},
      {.at = 2.5, .node = "shower", .position = engine::Vec2{-323, 240}},
      {.at = 2.5, .node = "next", .opacity = 255},
  });
  EXPECT_EQ(s->row.page(), 2);
  EXPECT_EQ(s->row.direction(), PageDirection::Back);
}

// The praise would be due at 0.3, so an empty effect list at 0.5 proves it was cancelled by the
// tap at 0.1.
TEST_F(PagedRowTest, ATurnCancelsThePendingPraiseAndGivesTheArrowItsScaleBack) {
  play({{.at = 0.81}});
  Reward::praise(*s, "Wow.mp3", 0.3);
  s->runPressBounce(s->next);
  play({
      {.at = 0.1, .finger = Finger::Tap, .on = "next"},
      {.at = 0.1, .node = "next", .scale = 1.0f},
      {.at = 0.5, .effectsSoFar = std::vector<std::string>{}},
  });
}

// A turn stops what the screen has pending by tag — the praise and the locks' delayed
// releases — and leaves the rest of what the screen runs alone.
TEST_F(PagedRowTest, ATurnStopsThePraiseAndTheLockReleasesButNothingElseOfTheScreen) {
  play({{.at = 0.81}});
  int untaggedRuns = 0;
  s->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.2), engine::CallFunc::create([&untaggedRuns] { ++untaggedRuns; })}));
  Reward::praise(*s, "Wow.mp3", 0.2);
  const int lock = s->lockTouch();
  s->releaseTouchAfter(lock, 0.5);
  // Called on the row itself, because a tap would be lost while the lock taken above holds.
  s->row.turn(+1, s->next);
  EXPECT_EQ(s->getActionByTag(Reward::kPraiseTag), nullptr);
  // Sixty steps are one second, enough for the untagged action at 0.2 and for the slide's release
  // at 0.8.
  step(60);
  EXPECT_EQ(untaggedRuns, 1);
  const std::vector<std::string> heard = effects();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "Wow.mp3"), 0) << "the praise never sounds";
  EXPECT_EQ(s->getActionByTag(TouchLocks::kReleaseTag), nullptr)
      << "the slide's own release has run, the older one is gone";
}

}  // namespace
