// A praise word is heard out at the spa: picking up the shower or the steamer, letting the
// shower go and finishing with the towel silence the tools' own sounds, and only those. The
// effects here sound until something stops them, so what is still sounding is what a player
// would still hear.
#include <gtest/gtest.h>

#include <memory>

#include "StationFixture.h"
#include "support/HeldEffectsOutput.h"

using namespace testing_support;

namespace {

class SpaPraiseKept : public SpaTest {
 protected:
  void SetUp() override {
    audioOutput = [] { return std::make_unique<HeldEffectsOutput>(); };
    SpaTest::SetUp();
    settle();
  }
  bool sounding(const std::string& file) const { return stage->audio().isEffectAudible(file); }
  void stepUntilHeard(const std::string& file) {
    ASSERT_NE(stepUntil([&] { return countEffect(file) > 0; }), 0u) << file << " never played";
  }
};

TEST_F(SpaPraiseKept, TheShowerAndTheTowelLeaveAWordBeingSpokenSounding) {
  rubWith("soapThumb", kSoapSpot, kFaceMarkers);
  stepUntilHeard("Awesome.mp3");
  step(12);

  down(centreOf("showerThumb"));
  step();
  EXPECT_TRUE(sounding("Awesome.mp3")) << "picked up while the word is spoken";
  EXPECT_TRUE(sounding("shower.mp3"));
  up(centreOf("showerThumb"));
  step();
  EXPECT_FALSE(sounding("shower.mp3")) << "let go, the shower falls silent";
  EXPECT_TRUE(sounding("Awesome.mp3"));

  std::vector<std::string> passes;
  for (int i = 0; i <= 4; ++i) passes.push_back(kFaceMarkers[static_cast<std::size_t>(i) % 4]);
  rubWith("showerThumb", kShowerSpot, passes);
  stepUntilHeard("Wow.mp3");
  rubWith("towelThumb", kTowelSpot, kFaceMarkers);
  EXPECT_TRUE(sounding("Wow.mp3")) << "the towel's finish does not cut the shower's praise";
  stepUntilHeard("Welldone.mp3");
  EXPECT_TRUE(sounding("Wow.mp3"));
}

TEST_F(SpaPraiseKept, TheSteamerPickedUpAsTheSlicesPraiseBeginsStopsOnlyAHissLeftFromBefore) {
  nextStage(5);
  drag(centreOf("cucumberA"), at("cucumberTargetA"));
  drag(centreOf("cucumberB"), at("cucumberTargetB"));
  stepUntilHeard("perfect.mp3");

  down(centreOf("steamer"));
  step();
  EXPECT_TRUE(sounding("perfect.mp3"));
  EXPECT_TRUE(sounding("SteamSound.mp3"));
  up(centreOf("steamer"));
  step();
  ASSERT_TRUE(sounding("SteamSound.mp3")) << "the last hiss plays out after an early let-go";

  down(centreOf("steamer"));
  EXPECT_FALSE(sounding("SteamSound.mp3")) << "a new pick-up silences the old hiss first";
  EXPECT_TRUE(sounding("perfect.mp3"));
  step();
  EXPECT_TRUE(sounding("SteamSound.mp3")) << "then hisses anew";
  up(centreOf("steamer"));
  step();
}

}  // namespace
