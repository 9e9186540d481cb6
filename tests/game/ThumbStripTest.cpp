// The two-half thumbnail strip over a small screen, with the make-up's and the dress-up's
// variants as rows: the pop-in and its two clicks, the halves, and a page change that resets
// the half or keeps it.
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

constexpr StripCategory kCategories[] = {
    {.pattern = "Mackup_Thumb_eyeball%d.png", .y = {831, 737, 643, 549, 454}},
    {.pattern = "Mackup_Thumb_eyelash%d.png", .y = {845, 751, 657, 563, 468}},
};

struct StripCase {
  const char* station;
  const ScreenTraits& traits;
  int slots;
  StripSetup setup;
  engine::Vec2 firstSlot;  // window point of slot 1, category 1, on 640 x 1136
  int halfAfterPageChange;
};

const StripCase kCases[] = {
    {"MakeUp", kMakeUpTraits, 10, {.column = 90, .pageChangeResetsHalf = true}, {90, 891}, 1},
    {"DressUP", kDressUPTraits, 11, {.column = 559, .pageChangeResetsHalf = false}, {559, 701}, 2},
};

struct StripScreen : testing_support::ComponentScreen {
  explicit StripScreen(const ScreenTraits& t) : ComponentScreen(t) {}
  std::array<engine::Sprite*, 11> slots{};
  engine::Sprite* prev = nullptr;
  engine::Sprite* next = nullptr;
  ThumbStrip strip;
};

class ThumbStripTest : public testing_support::GameTest {
 protected:
  void open(const StripCase& c) {
    launch();
    step();
    s = engine::make<StripScreen>(c.traits);
    s->setUpFor([&c](testing_support::ComponentScreen& base) {
      auto& me = static_cast<StripScreen&>(base);
      for (int i = 0; i < c.slots; ++i) {
        me.slots[static_cast<std::size_t>(i)] =
            me.addSprite("Mackup_Thumb_eyeball1.png", {0, 0}, "slot" + std::to_string(i + 1));
      }
      me.prev = me.addSprite("Mackup_Side_Prev.png", {90, 1000}, "prev");
      me.next = me.addSprite("Mackup_SideNext.png", {90, 300}, "next");
      me.strip.bind(me, std::span(me.slots.data(), static_cast<std::size_t>(c.slots)), me.prev, me.next, kCategories,
                    c.setup);
      me.strip.chooseCategory(1);
    });
  }
  StripScreen* s = nullptr;
};

TEST_F(ThumbStripTest, FillShowsHalfOneAndPopsInWithTwoClicks) {
  for (const StripCase& c : kCases) {
    SCOPED_TRACE(c.station);
    open(c);
    const float y5 = c.firstSlot.y - (831 - 454);
    play({
        {.node = "slot1", .position = c.firstSlot, .visible = true, .scale = 0.0f, .image = "Mackup_Thumb_eyeball1.png"},
        {.node = "slot5", .position = engine::Vec2{c.firstSlot.x, y5}, .visible = true},
        {.node = "slot6", .position = c.firstSlot, .visible = false, .image = "Mackup_Thumb_eyeball6.png"},
        {.node = "slot10", .visible = false, .image = "Mackup_Thumb_eyeball10.png"},
        {.node = "prev", .opacity = 120},
        {.node = "next", .opacity = 255},
        {.at = 0.3, .node = "slot1", .scale = 1.0f},
        {.at = 0.3, .sound = "btn_click.mp3", .effectsSoFar = std::vector<std::string>{"btn_click.mp3", "btn_click.mp3"}},
    });
    if (c.slots == 11) {
      EXPECT_FALSE(find("slot11")->isVisible()) << "the eleventh never shows";
    }
  }
}

TEST_F(ThumbStripTest, TheOtherHalfShowsItemsSixToTenInTheSamePlaces) {
  open(kCases[0]);
  step(30);
  s->strip.turnHalf(+1);
  play({
      {.node = "slot6", .position = kCases[0].firstSlot, .visible = true},
      {.node = "slot1", .visible = false},
      {.node = "prev", .opacity = 255},
      {.node = "next", .opacity = 120},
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
    const auto* slot7 = dynamic_cast<engine::Sprite*>(find("slot7"));
    const engine::Node* slot2 = find("slot2");
    ASSERT_TRUE(slot7 && slot2);
    EXPECT_EQ(slot7->file(), "Mackup_Thumb_eyelash7.png");
    EXPECT_EQ(slot2->isVisible(), c.halfAfterPageChange == 1);
  }
}

TEST_F(ThumbStripTest, AQuickSecondFillRestartsThePopInWithoutDoublingTheClicks) {
  open(kCases[0]);
  play({
      {.at = 0.1},
  });
  s->strip.chooseCategory(2);
  play({
      {.at = 0.2, .node = "slot1", .scale = 0.0f + 2.0f / 3.0f},
      {.at = 0.3, .sound = "btn_click.mp3", .effectsSoFar = std::vector<std::string>{"btn_click.mp3", "btn_click.mp3"}},
      {.at = 1.0, .effectsSoFar = std::vector<std::string>{"btn_click.mp3", "btn_click.mp3"}},
  });
}

// As the paged row's turn: a half turn stops the screen's praise and pending lock releases
// by tag, and nothing else the screen runs.
TEST_F(ThumbStripTest, AHalfTurnStopsThePraiseAndTheLockReleasesButNothingElseOfTheScreen) {
  open(kCases[0]);
  step(30);
  int untaggedRuns = 0;
  s->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.2), engine::CallFunc::create([&untaggedRuns] { ++untaggedRuns; })}));
  Reward::praise(*s, "Wow.mp3", 0.2);
  s->releaseTouchAfter(s->lockTouch(), 0.5);
  s->strip.turnHalf(+1);
  EXPECT_EQ(s->getActionByTag(Reward::kPraiseTag), nullptr);
  EXPECT_EQ(s->getActionByTag(TouchLocks::kReleaseTag), nullptr);
  step(60);
  EXPECT_EQ(untaggedRuns, 1);
  const std::vector<std::string> heard = effects();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "Wow.mp3"), 0);
}

}  // namespace
