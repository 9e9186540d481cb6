// A touch row's own condition: when it says no, the touch reaches the next row under it.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "frame/TouchRows.h"
#include "support/StageFixture.h"

namespace {

// A minimal screen for the rows to act on. It holds plain pointers, so the test keeps the owning
// Ptr of both sprites alive beside it.
struct TwoButtons {
  engine::Sprite* top = nullptr;
  engine::Sprite* under = nullptr;
  bool topReady = true;
  std::vector<int> pressed;

  void press(int which) { pressed.push_back(which); }
  // Guards button 1 alone; for any other argument the answer is yes.
  bool ready(int which) const { return which != 1 || topReady; }
};

// Covers 0 to 20 on both axes, being centred on (10, 10). Two of them overlap completely, and (40,
// 40) misses both.
engine::Ptr<engine::Sprite> square() {
  engine::Ptr<engine::Sprite> s(engine::make<engine::Sprite>());
  s->setContentSize({20, 20});
  s->setAnchorPoint({0.5f, 0.5f});
  s->setPosition(10, 10);
  return s;
}

using FrameTouchRowGuard = testing_support::StageTest;

TEST_F(FrameTouchRowGuard, AGuardThatSaysNoLetsTheTouchThroughToTheNextRow) {
  const engine::Ptr<engine::Sprite> top = square();
  const engine::Ptr<engine::Sprite> under = square();
  TwoButtons screen{.top = top.get(), .under = under.get(), .topReady = true, .pressed = {}};
  const std::array<TouchRow<TwoButtons>, 2> rows = {{
      {.sprite = &TwoButtons::top, .action = &TwoButtons::press, .argument = 1, .also = &TwoButtons::ready},
      {.sprite = &TwoButtons::under, .action = &TwoButtons::press, .argument = 2},
  }};
  EXPECT_TRUE(dispatchTouchRows<TwoButtons>(screen, rows, {10, 10}));
  screen.topReady = false;
  EXPECT_TRUE(dispatchTouchRows<TwoButtons>(screen, rows, {10, 10}));
  // One entry per touch: the first stopped at the top row although the lower sprite lies there
  // too, and the second, refused by the guard, reached the lower row. A guard's no does not end
  // the search.
  EXPECT_EQ(screen.pressed, (std::vector<int>{1, 2}));
  EXPECT_FALSE(dispatchTouchRows<TwoButtons>(screen, rows, {40, 40})) << "outside both";
}

}  // namespace
