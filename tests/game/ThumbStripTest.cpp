// The two-half thumbnail strip over a small screen, with the make-up's and the dress-up's
// variants as rows: the slots and arrows it makes, the pop-in and its two clicks, the halves,
// a page change that resets the half or keeps it, and the touches it answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ComponentScreen.h"
#include "GameFixture.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "frame/Reward.h"
#include "frame/ThumbStrip.h"

using testing_support::Finger;

namespace {

// Both stations use these two pages. The %d takes the item number counted from 1, and the five
// heights serve items 1 to 5 and again 6 to 10. Every height of the second page is 14 above the
// first's, so a slot's place also tells the pages apart.
constexpr StripCategory kCategories[] = {
    {.pattern = "Mackup_Thumb_eyeball%d.png", .y = {831, 737, 643, 549, 454}},
    {.pattern = "Mackup_Thumb_eyelash%d.png", .y = {845, 751, 657, 563, 468}},
};

struct StripCase {
  const char* station;
  // Held by reference, so the traits a row names must outlive the table.
  const ScreenTraits& traits;
  int slots;
  StripSetup setup;
  // The first height, 831, shifted by the station's own layout: 831 + 60 = 891 for the make-up,
  // 831 - 130 = 701 for the dress-up.
  engine::Vec2 firstSlot;  // window point of slot 1, category 1, on 640 x 1136
  // Counted after a turn to half 2, so 1 means the half was reset and 2 that it was kept.
  int halfAfterPageChange;
};

// Tests pick rows by index, 0 for the make-up and 1 for the dress-up, so the order matters.
const StripCase kCases[] = {
    {"MakeUp",
     kMakeUpTraits,
     10,
     {.column = 90, .prevArrowY = 955, .nextArrowY = 355, .pageChangeResetsHalf = true},
     {90, 891},
     1},
    {"DressUP",
     kDressUPTraits,
     11,
     {.slotCount = 11,
      .spareImage = "dressup_dress1_Thumb11.png",
      .column = 559,
      .prevArrowY = 995,
      .nextArrowY = 410,
      .pageChangeResetsHalf = false},
     {559, 701},
     2},
};

struct StripScreen : testing_support::ComponentScreen {
  explicit StripScreen(const ScreenTraits& t) : ComponentScreen(t) {}
  ThumbStrip strip;
  std::vector<int> chosen;
};

// Items count from 1 and node names from 0: slot(6) is "thumbSlots[5]".
std::string slot(int n) { return "thumbSlots[" + std::to_string(n - 1) + "]"; }

class ThumbStripTest : public testing_support::GameTest {
 protected:
  // Launches the game anew, so each row of a loop starts from a fresh strip. Slots and arrows are
  // made before a category is chosen, because choosing fills the slots.
  void open(const StripCase& c) {
    launch();
    step();
    s = engine::make<StripScreen>(c.traits);
    s->setUpFor([&c](testing_support::ComponentScreen& base) {
      auto& me = static_cast<StripScreen&>(base);
      me.strip.bind(me, kCategories, c.setup);
      me.strip.addSlots();
      me.strip.addArrows();
      me.strip.chooseCategory(1);
    });
    // Slots are asked first, and a result of 0 means none was hit; only then may the arrows take
    // the touch.
    s->onTouch = [this] {
      if (const int n = s->strip.slotAt(s->touchPoint))
        s->chosen.push_back(n);
      else
        s->strip.touchArrows(s->touchPoint);
    };
  }
  // Null until open(), which points it at a new screen each time; a pointer kept from an earlier
  // row must not be used.
  StripScreen* s = nullptr;
};

TEST_F(ThumbStripTest, FillShowsHalfOneAndPopsInWithTwoClicks) {
  for (const StripCase& c : kCases) {
    SCOPED_TRACE(c.station);
    open(c);
    // Slot 5 lies 831 - 454 = 377 below slot 1: at 514 for the make-up, 324 for the dress-up.
    const float y5 = c.firstSlot.y - (831 - 454);
    play({
        {.node = slot(1),
         .position = c.firstSlot,
         .visible = true,
         .scale = 0.0f,
         .image = "Mackup_Thumb_eyeball1.png"},
        {.node = slot(5), .position = engine::Vec2{c.firstSlot.x, y5}, .visible = true},
        {.node = slot(6), .position = c.firstSlot, .visible = false, .image = "Mackup_Thumb_eyeball6.png"},
        {.node = slot(10), .visible = false, .image = "Mackup_Thumb_eyeball10.png"},
        {.node = "thumbPrevButton", .opacity = 120},
        {.node = "thumbNextButton", .opacity = 255},
        {.at = 0.3, .node = slot(1), .scale = 1.0f},
        {.at = 0.3,
         .sound = "btn_click.mp3",
         .effectsSoFar = std::vector<std::string>{"btn_click.mp3", "btn_click.mp3"}},
    });
    // The spare slot keeps its own image although the fill gave the others the category's pattern.
    if (c.slots == 11) {
      EXPECT_FALSE(find(slot(11))->isVisible()) << "the eleventh never shows";
      EXPECT_EQ(dynamic_cast<engine::Sprite*>(find(slot(11)))->file(), "dressup_dress1_Thumb11.png");
    }
    EXPECT_EQ(find(slot(12)), nullptr);
  }
}

TEST_F(ThumbStripTest, TheOtherHalfShowsItemsSixToTenInTheSamePlaces) {
  open(kCases[0]);
  // Half a second, enough for the 0.3 s pop-in to end before the half turns.
  step(30);
  s->strip.turnHalf(+1);
  play({
      {.node = slot(6), .position = kCases[0].firstSlot, .visible = true},
      {.node = slot(1), .visible = false},
      {.node = "thumbPrevButton", .opacity = 255},
      {.node = "thumbNextButton", .opacity = 120},
  });
  EXPECT_EQ(s->strip.half(), 2);
}

TEST_F(ThumbStripTest, APageChangeResetsOrKeepsTheHalfAsTheStationSays) {
  for (const StripCase& c : kCases) {
    SCOPED_TRACE(c.station);
    open(c);
    step(30);
    s->strip.turnHalf(+1);
    step(30);
    s->strip.pageChanged(2);
    EXPECT_EQ(s->strip.half(), c.halfAfterPageChange);
    EXPECT_EQ(s->strip.category(), 2);
    const auto* slot7 = dynamic_cast<engine::Sprite*>(find(slot(7)));
    const engine::Node* slot2 = find(slot(2));
    ASSERT_TRUE(slot7 && slot2);
    // The new page's images reach slot 7 in both rows, even where the reset leaves it hidden.
    EXPECT_EQ(slot7->file(), "Mackup_Thumb_eyelash7.png");
    EXPECT_EQ(slot2->isVisible(), c.halfAfterPageChange == 1);
  }
}

TEST_F(ThumbStripTest, AQuickSecondFillRestartsThePopInWithoutDoublingTheClicks) {
  open(kCases[0]);
  // Only lets 0.1 s of the first pop-in pass. The next play() counts its times and effects from
  // zero, at the second fill.
  play({
      {.at = 0.1},
  });
  s->strip.chooseCategory(2);
  // Scale 0.2 / 0.3 = 2/3 shows the pop-in began again; carried on from the first fill it would
  // already be 1. A second click left over from that fill would fall at 0.2 and make three by 0.3.
  play({
      {.at = 0.2, .node = slot(1), .scale = 0.0f + 2.0f / 3.0f},
      {.at = 0.3, .sound = "btn_click.mp3", .effectsSoFar = std::vector<std::string>{"btn_click.mp3", "btn_click.mp3"}},
      {.at = 1.0, .effectsSoFar = std::vector<std::string>{"btn_click.mp3", "btn_click.mp3"}},
  });
}

// A tap on the shown half's first slot is slot 1, on the other half's place slot 6; a
// dimmed arrow lets the tap through, an enabled one turns the half.
TEST_F(ThumbStripTest, ItAnswersTapsOnTheShownSlotsAndTheEnabledArrowOnly) {
  open(kCases[1]);
  step(30);
  // Slot 6 lies exactly where slot 1 did, so the same point must give 1 before the turn and 6
  // after it. The 0.5 s wait lets the new half finish popping in.
  play({
      {.finger = Finger::Tap, .on = slot(1)},
      {.finger = Finger::Tap, .on = "thumbPrevButton"},  // dimmed on half 1
      {.at = 0.1, .finger = Finger::Tap, .on = "thumbNextButton"},
      {.at = 0.1, .node = "thumbPrevButton", .opacity = 255},
      {.at = 0.6, .finger = Finger::Tap, .on = slot(6)},
      {.at = 0.6, .finger = Finger::Tap, .on = "thumbNextButton"},  // dimmed on half 2
  });
  EXPECT_EQ(s->chosen, (std::vector<int>{1, 6})) << "the eleventh, hidden, is never hit";
  EXPECT_EQ(s->strip.half(), 2);
}

// As the paged row's turn: a half turn stops the screen's praise and pending lock releases
// by tag, and nothing else the screen runs.
TEST_F(ThumbStripTest, AHalfTurnStopsThePraiseAndTheLockReleasesButNothingElseOfTheScreen) {
  open(kCases[0]);
  step(30);
  int untaggedRuns = 0;
  // Carries no tag, so a turn that stopped all of the screen's actions would leave the count at 0.
  s->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.2), engine::CallFunc::create([&untaggedRuns] { ++untaggedRuns; })}));
  Reward::praise(*s, "Wow.mp3", 0.2);
  s->releaseTouchAfter(s->lockTouch(), 0.5);
  s->strip.turnHalf(+1);
  EXPECT_EQ(s->getActionByTag(Reward::kPraiseTag), nullptr);
  EXPECT_EQ(s->getActionByTag(TouchLocks::kReleaseTag), nullptr);
  // One second, past both the 0.2 s and the 0.5 s delays, so anything still pending would have run
  // by now.
  step(60);
  EXPECT_EQ(untaggedRuns, 1);
  const std::vector<std::string> heard = effects();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "Wow.mp3"), 0);
}

}  // namespace
