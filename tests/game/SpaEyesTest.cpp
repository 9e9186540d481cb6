// Eye pads and cucumber slices: laid on both eyes they start the clock, keep touch off while
// it runs, and fly back to the tray with the praise. A piece let go off the face can be
// picked up and laid again.
#include <gtest/gtest.h>

#include "StationFixture.h"

using namespace testing_support;

namespace {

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
    {5, "cucumberA", "cucumberB", "cucumberTargetA", "cucumberTargetB", {145, 188}, {206, 188}, "perfect.mp3", "steamer"},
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

TEST_P(SpaEyes, APieceLetGoOffTheFaceCanBePickedUpAndLaidAgain) {
  const EyeStage& e = GetParam();
  drag(centreOf(e.pieceA), {330, 420});
  EXPECT_TRUE(shown(e.pieceA));
  EXPECT_EQ(at(e.pieceA), (engine::Vec2{330, 420})) << "stays where it was let go";
  EXPECT_FALSE(shown(e.targetA)) << "no ghost left on the eye";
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
  prevStage();
  nextStage();
  lay(e.pieceA, e.targetA);
  EXPECT_EQ(sprite(e.pieceB)->runningActionCount(), 1u) << "one pulse, replaced rather than stacked";
}

INSTANTIATE_TEST_SUITE_P(PadsAndSlices, SpaEyes, ::testing::ValuesIn(kEyeStages),
                         [](const auto& test) { return std::string(test.param.pieceA); });

}  // namespace
