// Sprite rows and touch rows over a small screen: one loop builds the sprites as the rows
// say and names them after their fields; one first-match loop dispatches a touch. A part of
// the screen (the strip, the menu) makes its sprites at its row and answers its own touches.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ComponentScreen.h"
#include "GameFixture.h"
#include "frame/SpriteRows.h"
#include "frame/TouchRows.h"

namespace {

// Runs the sprite and touch tables against a screen whose fields they fill and whose methods they
// call. createSprites walks one table to build the children; each tap then reaches onTouch, which
// hands the point to dispatchTouchRows with the matching touch table. Every action appends a
// number to chosen, so a test reads from one list which rows acted and in what order. Several
// sprites share a position on purpose, so that the row order and the conditions decide who gets
// the touch.
struct RowScreen : testing_support::ComponentScreen {
  RowScreen() : ComponentScreen(kDressUPTraits) {}
  engine::Sprite* background = nullptr;
  engine::Sprite* body = nullptr;
  engine::Sprite* sidePanel = nullptr;
  engine::Sprite* downloadButton = nullptr;
  engine::Sprite* arrow = nullptr;
  std::array<engine::Sprite*, 3> slots{};
  std::vector<int> chosen;
  void choose(int n) { chosen.push_back(n); }
  // Takes an argument it ignores, because a row's action is called with an int; 100 sets it apart
  // from the numbers the other rows pass to choose.
  void download(int) { chosen.push_back(100); }

  // A part with one sprite of its own that takes a touch only while it is willing.
  engine::Sprite* partSprite = nullptr;
  bool partWilling = true;
  void addPart() { partSprite = addSprite("download.png", place(Place::Panel, {559, 804}), "part"); }
  // Returning false hands the touch on to the next row, so nothing may be recorded before the
  // check has passed.
  bool touchPart(engine::Vec2 point) {
    if (!partWilling || !touchRowMatches(partSprite, TouchIf::Visible, point)) return false;
    chosen.push_back(7);
    return true;
  }
};

// Two pairs overlap: slots 0 and 1 at {559, 898}, with slot 1 hidden, and slot 2 and the download
// button at {559, 804}. The touch test depends on both. The slot rows share one name; the index in
// the field is what makes them slots[0] to slots[2].
const SpriteRow<RowScreen> kSprites[] = {
    {.field = &RowScreen::background,
     .look = {.name = "background", .image = "DressUP_BG.jpg", .fit = Fit::Window, .place = Place::WindowCentre}},
    {.field = &RowScreen::body,
     .look = {.name = "body", .image = "Spa_pimpal1.png", .scale = 1.25, .place = Place::Figure, .at = {323, 536}}},
    {.field = &RowScreen::sidePanel,
     .look = {.name = "sidePanel", .image = "Spa_pimpal1.png", .place = Place::Panel, .at = {561, 700}, .z = 100}},
    {.field = {&RowScreen::slots, 0},
     .look = {.name = "slots", .image = "Spa_pimpal1.png", .place = Place::Panel, .at = {559, 898}}},
    {.field = {&RowScreen::slots, 1},
     .look = {.name = "slots", .image = "Spa_pimpal1.png", .place = Place::Panel, .at = {559, 898}, .hidden = true}},
    {.field = {&RowScreen::slots, 2},
     .look = {.name = "slots",
              .image = "Spa_pimpal1.png",
              .place = Place::Panel,
              .at = {559, 804},
              .mirrored = true,
              .rotation = -4,
              .tag = 1}},
    {.field = &RowScreen::arrow, .look = {.name = "arrow", .image = "BT_Back.png", .at = {45, 65}, .opacity = 120}},
    {.field = &RowScreen::downloadButton,
     .look = {.name = "downloadButton", .image = "download.png", .place = Place::Panel, .at = {559, 804}}},
};

// Order matters here: slot 1 stands before slot 0 and slot 2 before the download button, so the
// earlier one wins wherever both would match. Moving the download row up would take slot 2's
// touches.
const TouchRow<RowScreen> kTouches[] = {
    {.sprite = {&RowScreen::slots, 1}, .when = TouchIf::Visible, .action = &RowScreen::choose, .argument = 2},
    {.sprite = {&RowScreen::slots, 0}, .when = TouchIf::Visible, .action = &RowScreen::choose, .argument = 1},
    {.sprite = &RowScreen::arrow, .when = TouchIf::Enabled, .action = &RowScreen::choose, .argument = 50},
    {.sprite = {&RowScreen::slots, 2}, .when = TouchIf::Visible, .action = &RowScreen::choose, .argument = 3},
    {.sprite = &RowScreen::downloadButton, .action = &RowScreen::download},
};

// The part's row sits between two plain rows so that its place among the children can be checked.
// Its sprite lies at the same point as the download button.
const SpriteRow<RowScreen> kPartSprites[] = {
    {.field = &RowScreen::background,
     .look = {.name = "background", .image = "DressUP_BG.jpg", .fit = Fit::Window, .place = Place::WindowCentre}},
    {.part = &RowScreen::addPart},
    {.field = &RowScreen::downloadButton,
     .look = {.name = "downloadButton", .image = "download.png", .place = Place::Panel, .at = {559, 804}}},
};

const TouchRow<RowScreen> kPartTouches[] = {
    {.part = &RowScreen::touchPart},
    {.sprite = &RowScreen::downloadButton, .action = &RowScreen::download},
};

class Rows : public testing_support::GameTest {
 protected:
  // The touch handler reads screen_ when a tap comes, so it must point at the screen built here. A
  // test that needs other tables builds its screen itself.
  void open(int width, int height) {
    launch(width, height);
    step();
    screen_ = engine::make<RowScreen>();
    screen_->setUpFor([](testing_support::ComponentScreen& s) {
      auto& rows = static_cast<RowScreen&>(s);
      createSprites<RowScreen>(rows, kSprites, rows.placement());
    });
    screen_->onTouch = [this] { dispatchTouchRows<RowScreen>(*screen_, kTouches, screen_->touchPointValue()); };
    step();
  }
  RowScreen* screen_ = nullptr;
};

// The window is not in proportion to 640 by 1136, so the two factors differ: 768 / 640 = 1.2 and
// 1024 / 1136 = 0.901408. The background stretches by both, while the body keeps its shape and
// multiplies its own 1.25 by the smaller, about 1.127.
TEST_F(Rows, EachRowsSpriteStandsWhereItsRuleSaysAndIsNamedAfterItsField) {
  open(768, 1024);
  EXPECT_EQ(find("body"), screen_->body);
  EXPECT_EQ(find("slots[2]"), screen_->slots[2]);
  const engine::Node* background = find("background");
  const engine::Node* body = find("body");
  const engine::Node* slot0 = find("slots[0]");
  const engine::Node* slot1 = find("slots[1]");
  const engine::Node* slot2 = find("slots[2]");
  const engine::Node* arrow = find("arrow");
  const engine::Node* sidePanel = find("sidePanel");
  ASSERT_TRUE(background && body && slot0 && slot1 && slot2 && arrow && sidePanel) << "a row's sprite is missing";
  EXPECT_EQ(background->position(), (engine::Vec2{384, 512}));
  EXPECT_FLOAT_EQ(background->scaleX(), 1.2f);
  EXPECT_NEAR(background->scaleY(), 0.901408f, 1e-5);
  EXPECT_NEAR(body->position().x, 396.558f, 2e-3);
  EXPECT_NEAR(body->scale(), 1.25 * 0.901408, 1e-5);
  EXPECT_NEAR(slot0->position().y, 679.465f, 2e-3);
  EXPECT_FALSE(slot1->isVisible());
  EXPECT_TRUE(slot2->isFlippedX());
  EXPECT_EQ(slot2->rotation(), -4.0f);
  EXPECT_EQ(slot2->tag(), 1);
  EXPECT_EQ(arrow->opacity(), 120);
  EXPECT_EQ(sidePanel->localZOrder(), 100);
  // Rows in order: later rows draw over earlier ones at the same z-order; z 100 over all.
  const auto& kids = screen_->children();
  // The side panel is only the third row, yet it comes last among the children, because they are
  // ordered by z before row order.
  EXPECT_EQ(kids.back().get(), screen_->sidePanel);
  EXPECT_EQ(kids.front().get(), screen_->background);
}

// Slot 0 gives 1, the dimmed arrow nothing, and the arrow at 255 gives 50. The button's centre
// gives 3 while slot 2 is visible and 100 once it is hidden. A 2 in the list would mean that the
// hidden slot 1 had taken the first tap.
TEST_F(Rows, TheFirstMatchingRowActsAndConditionsLetTouchesThrough) {
  open(640, 1136);
  const engine::Vec2 slot1 = centreOf("slots[0]");
  tap(slot1);              // the hidden slots[1] lies over it and lets it through
  tap(centreOf("arrow"));  // dimmed: nothing
  screen_->arrow->setOpacity(255);
  tap(centreOf("arrow"));
  tap(centreOf("downloadButton"));  // under the visible slots[2]: the slot is first
  screen_->slots[2]->setVisible(false);
  tap(centreOf("downloadButton"));
  tap({5, 1130});  // nothing there
  EXPECT_EQ(screen_->chosen, (std::vector<int>{1, 50, 3, 100}));
}

// The same point is tapped twice and only partWilling changes between: first the part records 7
// and the button's row is not reached, then the part declines and the button records 100. The last
// tap, away from both, adds nothing.
TEST_F(Rows, APartMakesItsSpritesAtItsRowAndAnswersOnlyTheTouchesItTakes) {
  launch();
  step();
  screen_ = engine::make<RowScreen>();
  screen_->setUpFor([](testing_support::ComponentScreen& s) {
    auto& rows = static_cast<RowScreen&>(s);
    createSprites<RowScreen>(rows, kPartSprites, rows.placement());
  });
  screen_->onTouch = [this] { dispatchTouchRows<RowScreen>(*screen_, kPartTouches, screen_->touchPointValue()); };
  step();
  const auto& kids = screen_->children();
  ASSERT_EQ(kids.size(), 3u);
  EXPECT_EQ(kids[1].get(), screen_->partSprite) << "made between the rows around it";
  const engine::Vec2 both = centreOf("downloadButton");
  tap(both);  // the part's row comes first and takes it
  screen_->partWilling = false;
  tap(both);  // declined: the next row acts
  tap({5, 1130});
  EXPECT_EQ(screen_->chosen, (std::vector<int>{7, 100}));
}

}  // namespace
