// The blink of the spa's eyes and the dress-up's face, as rows: restarting it begins a fresh
// open-open-closed cycle, closing the eyes stops it on the closed image.
#include <gtest/gtest.h>

#include "ComponentScreen.h"
#include "GameFixture.h"
#include "frame/Blink.h"

using testing_support::ComponentScreen;

namespace {

struct BlinkCase {
  const char* station;
  const BlinkLook& look;
  const char* open;
  const char* closed;
};

const BlinkCase kCases[] = {
    {"Spa", kSpaBlink, "Open_Eye.png", "Close_eye.png"},
    {"DressUP", kDressUPBlink, "Face_New_2.png", "Face_New_1.png"},
};

using BlinkTest = testing_support::GameTest;

TEST_F(BlinkTest, ARestartedBlinkIsOpenForOneSecondThenClosedForHalf) {
  launch();
  for (const BlinkCase& c : kCases) {
    engine::Sprite* eyes = nullptr;
    ComponentScreen::show(kSpaTraits, [&](ComponentScreen& s) { eyes = s.addSprite(c.closed, {320, 584}, "eyes"); });
    step(20);
    restartBlink(*eyes, c.look);
    restartBlink(*eyes, c.look);  // a restart replaces the blink, it does not add one
    EXPECT_EQ(eyes->runningActionCount(), 1u) << c.station;
    int closedFrames = 0;
    for (int i = 0; i < 90; ++i) {
      step();
      if (i == 58) {
        EXPECT_EQ(eyes->file(), c.open) << c.station << ": open to the end of the first second";
      }
      closedFrames += eyes->file() == c.closed ? 1 : 0;
    }
    EXPECT_EQ(closedFrames, 30) << c.station;
    closeEyes(*eyes, c.look);
    step(60);
    EXPECT_EQ(eyes->file(), c.closed) << c.station;
    EXPECT_EQ(eyes->runningActionCount(), 0u) << c.station;
  }
}

}  // namespace
