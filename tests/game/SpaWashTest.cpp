// Washing at the spa: soap or a mask rubbed on, the shower washing it and a dirt layer off and
// leaving drops, the towel drying them; the praise a player hears for each, and the tries
// that fall short.
#include <gtest/gtest.h>

#include "StationFixture.h"

using namespace testing_support;

namespace {

// Each test starts on stage 1 with touch back on, and pages further itself if it needs a mask
// stage. The tools build on one another: the soap or brush lays a coat, the shower needs it gone
// before it takes a dirt layer and leaves drops, and the towel then dries those.
class SpaWash : public SpaTest {
 protected:
  void SetUp() override {
    testing_support::SpaTest::SetUp();
    settle();
  }
  // Enough passes of the shower over the face to wash a coat of `hits` x 3 away.
  void washOff(int hits) {
    std::vector<std::string> over;
    // The loop runs one pass more than `hits`, and the remainder wraps round the four markers: 4
    // gives pimples 2, 3, 4, 5 and 2 again.
    for (int i = 0; i <= hits; ++i) over.push_back(kFaceMarkers[static_cast<std::size_t>(i) % 4]);
    rubWith("showerThumb", kShowerSpot, over);
  }
};

TEST_F(SpaWash, SoapShowerAndTowelEachEarnTheirPraiseInOrder) {
  // The finger stays down so the foam can be read before the lift ends the step: four markers at 3
  // each make 12.
  rubWith("soapThumb", kSoapSpot, kFaceMarkers, false);
  EXPECT_TRUE(shown("soapFoam"));
  EXPECT_EQ(sprite("soapFoam")->opacity(), 12) << "3 a marker";
  EXPECT_EQ(sprite("soapThumb")->file(), "Soap_Thumb2.png");
  up(at("soapInHand"));
  step();
  EXPECT_FALSE(shown("soapInHand"));
  EXPECT_EQ(all("burst").size(), 1u);
  EXPECT_EQ(effects().back(), "particle.mp3") << "the sparkle on the frame after the burst";
  const uint64_t burstFrame = stage->frame();
  step(20);
  // 0.3 s is 18 frames from the lift, and the step that showed the burst has already used one of
  // them.
  EXPECT_EQ(requestFrame(engine::AudioRequestKind::Effect, "Awesome.mp3"), burstFrame + 17) << "0.3 s later";

  washOff(4);
  EXPECT_FALSE(shown("soapFoam"));
  EXPECT_FALSE(shown("dirtLayers[3]")) << "stage 1 washes the top dirt layer";
  EXPECT_TRUE(shown("dirtLayers[0]"));
  EXPECT_FALSE(shown("showerPipe"));
  EXPECT_EQ(all("waterDrop").size(), 8u);
  step(20);
  EXPECT_EQ(effects().back(), "Wow.mp3");

  rubWith("towelThumb", kTowelSpot, kFaceMarkers);
  // Five of the eight drops are dried, which leaves three.
  EXPECT_EQ(all("waterDrop").size(), 3u) << "drops 1004 to 1008 dried by their markers";
  step(20);
  EXPECT_EQ(effects().back(), "Welldone.mp3");
}

TEST_F(SpaWash, APartlySoapedFaceSendsTheSoapBackAndAFreshPickUpStartsTheFoamAtZero) {
  rubWith("soapThumb", kSoapSpot, {"pimples[2]", "pimples[3]"});
  EXPECT_FALSE(shown("soapInHand"));
  EXPECT_EQ(at("soapInHand"), at("soapThumb")) << "back on the panel";
  EXPECT_EQ(sprite("soapFoam")->opacity(), 6) << "the foam stays as painted";
  step(30);
  EXPECT_EQ(countEffect("Awesome.mp3"), 0);
  // A new pick-up clears the 6 left by the first try before any marker is touched, so foam from
  // separate tries does not add up.
  down(centreOf("soapThumb"));
  step();
  EXPECT_EQ(sprite("soapFoam")->opacity(), 0);
  up(centreOf("soapThumb"));
}

TEST_F(SpaWash, TheShowerLeftWithAThinCoatStillOnIsAnUnfinishedWash) {
  rubWith("soapThumb", kSoapSpot, kFaceMarkers);
  // Three passes take 9 off the coat of 12. The 3 left over keep the dirt layer on and the drops
  // away, though the shower still goes back to its panel.
  rubWith("showerThumb", kShowerSpot, {"pimples[2]", "pimples[3]", "pimples[4]"});
  EXPECT_EQ(sprite("soapFoam")->opacity(), 3);
  EXPECT_TRUE(shown("dirtLayers[3]"));
  EXPECT_TRUE(all("waterDrop").empty());
  EXPECT_FALSE(shown("showerPipe"));
  EXPECT_TRUE(shown("showerThumb"));
}

TEST_F(SpaWash, TheShowerSoundsEveryPointNineSecondsWhileHeldAndStopsWhenLetGo) {
  down(centreOf("showerThumb"));
  step();
  EXPECT_EQ(at("showerPipe"), at("showerHead") + (engine::Vec2{2, -350})) << "under the head from the pick-up on";
  move({300, 500});
  // No frame is stepped after the move, so the pipe has to be placed while the touch itself is
  // handled, not on the next update.
  EXPECT_EQ(at("showerPipe"), at("showerHead") + (engine::Vec2{2, -350})) << "the pipe follows the head";
  // The sound plays on pick-up and again about 54 and 108 frames later, three times in all. The
  // second wait of 120 frames would take in two more if the loop were still running.
  step(120);
  EXPECT_EQ(countEffect("shower.mp3"), 3);
  up({300, 500});
  step(120);
  EXPECT_EQ(countEffect("shower.mp3"), 3);
  EXPECT_FALSE(shown("showerHead"));
}

TEST_F(SpaWash, ACancelledDragEndsLikeALiftAndLeavesNoToolInHand) {
  down(centreOf("showerThumb"));
  step();
  move({300, 500});
  step(10);
  // The finger is cancelled about 11 frames in, well before the first repeat at 54, so a single
  // sound shows that the loop ended here.
  stage->touch().cancelled(0, view({300, 500}));
  step(120);
  EXPECT_FALSE(shown("showerHead"));
  EXPECT_EQ(countEffect("shower.mp3"), 1);
}

TEST_F(SpaWash, HerEyesCloseUnderTheSoapAndOpenAgainWhenItMovesAway) {
  down(centreOf("soapThumb"));
  step();
  // The finger itself goes to the marker, without the spot's offset, and the eyes must close
  // within the move, before a frame is stepped.
  move(at("pimples[4]"));
  EXPECT_EQ(sprite("eyes")->file(), "Close_eye.png");
  step(40);
  EXPECT_EQ(sprite("eyes")->file(), "Close_eye.png") << "no blink while the soap is on her face";
  move({600, 1000});
  step();
  EXPECT_EQ(sprite("eyes")->file(), "Open_Eye.png");
  up({600, 1000});
}

TEST_F(SpaWash, ASecondFingerDoesNothingWhileTheFirstHoldsATool) {
  down(centreOf("soapThumb"));
  step();
  stage->touch().began(1, view(centreOf("nextStageArrow")));
  stage->touch().ended(1, view(centreOf("nextStageArrow")));
  // This is as long as a page change takes to settle, so if the second finger had turned the page
  // the soap's thumb would be hidden by now.
  step(kStageSettleFrames);
  EXPECT_TRUE(shown("soapThumb")) << "still stage 1";
  EXPECT_TRUE(shown("soapInHand"));
  up(centreOf("soapThumb"));
}

TEST_F(SpaWash, GoingToTheBackgroundMidDragPutsTheShowerAway) {
  down(centreOf("showerThumb"));
  step();
  move({300, 500});
  step(10);
  // No lift is ever sent; leaving for the background has to end the drag by itself. The 120 frames
  // after it would bring two more shower sounds if the loop had survived.
  stage->enterBackground();
  stage->enterForeground();
  step(120);
  EXPECT_FALSE(shown("showerHead"));
  EXPECT_TRUE(shown("showerThumb"));
  EXPECT_EQ(countEffect("shower.mp3"), 1) << "its loop stopped with the let-go";
}

TEST_F(SpaWash, NothingOfALeftSpaRunsLater) {
  rubWith("soapThumb", kSoapSpot, kFaceMarkers);
  // The soap is finished, so its praise is due 18 frames after the lift. The tap leaves the spa
  // before then, and the 60 frames that follow would let a surviving timer play it.
  tap(centreOf("nextSceneButton"));
  step(60);
  EXPECT_EQ(screen(), "MakeUp");
  EXPECT_EQ(countEffect("Awesome.mp3"), 0) << "the pending praise went with the spa";
}

TEST_F(SpaWash, EachMaskStagePaintsItsOwnMaskAndWashesItsOwnDirtLayer) {
  struct MaskStage {
    int stage;
    const char* mask;
    const char* praise;
    const char* dirtWashed;
  };
  // The dirt layers do not go in index order: stages 2, 3 and 4 wash layers 1, 2 and 0, while
  // layer 3 belongs to stage 1. Each row is reached by one page from the row before.
  const MaskStage stages[] = {
      {2, "Spa_Char_Mask2.png", "Superb.mp3", "dirtLayers[1]"},
      {3, "Spa_Char_Mask1.png", "Great.mp3", "dirtLayers[2]"},
      {4, "Spa_Char_Mask3.png", "perfect.mp3", "dirtLayers[0]"},
  };
  for (const MaskStage& s : stages) {
    nextStage();
    rubWith("brushThumb", kBrushSpot, kFaceMarkers);
    EXPECT_TRUE(shown("faceMask")) << s.stage;
    EXPECT_EQ(sprite("faceMask")->file(), s.mask) << s.stage;
    // The praise comes about 18 frames after the lift, so 20 frames make it the latest effect when
    // it is read.
    step(20);
    EXPECT_EQ(effects().back(), s.praise) << s.stage;
    washOff(4);
    EXPECT_FALSE(shown("faceMask")) << s.stage;
    EXPECT_FALSE(shown(s.dirtWashed)) << s.stage;
    step(20);
    EXPECT_EQ(effects().back(), "Wow.mp3") << s.stage;
  }
}

TEST_F(SpaWash, AfterAFinishedWashTheShowerFinishesAMaskStageAtOnce) {
  rubWith("soapThumb", kSoapSpot, kFaceMarkers);
  washOff(4);
  nextStage();
  // No mask is painted and no marker rubbed: the count left by stage 1's wash outlives the page
  // change, so picking the shower up is enough. The old drops went with that page change, so the
  // eight counted below are new.
  tap(centreOf("showerThumb"));
  step();
  EXPECT_FALSE(shown("dirtLayers[1]")) << "the coat count is still 1 from the last wash";
  EXPECT_EQ(all("waterDrop").size(), 8u);
}

TEST_F(SpaWash, AnArrowTapCancelsAPendingPraise) {
  rubWith("soapThumb", kSoapSpot, kFaceMarkers);
  // Here the spa stays on screen, so the praise has to be cancelled by the page change itself and
  // not by the scene going away.
  tap(centreOf("nextStageArrow"));
  step(60);
  EXPECT_EQ(countEffect("Awesome.mp3"), 0);
}

}  // namespace
