// Stage 5's tweezers and pimple remover: ten hairs plucked and six pimples popped, the praise
// when the finger lifts right after the last one, and only once.
#include <gtest/gtest.h>

#include <string>

#include "StationFixture.h"

using namespace testing_support;

namespace {

// Hairs 5 to 9 are plucked before 0 to 4, so hair 5 is the first to fall and hair 4 the last; the
// first test below relies on those two ends.
constexpr int kHairOrder[] = {5, 6, 7, 8, 9, 0, 1, 2, 3, 4};

std::string hair(int i) { return "browHairs[" + std::to_string(i) + "]"; }
std::string pimple(int i) { return "pimples[" + std::to_string(i) + "]"; }

// Four taps from stage 1 reach stage 5, and each page waits out the touch lock, so a test can
// press a tool at once.
class SpaPluck : public SpaTest {
 protected:
  void SetUp() override {
    testing_support::SpaTest::SetUp();
    settle();
    nextStage(4);
  }
  // Plucks every hair with the tweezers held down; the finger stays down on the last one.
  void pluckAll() {
    down(centreOf("tweezers"));
    step();
    for (int h : kHairOrder) {
      // The finger goes where the tips, not the finger, meet the hair: with the spot at {-78, 60}
      // it is 78 px right of the hair and 60 px below it.
      move(at(hair(h)) - kTweezersSpot);
      step(40);
    }
  }
};

TEST_F(SpaPluck, TenPlucksAndALiftRightAfterTheLastEarnTheBurstTheFlightHomeAndThePraise) {
  pluckAll();
  EXPECT_EQ(countEffect("TwizzerTick.mp3"), 10) << "a tick per plucked hair";
  EXPECT_FALSE(shown(hair(5))) << "the first has fallen out of sight";
  EXPECT_TRUE(shown(hair(4))) << "the last is still falling";
  // The lift point is read from the tool, which stays under the finger, because the last hair has
  // already begun to fall and no longer marks the spot.
  up(at("tweezers"));
  const uint64_t lift = stage->frame();
  step();
  EXPECT_EQ(all("burst").size(), 1u);
  EXPECT_EQ(sprite("tweezers")->file(), "Spa_Twizzer_Thumb.png");
  tap(centreOf("settingsButton"));
  EXPECT_EQ(countEffect("PlayButton.mp3"), 0) << "touch is off during the flight";
  stepUntil([&] { return countEffect("Excellent.mp3") > 0; });
  EXPECT_EQ(stage->frame(), lift + 60) << "1.0 s home";
  EXPECT_EQ(at("tweezers"), (engine::Vec2{343, 180}));
  EXPECT_EQ(sprite("tweezers")->file(), "Spa_Twizzer_Thumb.png") << "rests open: the pluck stopped with the flight";

  drag(centreOf("tweezers"), {400, 400});
  // Two seconds is twice the rewarded flight, so a second praise would have been heard by now.
  step(120);
  EXPECT_EQ(countEffect("Excellent.mp3"), 1) << "a later let-go gives no praise";
  EXPECT_EQ(at("tweezers"), (engine::Vec2{343, 180})) << "slid back";
}

TEST_F(SpaPluck, PickingTheTweezersUpOnTheirWayHomeStopsTheSlide) {
  drag(centreOf("tweezers"), {400, 400});
  step(10);
  const engine::Vec2 caught = at("tweezers");
  // Pressing exactly where the tweezers are keeps the pick-up itself from moving them, so a change
  // of position in the next 30 frames could only come from a slide still running.
  down(caught);
  step(30);
  EXPECT_EQ(at("tweezers"), caught);
  up(caught);
}

TEST_F(SpaPluck, TheRemoverPopsSixPimplesWithItsHintAheadAndIsPraisedOnce) {
  down(centreOf("pimpleTool"));
  step();
  EXPECT_TRUE(shown("pimpleHint"));
  EXPECT_EQ(at("pimpleHint"), at(pimple(0)));
  move(at(pimple(0)) - kRemoverSpot);
  step();
  EXPECT_EQ(at("pimpleHint"), at(pimple(1))) << "the hint moves on to the next";
  EXPECT_EQ(sprite("pimpleHint")->runningActionCount(), 1u) << "one pulse, not two";
  // Pimple 0 went with the first move, so this loop pops the other five, one a frame.
  for (int p = 1; p < 6; ++p) {
    move(at(pimple(p)) - kRemoverSpot);
    step();
  }
  EXPECT_FALSE(shown("pimpleHint"));
  EXPECT_EQ(countEffect("PimplePop.mp3"), 6) << "a pop per pimple";
  up(at("pimpleTool"));
  const uint64_t lift = stage->frame();
  stepUntil([&] { return countEffect("thatsGreat.mp3") > 0; });
  EXPECT_EQ(stage->frame(), lift + 60);
  EXPECT_EQ(at("pimpleTool"), (engine::Vec2{485, 180}));
  EXPECT_EQ(sprite("pimpleTool")->file(), "Pimpl_Thumb.png");

  down(centreOf("pimpleTool"));
  step();
  EXPECT_FALSE(shown("pimpleHint")) << "never over a pimple shrunk to nothing";
  up(centreOf("pimpleTool"));
  // The earned praise came 60 frames after its lift, so the same wait is long enough to catch a
  // repeat.
  step(60);
  EXPECT_EQ(countEffect("thatsGreat.mp3"), 1);
}

TEST_F(SpaPluck, AnEarlyLiftSendsTheRemoverHomeWithoutPraise) {
  down(centreOf("pimpleTool"));
  step();
  move(at(pimple(0)) - kRemoverSpot);
  step(30);
  up(at("pimpleTool"));
  // 0.4 s is 24 frames; one more lets the slide finish. With the 60 below, the wait also passes
  // the moment an earned praise would sound.
  step(25);
  EXPECT_EQ(at("pimpleTool"), (engine::Vec2{485, 180})) << "0.4 s back to the panel";
  EXPECT_TRUE(all("burst").empty());
  EXPECT_EQ(sprite("pimpleTool")->file(), "Pimple_Use.png");
  step(60);
  EXPECT_EQ(countEffect("thatsGreat.mp3"), 0);
}

// The hint goes to the next pimple still there in the array's order, wrapping round; with none
// left it hides.
TEST_F(SpaPluck, TheHintMovesToTheNextPimpleStillThereWrappingRound) {
  struct Pop {
    int pimple;
    int hintAfter;  // -1: hidden
  };
  // The search starts after the pimple just popped, not after the hint. Popping 1 skips 2, already
  // gone, and lands on 3; popping 5 wraps past 0, 1 and 2 to 3 again; popping 4 last finds none.
  const Pop pops[] = {{2, 3}, {0, 1}, {1, 3}, {5, 3}, {3, 4}, {4, -1}};
  down(centreOf("pimpleTool"));
  step();
  for (const Pop& p : pops) {
    SCOPED_TRACE(p.pimple);
    // The finger jumps straight to its point, so no pimple in between is popped and the order in
    // the table holds.
    move(at(pimple(p.pimple)) - kRemoverSpot);
    step();
    if (p.hintAfter < 0) {
      EXPECT_FALSE(shown("pimpleHint"));
    } else {
      EXPECT_TRUE(shown("pimpleHint"));
      EXPECT_EQ(at("pimpleHint"), at(pimple(p.hintAfter)));
    }
  }
  up(at("pimpleTool"));
}

}  // namespace
