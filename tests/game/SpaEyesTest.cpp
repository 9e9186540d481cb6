// Eye pads and cucumber slices: laid on both eyes they start the clock, keep touch off while
// it runs, and fly back to the tray with the praise. A piece let go off the face can be
// picked up and laid again.
#include <gtest/gtest.h>

#include "StationFixture.h"

using namespace testing_support;

namespace {

// Runs the same three scenarios on two spa stages, with one record per stage naming the pieces,
// their targets on the face, their tray slots and the praise. The fixture pages to the stage, and
// lay() drags a piece by its centre onto its target. Laying one piece only sets the other pulsing;
// the second starts the clock, so the order of the calls matters. Times are checked against the
// stage's frame counter, at 60 frames to the second.
struct EyeStage {
  int arrowTaps;
  const char* pieceA;
  const char* pieceB;
  const char* targetA;
  const char* targetB;
  engine::Vec2 slotA, slotB;  // window points
  const char* praise;
  const char* otherTool;
};

const EyeStage kEyeStages[] = {
    {4, "eyePadA", "eyePadB", "eyePadTargetA", "eyePadTargetB", {154, 186}, {202, 192}, "Awesome.mp3", "tweezers"},
    {5,
     "cucumberA",
     "cucumberB",
     "cucumberTargetA",
     "cucumberTargetB",
     {145, 188},
     {206, 188},
     "perfect.mp3",
     "steamer"},
};

class SpaEyes : public SpaTest, public ::testing::WithParamInterface<EyeStage> {
 protected:
  void SetUp() override {
    testing_support::SpaTest::SetUp();
    settle();
    nextStage(GetParam().arrowTaps);
  }
  void lay(const char* piece, const char* target) { drag(centreOf(piece), at(target)); }
};

TEST_P(SpaEyes, BothPiecesOnTheEyesRunTheClockThenFlyHomeWithThePraise) {
  const EyeStage& e = GetParam();
  lay(e.pieceA, e.targetA);
  EXPECT_FALSE(shown(e.pieceA));
  EXPECT_EQ(sprite(e.targetA)->opacity(), 255);
  EXPECT_GT(sprite(e.pieceB)->runningActionCount(), 0u) << "the other piece pulses";
  step(60);
  EXPECT_EQ(countEffect("ClockSound.mp3"), 0) << "one piece is not enough";

  lay(e.pieceB, e.targetB);
  const uint64_t letGo = stage->frame() - 1;  // the lift came before the drag's last step
  EXPECT_EQ(countEffect("ClockSound.mp3"), 1);
  EXPECT_TRUE(shown("clockFace"));
  EXPECT_TRUE(shown("clockHand"));
  EXPECT_EQ(sprite("eyes")->file(), "Close_eye.png");
  step(60);
  tap(centreOf("settingsButton"));
  EXPECT_EQ(countEffect("PlayButton.mp3"), 0) << "taps are ignored while the clock runs";
  stepUntil([&] { return shown(e.pieceA); });
  // 234 frames / 60 = 3.9 s; the flight back to the tray takes 60 more, which gives the 294 below.
  EXPECT_EQ(stage->frame(), letGo + 234) << "3.9 s on the eyes";
  EXPECT_FALSE(shown("clockFace"));
  EXPECT_FALSE(shown(e.targetA));
  stepUntil([&] { return countEffect(e.praise) > 0; });
  EXPECT_EQ(stage->frame(), letGo + 294) << "praise as the second piece lands, 4.9 s after";
  EXPECT_EQ(at(e.pieceA), e.slotA);
  EXPECT_EQ(at(e.pieceB), e.slotB);
  tap(centreOf("settingsButton"));
  EXPECT_EQ(countEffect("PlayButton.mp3"), 1) << "touch is back";
}

// Let go anywhere but on its eye (on her cheek, under the bottom banner, off the window), a
// piece slides back to its tray slot in 0.4 s, and the pair can still start the clock.
TEST_P(SpaEyes, APieceLetGoOffItsEyeSlidesBackToTheTrayAndCanBeLaidAgain) {
  const EyeStage& e = GetParam();
  for (const engine::Vec2 letGo : {engine::Vec2{330, 420}, engine::Vec2{320, 20}, engine::Vec2{-30, 600}}) {
    SCOPED_TRACE(letGo.y);
    drag(centreOf(e.pieceA), letGo);
    EXPECT_TRUE(shown(e.pieceA));
    EXPECT_FALSE(shown(e.targetA)) << "no ghost left on the eye";
    step(22);
    EXPECT_NE(at(e.pieceA), e.slotA) << "still on its way";
    step(2);
    EXPECT_EQ(at(e.pieceA), e.slotA) << "0.4 s back to its slot";
  }
  tap(centreOf(e.otherTool));
  step(30);
  lay(e.pieceA, e.targetA);
  EXPECT_FALSE(shown(e.pieceA));
  EXPECT_TRUE(shown(e.targetA));
  EXPECT_EQ(sprite(e.targetA)->opacity(), 255);
  lay(e.pieceB, e.targetB);
  EXPECT_EQ(countEffect("ClockSound.mp3"), 1) << "the clock runs: the stage can be finished";
}

TEST_P(SpaEyes, TheOtherPiecePulsesOnceHoweverOftenThePairIsStarted) {
  const EyeStage& e = GetParam();
  lay(e.pieceA, e.targetA);
  // Paging away and back lets the first piece be laid a second time. A pulse added on top of the
  // earlier one would make the count 2.
  prevStage();
  nextStage();
  lay(e.pieceA, e.targetA);
  EXPECT_EQ(sprite(e.pieceB)->runningActionCount(), 1u) << "one pulse, replaced rather than stacked";
}

// Paging away and back leaves no piece asking "take me too" for a partner no longer on her eye.
TEST_P(SpaEyes, EnteringTheStageAgainStopsThePulseAndGivesThePiecesTheirPanelScale) {
  const EyeStage& e = GetParam();
  const float panelScale = sprite(e.pieceB)->scale();
  lay(e.pieceA, e.targetA);
  step(20);
  ASSERT_GT(sprite(e.pieceB)->runningActionCount(), 0u);
  prevStage();
  nextStage();
  EXPECT_EQ(sprite(e.pieceB)->runningActionCount(), 0u);
  EXPECT_FLOAT_EQ(sprite(e.pieceB)->scale(), panelScale);
  EXPECT_FLOAT_EQ(sprite(e.pieceA)->scale(), panelScale) << "both pads, or both slices, rest alike";
}

// GoogleTest needs these name suffixes to be unique and made of letters, digits or underscores, so
// a new record needs its own pieceA.
INSTANTIATE_TEST_SUITE_P(PadsAndSlices, SpaEyes, ::testing::ValuesIn(kEyeStages),
                         [](const auto& test) { return std::string(test.param.pieceA); });

}  // namespace
