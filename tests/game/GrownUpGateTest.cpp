// The grown-up gate on the way out of the game, on the title menu's more-games button (the
// stations' rating button shares it: StationMenuTest): nothing reaches the host before a full
// three-second hold; lifting early, sliding off or tapping outside lets nobody through, and
// while it is open the menu under it hears nothing.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

class GrownUpGateTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    launch();
    ASSERT_NE(stepUntil([&] { return screen() == "MainMenu"; }), 0u);
    host->clear();
    tap(centreOf("moreGamesButton"));
    step();
    ASSERT_NE(find("gatePanel"), nullptr);
  }
  engine::Vec2 holdPoint() const { return view(centreOf("gateHoldButton")); }
  std::string ring() const {
    const auto* s = dynamic_cast<const engine::Sprite*>(find("gateRing"));
    return s ? s->file() : "";
  }
};

TEST_F(GrownUpGateTest, OnlyAFullThreeSecondHoldCallsTheHostOnce) {
  EXPECT_TRUE(host->methods().empty());
  const engine::Vec2 hold = holdPoint();
  stage->touch().began(0, hold);
  step(90);
  EXPECT_EQ(ring(), "Gate_Ring7.png") << "past half full after a second and a half";
  step(89);
  EXPECT_TRUE(host->methods().empty()) << "a frame short of three seconds";
  step(1);
  EXPECT_EQ(host->methods(), std::vector<std::string>{"MoreGame"});
  EXPECT_EQ(find("gatePanel"), nullptr) << "the gate has gone";
  stage->touch().ended(0, hold);
  step(240);
  EXPECT_EQ(host->methods().size(), 1u);
  EXPECT_EQ(screen(), "MainMenu");
}

// What lets nobody through, each followed by a full hold that then does.
TEST_F(GrownUpGateTest, LiftingEarlyOrSlidingOffEmptiesTheRing) {
  struct Case {
    const char* name;
    bool slideOff;
  };
  for (const Case c : {Case{"lift", false}, Case{"slide off", true}}) {
    SCOPED_TRACE(c.name);
    host->clear();
    const engine::Vec2 hold = holdPoint();
    stage->touch().began(0, hold);
    step(170);
    if (c.slideOff) {
      stage->touch().moved(0, hold + engine::Vec2{0, 150});
      step();
    }
    stage->touch().ended(0, hold);
    step(120);
    EXPECT_TRUE(host->methods().empty());
    EXPECT_EQ(ring(), "Gate_Ring0.png");
    ASSERT_NE(find("gatePanel"), nullptr) << "still asking";
    passGrownUpGate();
    EXPECT_EQ(host->methods(), std::vector<std::string>{"MoreGame"});
    tap(centreOf("moreGamesButton"));
    step();
  }
}

TEST_F(GrownUpGateTest, ATapOutsideTheCardClosesItAndTheMenuAnswersAgain) {
  tap({320, 120});  // below the card: closes the gate, and does no more
  step();
  EXPECT_EQ(find("gatePanel"), nullptr);
  EXPECT_EQ(find("gateShade"), nullptr);
  step(120);
  EXPECT_EQ(screen(), "MainMenu");
  EXPECT_TRUE(host->methods().empty());
  tap(centreOf("playButton"));
  EXPECT_NE(stepUntil([&] { return screen() == "Spa"; }), 0u);
}

TEST_F(GrownUpGateTest, ATapOnTheCardBesideTheButtonKeepsItOpen) {
  const engine::Node* panel = find("gatePanel");
  const engine::Rect box = panel->boundingBox();
  tap({box.midX(), box.origin.y + box.size.height * 0.9F});
  step(240);
  EXPECT_NE(find("gatePanel"), nullptr);
  EXPECT_TRUE(host->methods().empty());
}

}  // namespace
