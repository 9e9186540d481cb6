// The spa's praise burst is the frame's burst: asked through the frame, as the shared
// components and call-back actions ask it, it brings the spa's sparkle on the next frame and
// opens her eyes when the pads are on their way back.
#include <gtest/gtest.h>

#include "StationFixture.h"
#include "frame/ScreenLayer.h"

using namespace testing_support;

namespace {

class SpaBurst : public SpaTest {
 protected:
  void SetUp() override {
    SpaTest::SetUp();
    settle();
  }
  ScreenLayer& frame() const { return *dynamic_cast<ScreenLayer*>(layer()); }
};

TEST_F(SpaBurst, ABurstAskedThroughTheFrameSparklesOnTheNextFrame) {
  const int before = countEffect("particle.mp3");
  frame().CallPartical({320, 400}, "bl.plist");
  EXPECT_EQ(all("burst").size(), 1u);
  EXPECT_EQ(countEffect("particle.mp3"), before) << "not in the same frame";
  step();
  EXPECT_EQ(countEffect("particle.mp3"), before + 1);
  step(5);
  EXPECT_EQ(countEffect("particle.mp3"), before + 1) << "once";
}

TEST_F(SpaBurst, AnArrowTapRightAfterABurstSilencesItsSparkle) {
  const int before = countEffect("particle.mp3");
  frame().CallPartical({320, 400}, "bl.plist");
  tap(centreOf("nextStageArrow"));
  step(5);
  EXPECT_EQ(countEffect("particle.mp3"), before) << "the stage change stops the layer's own actions";
}

TEST_F(SpaBurst, ABurstThroughTheFrameWhileThePadsRestOpensHerEyes) {
  nextStage(4);
  drag(centreOf("eyePadA"), at("eyePadTargetA"));
  drag(centreOf("eyePadB"), at("eyePadTargetB"));
  ASSERT_TRUE(shown("clockFace"));
  step(30);
  ASSERT_EQ(sprite("eyes")->file(), "Close_eye.png");
  frame().CallPartical({384, 572}, "bl.plist");
  step();
  EXPECT_EQ(sprite("eyes")->file(), "Open_Eye.png") << "the blink starts over";
  EXPECT_GT(sprite("eyes")->runningActionCount(), 0u);
}

}  // namespace
