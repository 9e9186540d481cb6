// The reward for a finished step or a chosen item: a burst where it was earned with its
// sparkle sound, then the praise after the station's delay; a cancelled praise stays silent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComponentScreen.h"
#include "GameFixture.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "frame/Reward.h"

using testing_support::ComponentScreen;

namespace {

// Checks what a reward shows and plays, and in which frame, on a window half the size of 640 by
// 1136. The fixture clears the audio requests after launch, so the effect lists hold only what a
// test asked for. Praises wait as actions on the screen itself, which is why cancelling them must
// spare its other actions.
class RewardTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    launch(320, 568);
    step();
    screen_ = ComponentScreen::show(kMakeUpTraits, nullptr);
    step();
    stage->audio().clearRequests();
  }
  ComponentScreen* screen_ = nullptr;
};

TEST_F(RewardTest, TheBurstAndSparkleComeAtOnceAndThePraiseAfterItsDelay) {
  struct Case {
    const char* praise;
    double delay;
  };
  const Case cases[] = {{"Awesome.mp3", 0.3}, {"perfect.mp3", 0.0}, {nullptr, 0.3}};
  for (const Case& c : cases) {
    stage->audio().clearRequests();
    const uint64_t start = stage->frame();
    Reward::give(*screen_, {177, 177}, c.praise, c.delay);
    auto* burst = screen_->lastBurst();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->position(), (engine::Vec2{177, 177}));
    EXPECT_FLOAT_EQ(burst->scale(), 0.5f) << "scaled with the window";
    EXPECT_EQ(burst->localZOrder(), 50);
    step(30);
    std::vector<std::string> expected{"particle.mp3"};
    if (c.praise) expected.emplace_back(c.praise);
    EXPECT_EQ(effects(), expected);
    EXPECT_EQ(requestFrame(engine::AudioRequestKind::Effect, "particle.mp3"), start);
    if (c.praise) {
      const uint64_t praiseFrame = requestFrame(engine::AudioRequestKind::Effect, c.praise);
      // At 60 frames a second a delay of 0.3 gives 18.5, cut to 18, so the praise comes at start +
      // 18; adding 0.5 keeps a product just under 18 from being cut to 17. A delay of 0 gives
      // start + 1.
      EXPECT_EQ(praiseFrame, start + static_cast<uint64_t>(c.delay * 60 + 0.5) + (c.delay > 0 ? 0 : 1))
          << c.praise << ": a delay of none still waits for the next frame";
    }
  }
}

// The praises are due after 18 and 24 frames and the other action after 30, so all three are
// pending when the cancel comes at frame 5. The 60 steps after it would let a missed praise sound.
TEST_F(RewardTest, CancellingPraisesLeavesTheScreensOtherActions) {
  int other = 0;
  screen_->runAction(
      engine::Sequence::create({engine::DelayTime::create(0.5), engine::CallFunc::create([&other] { ++other; })}));
  Reward::give(*screen_, {100, 100}, "Wow.mp3", 0.3);
  Reward::praise(*screen_, "Excellent.mp3", 0.4);
  step(5);
  Reward::cancelPraise(*screen_);
  step(60);
  EXPECT_EQ(effects(), std::vector<std::string>{"particle.mp3"}) << "both praises cancelled";
  EXPECT_EQ(other, 1);
}

}  // namespace
