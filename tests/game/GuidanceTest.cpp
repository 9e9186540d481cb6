// Gentle guidance, as a child who stops meets it: after five seconds without a touch the next
// thing to try wiggles (the spa's next tool, the first category not yet tried), again every
// five seconds; a finished spa stage's arrow and the way on to the next room pulse; and
// neither ever changes what a tap does.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "StationFixture.h"
#include "frame/CatalogueStation.h"
#include "frame/Nudge.h"

using namespace testing_support;

namespace {

constexpr int kIdleFrames = 300;
// The wobble's first swing peaks six frames after it starts; the whole wobble takes 39.
constexpr int kFirstSwingFrames = 6;
constexpr int kWiggleFrames = 39;

class GuidanceTest : public StationTest {
 protected:
  // Names of the nodes running an action with `tag`, in draw order.
  std::vector<std::string> running(int tag) const {
    std::vector<std::string> names;
    stage->runningScene()->forEachInDrawOrder(
        [&](engine::Node& n) {
          if (n.getActionByTag(tag)) names.push_back(n.name());
        },
        false);
    return names;
  }
  std::vector<std::string> wiggling() const { return running(Nudge::kWiggleTag); }
  std::vector<std::string> pulsing() const { return running(Nudge::kPulseTag); }
  // Steps until something starts to wiggle, at most one idle wait; the control's name or "".
  std::string nextWiggle() {
    stepUntil([&] { return !wiggling().empty(); }, kIdleFrames + 1);
    return wiggling().empty() ? "" : wiggling().front();
  }
  uint64_t shownAt() const { return layer()->shownFrame(); }
  nlohmann::json dumped() const { return layer()->dump()["guidance"]; }
  void stepToFrame(uint64_t frame) {
    while (stage->frame() < frame) step();
  }
  ScreenLayer& station() const { return *dynamic_cast<ScreenLayer*>(layer()); }
  int currentCategory() const { return dynamic_cast<const CatalogueStation*>(layer())->currentCategory(); }
  // Lifts a tap: down and up on the same frame, then one step.
  void tapAt(engine::Vec2 p) {
    tap(p);
    step();
  }
  // The spa's first stage done, tool by tool, as SpaWash plays it.
  void soap() { rubWith("soapThumb", kSoapSpot, kFaceMarkers); }
  void shower() {
    std::vector<std::string> over;
    for (std::size_t i = 0; i <= 4; ++i) over.push_back(kFaceMarkers[i % 4]);
    rubWith("showerThumb", kShowerSpot, over);
  }
  void towel() { rubWith("towelThumb", kTowelSpot, kFaceMarkers); }
  // Both pieces of a pair laid on her eyes; returns once they have flown back and touch is on.
  void layPair(const char* a, const char* targetA, const char* b, const char* targetB) {
    drag(centreOf(a), at(targetA));
    drag(centreOf(b), at(targetB));
    stepUntil([&] { return touchOn(); }, 400);
  }
};

// --- the idle wait, the same at every station ---

struct IdleCase {
  const char* name;
  Station station;
  const char* next;   // what wiggles first
  engine::Vec2 idle;  // a spot where a finger changes nothing
};

const IdleCase kIdleCases[] = {
    {"Spa", Station::Spa, "soapThumb", {320, 760}},
    {"MakeUp", Station::MakeUp, "eyeballButton", {300, 760}},
    {"DressUP", Station::DressUP, "sareeIcon", {300, 760}},
};

class GuidanceIdle : public GuidanceTest, public ::testing::WithParamInterface<IdleCase> {
 protected:
  void SetUp() override { open(GetParam().station); }
};

TEST_P(GuidanceIdle, TheNextThingWigglesOnceAtFiveSecondsNotBeforeAndAgainEveryFiveSeconds) {
  const IdleCase& c = GetParam();
  stepToFrame(shownAt() + kIdleFrames - 1);
  EXPECT_TRUE(wiggling().empty()) << "not at 299 frames";
  const float rest = find(c.next)->rotation();
  step();
  EXPECT_EQ(wiggling(), std::vector<std::string>{c.next}) << "at 300 frames, and nothing else";
  EXPECT_EQ(dumped()["wiggling"], c.next) << "the dump says so";
  step(kFirstSwingFrames);
  EXPECT_NE(find(c.next)->rotation(), rest) << "a player sees it tilt";
  stepToFrame(shownAt() + kIdleFrames + kWiggleFrames + 1);
  EXPECT_TRUE(wiggling().empty()) << "once";
  EXPECT_EQ(find(c.next)->rotation(), rest) << "back exactly where it rests";
  stepToFrame(shownAt() + 2 * kIdleFrames - 1);
  EXPECT_TRUE(wiggling().empty());
  step();
  EXPECT_EQ(wiggling(), std::vector<std::string>{c.next}) << "again five seconds later";
}

TEST_P(GuidanceIdle, AFingerDownHoldsTheWaitAndItsLiftStartsTheFiveSecondsOver) {
  const IdleCase& c = GetParam();
  stepToFrame(shownAt() + 240);
  down(c.idle);
  step(120);
  EXPECT_TRUE(wiggling().empty()) << "no hint while a finger is down";
  up(c.idle);
  const uint64_t lift = stage->frame();
  stepToFrame(lift + kIdleFrames - 1);
  EXPECT_TRUE(wiggling().empty());
  step();
  EXPECT_EQ(wiggling(), std::vector<std::string>{c.next}) << "300 frames after the lift";

  step(kFirstSwingFrames);
  tap(c.idle);
  EXPECT_TRUE(wiggling().empty()) << "a touch stops the wiggle at once";
  EXPECT_EQ(find(c.next)->rotation(), 0.0f);
  const uint64_t tapped = stage->frame();
  stepToFrame(tapped + kIdleFrames - 1);
  EXPECT_TRUE(wiggling().empty()) << "and restarts the wait";
  step();
  EXPECT_EQ(wiggling(), std::vector<std::string>{c.next});
}

// A press the screen's locks keep out is still a player who is there: it stills the wiggle.
// A beat that falls while touch is off, or under the grown-up gate, points at nothing.
TEST_P(GuidanceIdle, NoHintWhileTouchIsOffAndALockedPressStillStillsTheControl) {
  const IdleCase& c = GetParam();
  stepToFrame(shownAt() + kIdleFrames - 10);
  const int lock = station().lockTouch();
  stepToFrame(shownAt() + kIdleFrames + 5);
  EXPECT_TRUE(wiggling().empty()) << "locked";
  station().releaseTouch(lock);
  stepToFrame(shownAt() + 2 * kIdleFrames + kFirstSwingFrames);
  ASSERT_EQ(wiggling(), std::vector<std::string>{c.next}) << "the next beat, unlocked";
  ASSERT_NE(find(c.next)->rotation(), 0.0f);

  const int again = station().lockTouch();
  down(centreOf(c.next));
  EXPECT_TRUE(wiggling().empty());
  EXPECT_EQ(find(c.next)->rotation(), 0.0f) << "not left tilted under the lock";
  step();
  up(centreOf(c.next));
  station().releaseTouch(again);

  station().askGrownUp([] {});
  const uint64_t lift = stage->frame();
  stepToFrame(lift + kIdleFrames + 5);
  EXPECT_TRUE(wiggling().empty()) << "under the grown-up gate";
}

INSTANTIATE_TEST_SUITE_P(EveryStation, GuidanceIdle, ::testing::ValuesIn(kIdleCases),
                         [](const auto& test) { return std::string(test.param.name); });

// --- a wiggle never changes what a tap does ---

// A tap just outside the control's resting box lands inside its tilted one: it must miss, as
// it would with no hint, and a tap on the control must act as it always does.
struct TapCase {
  const char* name;
  Station station;
  std::vector<std::string> before;  // taps that make `control` the next thing
  const char* control;
  int reacted;  // the spa: 1 when the soap is in hand; a catalogue: the category chosen
};

const TapCase kTapCases[] = {
    {"SpaSoap", Station::Spa, {}, "soapThumb", 1},
    {"MakeUpEyelash", Station::MakeUp, {"thumbSlots[1]"}, "eyelashButton", 2},
    {"DressUPSalwar", Station::DressUP, {"sareeIcon"}, "salwarIcon", 2},
};

class GuidanceTap : public GuidanceTest, public ::testing::WithParamInterface<TapCase> {
 protected:
  void SetUp() override {
    open(GetParam().station);
    step(60);
    for (const std::string& name : GetParam().before) {
      tapAndStep(name);
      step(60);
    }
  }
  int reaction() const {
    if (GetParam().station == Station::Spa) return shown("soapInHand") ? 1 : 0;
    return currentCategory();
  }
  // Waits for the control's wiggle and its first swing's peak.
  void waitForTheTilt() {
    ASSERT_EQ(nextWiggle(), GetParam().control);
    step(kFirstSwingFrames);
  }
};

TEST_P(GuidanceTap, ATapMidWiggleHitsWhatItHitsAtRest) {
  const TapCase& c = GetParam();
  engine::Node* control = find(c.control);
  const engine::Rect rest = control->boundingBox();
  const engine::Vec2 justAbove{rest.midX(), rest.maxY() + 2};
  const int before = reaction();
  ASSERT_NE(before, c.reacted);

  waitForTheTilt();
  ASSERT_TRUE(control->boundingBox().containsPoint(justAbove)) << "the tilted box reaches the spot";
  down(justAbove);
  EXPECT_EQ(control->rotation(), 0.0f);
  EXPECT_EQ(reaction(), before) << "a miss at rest is a miss mid-wiggle";
  step();
  up(justAbove);
  step();

  waitForTheTilt();
  const engine::Vec2 centre{rest.midX(), rest.midY()};
  down(centre);
  EXPECT_EQ(reaction(), c.reacted) << "a hit is a hit";
  EXPECT_EQ(control->rotation(), 0.0f);
  EXPECT_EQ(control->boundingBox().maxY(), rest.maxY()) << "at its resting size";
  step();
  up(centre);
  step();
}

INSTANTIATE_TEST_SUITE_P(EveryStation, GuidanceTap, ::testing::ValuesIn(kTapCases),
                         [](const auto& test) { return std::string(test.param.name); });

// --- the spa ---

class SpaGuidance : public GuidanceTest {
 protected:
  void SetUp() override {
    openSpa();
    settle();
  }
};

TEST_F(SpaGuidance, TheNextToolFollowsTheStepsDoneAndAFinishedStagePulsesItsArrow) {
  EXPECT_EQ(nextWiggle(), "soapThumb");
  soap();
  EXPECT_EQ(nextWiggle(), "showerThumb");
  shower();
  EXPECT_EQ(nextWiggle(), "towelThumb");
  EXPECT_TRUE(pulsing().empty()) << "not before the stage is done";
  towel();
  EXPECT_EQ(pulsing(), std::vector<std::string>{"nextStageArrow"});
  EXPECT_EQ(nextWiggle(), "") << "every tool of the stage is done";
  EXPECT_EQ(dumped(), nlohmann::json({{"next", ""},
                                      {"wiggling", ""},
                                      {"pulsing", {"nextStageArrow"}},
                                      {"toolsDone", {"soapThumb", "showerThumb", "towelThumb"}},
                                      {"lastStageDone", 0}}));

  // A finger down stills the pulse at the arrow's own size; the lift starts it again.
  const float rest = 1.0f;  // scaleMin on 640 x 1136
  step(10);
  ASSERT_NE(sprite("nextStageArrow")->scale(), rest);
  down({320, 760});
  EXPECT_TRUE(pulsing().empty());
  EXPECT_EQ(sprite("nextStageArrow")->scale(), rest);
  step();
  up({320, 760});
  step();
  EXPECT_EQ(pulsing(), std::vector<std::string>{"nextStageArrow"});

  step(10);
  nextStage();
  EXPECT_TRUE(pulsing().empty()) << "stage 2 has its tools to do";
  EXPECT_EQ(sprite("nextStageArrow")->scale(), rest);
  EXPECT_EQ(nextWiggle(), "brushThumb");
}

TEST_F(SpaGuidance, APairOfEyePiecesIsOneStepThatEndsWhenTheyFlyBack) {
  nextStage(4);
  EXPECT_EQ(nextWiggle(), "eyePadA");
  drag(centreOf("eyePadA"), at("eyePadTargetA"));
  EXPECT_EQ(nextWiggle(), "eyePadB") << "its partner, while the first lies on her eye";
  drag(centreOf("eyePadB"), at("eyePadTargetB"));
  const uint64_t laid = stage->frame();
  stepToFrame(laid + 290);
  EXPECT_TRUE(wiggling().empty()) << "her eyes are covered and touch is off";
  EXPECT_EQ(nextWiggle(), "tweezers");
}

TEST_F(SpaGuidance, TheLastStageDonePointsTheWayOnToTheMakeUpEvenFromAnEarlierStage) {
  nextStage(5);
  EXPECT_EQ(nextWiggle(), "cucumberA");
  layPair("cucumberA", "cucumberTargetA", "cucumberB", "cucumberTargetB");
  EXPECT_EQ(nextWiggle(), "steamer");
  rubWith("steamer", kSteamerSpot, kFaceMarkers);
  EXPECT_TRUE(pulsing().empty());
  step(30);
  towel();
  EXPECT_EQ(pulsing(), std::vector<std::string>{"nextSceneButton"}) << "the last stage has no next arrow";
  EXPECT_EQ(dumped()["lastStageDone"], 1);

  prevStage();
  EXPECT_EQ(pulsing(), std::vector<std::string>{"nextSceneButton"}) << "still the way on";
  EXPECT_EQ(nextWiggle(), "eyePadA") << "an earlier stage entered again starts over";

  step(kFirstSwingFrames);
  tapOn("nextSceneButton");
  step();
  EXPECT_EQ(screen(), "MakeUp") << "a pulsing button does what it always does";
}

// --- the make-up and the wardrobe ---

// Which control a stopped player is pointed at after these taps: the first category not yet
// tried (tapped, or worn from), or the arrow towards its page.
struct NextCategoryCase {
  const char* name;
  Station station;
  std::vector<std::string> taps;
  const char* next;
};

const NextCategoryCase kNextCategoryCases[] = {
    {"MakeUpFresh", Station::MakeUp, {}, "eyeballButton"},
    {"MakeUpAnotherButtonTapped", Station::MakeUp, {"lipstickButton"}, "eyeballButton"},
    {"MakeUpAnItemWornTriesItsCategory", Station::MakeUp, {"thumbSlots[2]"}, "eyelashButton"},
    {"MakeUpPageOneTried", Station::MakeUp, {"eyeballButton", "eyelashButton", "lipstickButton"}, "categoryNextButton"},
    {"MakeUpOnThePageOfTheNext",
     Station::MakeUp,
     {"eyeballButton", "eyelashButton", "lipstickButton", "categoryNextButton"},
     "eyeshadowButton"},
    {"MakeUpSkippedBack", Station::MakeUp, {"categoryNextButton"}, "categoryPrevButton"},
    {"DressUPFresh", Station::DressUP, {}, "sareeIcon"},
    {"DressUPPageOneTried", Station::DressUP, {"sareeIcon", "salwarIcon", "hairIcon"}, "categoryNextButton"},
    {"DressUPAJewelWorn",
     Station::DressUP,
     {"sareeIcon", "salwarIcon", "hairIcon", "categoryNextButton", "thumbSlots[1]"},
     "earringIcon"},
};

class GuidanceNextCategory : public GuidanceTest, public ::testing::WithParamInterface<NextCategoryCase> {};

TEST_P(GuidanceNextCategory, TheFirstCategoryNotYetTriedOrTheArrowTowardsIt) {
  const NextCategoryCase& c = GetParam();
  open(c.station);
  step(60);
  for (const std::string& name : c.taps) {
    tapAndStep(name);
    step(60);
  }
  EXPECT_EQ(nextWiggle(), c.next);
}

INSTANTIATE_TEST_SUITE_P(BothCatalogues, GuidanceNextCategory, ::testing::ValuesIn(kNextCategoryCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GuidanceTest, AMakeUpPageTurnMidWiggleLeavesNoButtonTilted) {
  open(Station::MakeUp);
  ASSERT_EQ(nextWiggle(), "eyeballButton");
  step(kFirstSwingFrames);
  tapAndStep("categoryNextButton");
  EXPECT_FALSE(shown("eyeballButton"));
  EXPECT_EQ(sprite("eyeballButton")->rotation(), 0.0f);
  step(60);
  tapAndStep("categoryPrevButton");
  step(60);
  EXPECT_EQ(sprite("eyeballButton")->rotation(), 0.0f) << "back on its page, upright";
  EXPECT_TRUE(wiggling().empty());
}

TEST_F(GuidanceTest, TheWayToTheWardrobePulsesFromTheFirstChosenItem) {
  open(Station::MakeUp);
  step(60);
  tapAndStep("lipstickButton");
  step(60);
  EXPECT_TRUE(pulsing().empty()) << "a category alone is no choice";
  tapAndStep(slot(4));
  EXPECT_EQ(pulsing(), std::vector<std::string>{"nextSceneButton"});
  EXPECT_EQ(dumped(), nlohmann::json({{"next", "eyeballButton"},
                                      {"wiggling", ""},
                                      {"pulsing", {"nextSceneButton"}},
                                      {"triedCategories", {3}},
                                      {"itemChosen", 1}}));
  step(70);
  tapAndStep("eyelashButton");
  EXPECT_EQ(pulsing(), std::vector<std::string>{"nextSceneButton"}) << "for the rest of the visit";
  step(20);
  tapOn("nextSceneButton");
  step();
  EXPECT_EQ(screen(), "DressUP");
  EXPECT_TRUE(pulsing().empty()) << "the wardrobe has no next room";
}

}  // namespace
