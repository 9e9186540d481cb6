// The spa's start and its six stages as a player pages through them: what the panel shows,
// where the tools slide from, the arrows' dimming and lock, and that paging leaves nothing
// behind.
#include <gtest/gtest.h>

#include "StationFixture.h"

using testing_support::SpaTest;

namespace {

// This test does not settle first, because the opening slide is what it watches. The menu's host
// calls were cleared before play was tapped, so the list holds only what came after. Tools of
// later stages must already exist but be hidden.
TEST_F(SpaTest, StartsWithTheHostCallsAndStageOneSlidingInFromTheLeft) {
  EXPECT_EQ(host->methods(), (std::vector<std::string>{"BannerHide", "BannerShow_Footer", "ImagePermission"}));
  EXPECT_EQ(all("toolEmitter").size(), 1u) << "one tool emitter after set-up";
  for (const char* hidden : {"maskThumb", "brushThumb", "eyeTray", "tweezers", "steamer", "soapFoam", "faceMask"}) {
    EXPECT_FALSE(shown(hidden)) << hidden;
  }
  using testing_support::Finger;
  // Each tool swings 20 px either side of its slot before resting: the soap passes 165 to reach
  // 185, falls back to 145 and settles at 165. The tap at 0.5 s comes inside the touch lock and
  // the one at 1.0 s after it, so only the second works.
  play({
      // No arrow tapped yet: the tools come from the left, past their slots and back.
      {.at = 0.0, .node = "soapThumb", .position = engine::Vec2{-490, 190}},
      {.at = 0.0, .node = "prevStageArrow", .opacity = 120},
      {.at = 0.0, .node = "nextStageArrow", .opacity = 255},
      {.at = 0.5, .node = "soapThumb", .position = engine::Vec2{185, 190}},
      {.at = 0.5, .node = "showerThumb", .position = engine::Vec2{343, 235}},
      {.at = 0.5, .node = "towelThumb", .position = engine::Vec2{510, 185}},
      {.at = 0.5, .finger = Finger::Tap, .on = "soapThumb"},
      {.at = 0.5, .node = "soapInHand", .visible = false},  // touch is off for 0.81 s
      {.at = 0.65, .node = "soapThumb", .position = engine::Vec2{145, 190}},
      {.at = 0.65, .node = "showerThumb", .position = engine::Vec2{303, 235}},
      {.at = 0.65, .node = "towelThumb", .position = engine::Vec2{470, 185}},
      {.at = 0.8, .node = "soapThumb", .position = engine::Vec2{165, 190}},
      {.at = 0.8, .node = "showerThumb", .position = engine::Vec2{323, 235}},
      {.at = 0.8, .node = "towelThumb", .position = engine::Vec2{490, 185}},
      {.at = 1.0, .finger = Finger::Tap, .on = "nextSceneButton"},
      {.at = 1.0, .effectsSoFar = std::vector<std::string>{}},  // next makes no sound
      {.at = 1.02, .screen = "MakeUp"},
  });
}

TEST_F(SpaTest, ArrowsPageOneToSixAndBackDimmingAtBothEndsWithTheirLock) {
  settle();
  struct Expect {
    int stage;
    std::vector<const char*> shownTools;
    int prev, next;
  };
  // Rows run in paging order, each one tap on from the row before. An arrow at 255 is lit and at
  // 120 dimmed, so only stage 6 dims the next arrow here.
  const Expect forward[] = {
      {2, {"maskThumb", "brushThumb", "showerThumb", "towelThumb"}, 255, 255},
      {3, {"maskThumb", "brushThumb", "showerThumb", "towelThumb"}, 255, 255},
      {4, {"maskThumb", "brushThumb", "showerThumb", "towelThumb"}, 255, 255},
      {5, {"eyeTray", "eyePadA", "eyePadB", "tweezers", "pimpleTool"}, 255, 255},
      {6, {"eyeTray", "cucumberA", "cucumberB", "steamer", "towelThumb"}, 255, 120},
  };
  for (const Expect& e : forward) {
    const engine::Vec2 arrow = centreOf("nextStageArrow");
    tap(arrow);
    step(10);
    // Ten frames in, the 0.81 s lock still holds. Were this tap taken, the first row would be back
    // on stage 1 with the soap showing, and the checks below would fail.
    tap(centreOf("prevStageArrow"));  // locked: no double page
    step(testing_support::kStageSettleFrames - 10);
    for (const char* tool : e.shownTools) EXPECT_TRUE(shown(tool)) << e.stage << " " << tool;
    EXPECT_FALSE(shown("soapThumb")) << e.stage;
    EXPECT_EQ(sprite("prevStageArrow")->opacity(), e.prev) << e.stage;
    EXPECT_EQ(sprite("nextStageArrow")->opacity(), e.next) << e.stage;
  }
  EXPECT_EQ(at("steamer"), (engine::Vec2{333, 222}));
  tap(centreOf("nextStageArrow"));  // dimmed: falls through, nothing changes
  settle();
  EXPECT_TRUE(shown("steamer"));
  // Five pages back reach stage 1 only if the tap on the dimmed arrow left stage 6 in place.
  prevStage(5);
  EXPECT_TRUE(shown("soapThumb"));
  EXPECT_EQ(sprite("prevStageArrow")->opacity(), 120);
  EXPECT_EQ(sprite("nextStageArrow")->opacity(), 255);
}

TEST_F(SpaTest, PagingBackSlidesFromTheListedStartsAndTheMaskStagesSwapTheirImages) {
  settle();
  nextStage();
  EXPECT_EQ(sprite("maskThumb")->file(), "Spa_Panel_Mask2.png");
  EXPECT_EQ(sprite("faceMask")->file(), "Spa_Char_Mask2.png");
  nextStage();
  EXPECT_EQ(sprite("brushInHand")->file(), "Spa_UseBrush1.png");
  // A bare tap is used because prevStage() also settles, and by then the tools would have left the
  // starting points read here.
  tap(centreOf("prevStageArrow"));
  EXPECT_EQ(at("showerThumb"), (engine::Vec2{-323, 240})) << "the shower's backward start is 5 px lower";
  EXPECT_EQ(at("maskThumb"), (engine::Vec2{-490, 210}));
  settle();
  EXPECT_EQ(at("showerThumb"), (engine::Vec2{323, 235}));
  EXPECT_EQ(sprite("brushThumb")->file(), "Spa_Panel_Brush2.png");
}

TEST_F(SpaTest, AStageChangeRemovesTheDropsAndEveryEmitterButTheNewOne) {
  settle();
  for (const char* tool : {"soapThumb"}) {
    rubWith(tool, testing_support::kSoapSpot, testing_support::kFaceMarkers);
  }
  // The soap leaves a coat of 12, 3 for each of four markers, and the shower takes 3 off a marker,
  // so the six stops are more than enough to finish the wash and leave drops.
  rubWith("showerThumb", testing_support::kShowerSpot,
          {"pimples[2]", "pimples[2]", "pimples[3]", "pimples[3]", "pimples[4]", "pimples[5]"});
  // Without drops here, the empty check after the page change would prove nothing, so the test
  // stops if they are missing.
  ASSERT_EQ(all("waterDrop").size(), 8u) << "the shower's drops";
  nextStage();
  EXPECT_TRUE(all("waterDrop").empty());
  EXPECT_EQ(all("toolEmitter").size(), 1u);
  nextStage(4);
  EXPECT_EQ(all("toolEmitter").size(), 1u) << "stage 6's steam replaced the shower emitter";
  prevStage();
  // The count must hold before the first emitter is indexed below.
  ASSERT_EQ(all("toolEmitter").size(), 1u);
  EXPECT_EQ(all("toolEmitter")[0]->localZOrder(), 10) << "the raise set in stage 6 lands on the next shower";
}

// The steamer hisses for as long as it is held (the 0.96 s file restarts every 0.9 s) and
// falls silent when it is let go.
TEST_F(SpaTest, TheSteamerHissesWhileItIsHeldAndStopsWhenLetGo) {
  settle();
  nextStage(5);
  down(centreOf("steamer"));
  step();
  EXPECT_EQ(countEffect("SteamSound.mp3"), 1) << "the hiss starts with the pick-up";
  // 120 frames are 2 s, with hisses at about 0, 0.9 and 1.8 s, which makes three; the next would
  // be due at 2.7 s.
  slide(at("steamer"), {320, 600}, 120);
  EXPECT_EQ(countEffect("SteamSound.mp3"), 3) << "about 2 s of steaming";
  up({320, 600});
  // Two more seconds would take in the restarts due at 2.7 and 3.6 s if the loop had gone on.
  step(120);
  EXPECT_EQ(countEffect("SteamSound.mp3"), 3) << "no hiss once let go";
}

TEST_F(SpaTest, AThousandPagingsLeaveTheNodeCountWhereItWas) {
  settle();
  nextStage();
  prevStage();
  // The baseline is taken after one round trip, so it is compared with a stage 1 reached the same
  // way. Twinkles and bursts are left out because their number depends on the moment of counting.
  const std::size_t before = nodeCount() - all("twinkle").size() - all("burst").size();
  for (int i = 0; i < 500; ++i) {
    nextStage();
    prevStage();
  }
  EXPECT_EQ(nodeCount() - all("twinkle").size() - all("burst").size(), before);
  // Twinkles were taken out of the comparison above, so they need a limit of their own or a
  // pile-up of them would go unnoticed.
  EXPECT_LE(all("twinkle").size(), 15u);
}

}  // namespace
