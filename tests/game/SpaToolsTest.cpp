// Every spa tool as a player handles it without finishing its step: picked up it shows in the
// hand over the face, follows the finger, and let go it goes back to the panel its own way,
// with no burst and no praise.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "StationFixture.h"

using namespace testing_support;

namespace {

struct ToolCase {
  const char* name;
  int arrowTaps;      // from stage 1
  const char* thumb;  // pressed on the panel
  const char* held;   // what follows the finger
  int heldZ;
  bool thumbStaysWhileHeld;
  const char* heldImage;  // the pressed sprite's image while in hand (null: as before)
  // After the lift: a tool with a slot slides there; one without goes back into its thumb.
  std::optional<engine::Vec2> slot;  // window point
  const char* restImage;             // the pressed sprite's image once home (null: as while held)
};

const ToolCase kTools[] = {
    {"soap", 0, "soapThumb", "soapInHand", 1, true, "Soap_Thumb2.png", std::nullopt, "Soap_Thumb1.png"},
    {"brush", 1, "brushThumb", "brushInHand", 1, false, nullptr, std::nullopt, nullptr},
    {"shower", 0, "showerThumb", "showerHead", 1, false, nullptr, std::nullopt, nullptr},
    {"towel", 0, "towelThumb", "towelInHand", 2, false, nullptr, std::nullopt, nullptr},
    {"lastTowel", 5, "towelThumb", "towelInHand", 2, false, nullptr, std::nullopt, nullptr},
    {"steamer", 5, "steamer", "steamer", 1, true, "Spa_SteamerUse.png", engine::Vec2{333, 222}, "Spa_SteamerThumb.png"},
    {"tweezers", 4, "tweezers", "tweezers", 0, true, "Spa_Twizzer_use2.png", engine::Vec2{343, 180}, nullptr},
    {"remover", 4, "pimpleTool", "pimpleTool", 0, true, "Pimple_Use.png", engine::Vec2{485, 180}, nullptr},
};

class SpaTools : public SpaTest, public ::testing::WithParamInterface<ToolCase> {
 protected:
  void SetUp() override {
    SpaTest::SetUp();
    settle();
    nextStage(GetParam().arrowTaps);
  }
};

const char* const kRewardSounds[] = {"particle.mp3",   "Awesome.mp3",  "Superb.mp3",   "Great.mp3",
                                     "perfect.mp3",    "Wow.mp3",      "Welldone.mp3", "Excellent.mp3",
                                     "thatsGreat.mp3", "fantastic.mp3"};

// Above the brows, where no marker, hair or pimple is in reach of any tool's spot.
constexpr engine::Vec2 kAwayFromTheFace{560, 1000};

TEST_P(SpaTools, AnUnfinishedTryFollowsTheFingerAndGoesHomeWithoutPraise) {
  const ToolCase& t = GetParam();
  const std::string before = sprite(t.thumb)->file();
  const std::size_t effectsBefore = effects().size();
  down(centreOf(t.thumb));
  step();
  EXPECT_TRUE(shown(t.held));
  EXPECT_EQ(sprite(t.held)->localZOrder(), t.heldZ);
  EXPECT_EQ(shown(t.thumb), t.thumbStaysWhileHeld);
  EXPECT_EQ(sprite(t.thumb)->file(), t.heldImage ? t.heldImage : before);
  move(kAwayFromTheFace);
  step();
  EXPECT_EQ(at(t.held), kAwayFromTheFace);

  up(kAwayFromTheFace);
  step(30);
  EXPECT_TRUE(shown(t.thumb)) << "back on the panel";
  if (t.slot) {
    EXPECT_EQ(at(t.held), *t.slot);
  } else {
    EXPECT_FALSE(shown(t.held));
    EXPECT_EQ(at(t.held), at(t.thumb));
  }
  const char* const homeImage = t.restImage ? t.restImage : t.heldImage ? t.heldImage : before.c_str();
  EXPECT_EQ(sprite(t.thumb)->file(), homeImage);
  step(60);
  EXPECT_TRUE(all("burst").empty());
  const std::vector<std::string> sounds = effects();
  const std::vector<std::string> heard(sounds.begin() + static_cast<std::ptrdiff_t>(effectsBefore), sounds.end());
  for (const char* reward : kRewardSounds) {
    EXPECT_EQ(std::count(heard.begin(), heard.end(), reward), 0) << reward;
  }
}

TEST_P(SpaTools, TheSameToolCanBePickedUpAgainAtOnce) {
  const ToolCase& t = GetParam();
  drag(centreOf(t.thumb), kAwayFromTheFace, 5);
  step(30);
  down(centreOf(t.thumb));
  step();
  move(kAwayFromTheFace - engine::Vec2{40, 40});
  step();
  EXPECT_TRUE(shown(t.held));
  EXPECT_EQ(at(t.held), (kAwayFromTheFace - engine::Vec2{40, 40}));
  up(kAwayFromTheFace);
}

INSTANTIATE_TEST_SUITE_P(EveryTool, SpaTools, ::testing::ValuesIn(kTools),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
