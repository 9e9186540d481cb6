// Choosing an item as a player hears and sees it: the face layer swapped at once, the global
// written, the sparkle with its sound and the item's praise on the next frame (the lipstick's
// praise later, and silenced by a page or half tap), and touch back at once.
#include <gtest/gtest.h>

#include <algorithm>

#include "StationFixture.h"
#include "app/MakeupGlobals.h"

using engine::AudioRequestKind;
using engine::Vec2;

namespace {

// Plays a player choosing make-up and checks the face image, the global, the sounds and the
// sparkle by frame number. The station is opened and run until touch is on; browseTo then brings
// an item's thumbnail into view, and choose taps it and returns the frame that later sound checks
// count from. browseTo counts its page taps from page 1, so tests that loop reopen the station
// before each round. The globals outlive a reopening but not a new launch.
class MakeUpApply : public testing_support::MakeUpTest {
 protected:
  void SetUp() override {
    testing_support::MakeUpTest::SetUp();
    // 0.82 s comes to 49 frames (49.2, rounded). The first slide ends on frame 48 and touch
    // returns one frame later, so a shorter wait would lose the first tap.
    settle(0.82);
  }
  // Lets everything started so far finish: `seconds` more of play.
  void settle(double seconds) { step(static_cast<int>(frames(seconds))); }
  // The category's page and button, then the half holding `item`; touch is free afterwards.
  void browseTo(int categoryNumber, int item) {
    const char* buttons[] = {"",
                             "eyeballButton",
                             "eyelashButton",
                             "lipstickButton",
                             "eyeshadowButton",
                             "eyelinerButton",
                             "eyebrowButton",
                             "blushButton"};
    // Pages hold categories 1 to 3, then 4 and 5, then 6 and 7; the eyebrow, category 6, takes two
    // taps on the arrow.
    const int page = categoryNumber <= 3 ? 1 : categoryNumber <= 5 ? 2 : 3;
    for (int p = 1; p < page; ++p) {
      tapOn("categoryNextButton");
      settle(0.82);
    }
    tapOn(buttons[categoryNumber]);
    // Items 6 to 10 are on the hidden second half; item 8 needs this tap before its slot can be
    // chosen.
    if (item > 5) tapOn("thumbNextButton");
    settle(0.4);
  }
  // Taps the slot of `item` on the half shown; the frame of the tap.
  uint64_t choose(int item) {
    tapOn(slot(item));
    return stage->frame();
  }
};

TEST_F(MakeUpApply, ATappedThumbnailIsOnHerFaceAtOnceWithItsSparkleAndPraiseNextFrame) {
  const uint64_t tapped = choose(3);
  EXPECT_EQ(image("eyeballLayer"), "Mackup_Use_eyeball3.png");
  EXPECT_EQ(Eye_Dolo_IndexMain, 3);
  EXPECT_EQ(effectsSince(tapped), std::vector<std::string>{"test10.mp3"});
  EXPECT_FALSE(touchOn());
  EXPECT_TRUE(all("burst").empty());

  step();
  ASSERT_EQ(all("burst").size(), 1u);
  EXPECT_EQ(all("burst")[0]->position(), (Vec2{390, 673})) << "beside her face";
  EXPECT_EQ(all("burst")[0]->localZOrder(), 50);
  EXPECT_EQ(effectsSince(tapped), (std::vector<std::string>{"test10.mp3", "particle.mp3", "Awesome.mp3"}));
  EXPECT_EQ(requestFrame(AudioRequestKind::Effect, "Awesome.mp3"), tapped + 1);
  EXPECT_TRUE(touchOn()) << "touch is back at once";

  choose(5);  // the very next frame
  EXPECT_EQ(image("eyeballLayer"), "Mackup_Use_eyeball5.png");
  step();
  EXPECT_EQ(all("burst").size(), 2u) << "bursts overlap";
  // The second burst began 2 frames after the first tap, so 179 more reach frame 181, exactly 180
  // after the first burst's start on frame 1.
  step(static_cast<int>(frames(3.0)) - 1);
  EXPECT_EQ(all("burst").size(), 1u) << "each leaves 3 s after its start";
  step();
  EXPECT_TRUE(all("burst").empty());
  EXPECT_EQ(image("eyeballLayer"), "Mackup_Use_eyeball5.png");
}

// One choice and what must follow it. praiseFrame is read only when praise is set: 1 is the next
// frame, 18 is 0.3 s at 60 frames a second.
struct PraiseCase {
  int category;
  const char* layer;
  int item;
  const char* worn;
  const char* praise;    // null: none
  uint64_t praiseFrame;  // after the tap
};

TEST_F(MakeUpApply, EachItemSpeaksItsOwnPraiseOrNone) {
  const PraiseCase cases[] = {
      {1, "eyeballLayer", 1, "Mackup_Use_eyeball1.png", "fantastic.mp3", 1},
      {2, "eyelashLayer", 8, "Mackup_Use_eyelash8.png", "thatsGreat.mp3", 1},
      {5, "eyelinerLayer", 4, "Mackup_Use_eyeliner4.png", nullptr, 0},
      {7, "blushLayer", 1, "Mackup_Use_blush1.png", "Exellent.mp3", 1},
      {7, "blushLayer", 2, "Mackup_Use_blush2.png", "Wow.mp3", 1},
      {4, "eyeshadowLayer", 3, "Mackup_Use_eyeshadow3.png", nullptr, 0},
      {6, "eyebrowLayer", 10, "Mackup_Use_eyebrow10.png", "Wow.mp3", 1},
      {3, "lipsLayer", 2, "Mackup_Use_Lips2.png", nullptr, 0},
      {3, "lipsLayer", 9, "Mackup_Use_Lips9.png", "perfect.mp3", 18},  // 0.3 s after the tap
  };
  for (const PraiseCase& c : cases) {
    openMakeUp();
    settle(0.82);
    browseTo(c.category, c.item);
    const uint64_t tapped = choose(c.item);
    EXPECT_EQ(image(c.layer), c.worn) << c.worn;
    // 30 frames, enough to pass the latest praise in the table, on frame 18, so one wait serves
    // all rows.
    settle(0.5);
    std::vector<std::string> heard{"test10.mp3", "particle.mp3"};
    if (c.praise) heard.push_back(c.praise);
    EXPECT_EQ(effectsSince(tapped), heard) << c.worn;
    if (c.praise) {
      uint64_t frame = 0;
      for (const auto& r : stage->audio().requests()) {
        // Wow.mp3 belongs to two rows, so the frame test keeps an earlier row's request from
        // counting for this one. With no match, frame stays 0 and the check below fails.
        if (r.file == c.praise && r.frame >= tapped) frame = r.frame;
      }
      EXPECT_EQ(frame, tapped + c.praiseFrame) << c.worn;
    }
  }
  // Each global holds the last choice of its category across the reopenings: blush 1 and then 2
  // leaves Glow_IndexMain at 2, lipstick 2 and then 9 leaves 9.
  EXPECT_EQ(Eye_Line_IndexMain, 4);
  EXPECT_EQ(Glow_IndexMain, 2);
  EXPECT_EQ(Eye_Shadow_IndexMain, 3);
  EXPECT_EQ(Eye_Brow_IndexMain, 10);
  EXPECT_EQ(Lip_OnLady_IndexMain, 9);
  EXPECT_EQ(Eye_Papan_IndexMain, 8);
}

// Each arrow is tapped 5 frames after the choice, when the sparkle of frame 1 has sounded but the
// praise of frame 18 has not.
TEST_F(MakeUpApply, AHalfOrPageTapSoonAfterALipstickSilencesItsPraiseButKeepsTheLipstick) {
  const char* arrows[] = {"thumbNextButton", "categoryNextButton"};
  for (const char* arrow : arrows) {
    openMakeUp();
    settle(0.82);
    browseTo(3, 1);
    const uint64_t tapped = choose(1);
    step(5);
    tapOn(arrow);
    settle(1.0);
    const std::vector<std::string> heard = effectsSince(tapped);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "particle.mp3"), 1) << arrow;
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Wow.mp3"), 0) << arrow << ": the praise is silenced";
    EXPECT_EQ(image("lipsLayer"), "Mackup_Use_Lips1.png") << arrow;
    EXPECT_EQ(Lip_OnLady_IndexMain, 1) << arrow;
  }
}

TEST_F(MakeUpApply, OnlyTheFirstFingerChooses) {
  // Touches count y down from the top of the 1136-high window, node positions up from the bottom:
  // y 891 becomes 245.
  const auto view = [&](engine::Vec2 p) { return engine::Vec2{p.x, 1136 - p.y}; };
  stage->touch().began(0, view(centreOf(slot(4))));
  stage->touch().began(1, view(centreOf(slot(5))));  // joins the first: nobody's
  stage->touch().ended(1, view(centreOf(slot(5))));
  stage->touch().ended(0, view(centreOf(slot(4))));
  step(70);
  stage->touch().began(1, view(centreOf(slot(5))));  // alone now: it plays
  stage->touch().ended(1, view(centreOf(slot(5))));
  EXPECT_EQ(image("eyeballLayer"), "Mackup_Use_eyeball5.png");
  const std::vector<std::string> heard = effectsSince(frame0);
  // One click for slot 4 and one for slot 5; a third would mean the joining finger had chosen too.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "test10.mp3"), 2);
}

// Eyeball 1 is already worn at launch, so even the first tap picks the worn item; neither tap may
// be skipped as no change.
TEST_F(MakeUpApply, ChoosingTheWornItemAgainRepeatsTheWholeEffect) {
  const uint64_t first = choose(1);
  step();
  const uint64_t again = choose(1);
  step();
  EXPECT_EQ(effectsSince(first), (std::vector<std::string>{"test10.mp3", "particle.mp3", "fantastic.mp3", "test10.mp3",
                                                           "particle.mp3", "fantastic.mp3"}));
  EXPECT_GT(again, first);
  EXPECT_EQ(all("burst").size(), 2u);
  EXPECT_EQ(Eye_Dolo_IndexMain, 1);
}

TEST_F(MakeUpApply, TheChoiceSurvivesTheDressUpAndAFreshLaunchForgetsIt) {
  browseTo(4, 3);
  choose(3);
  settle(0.1);
  tapOn("nextSceneButton");
  step();
  ASSERT_EQ(screen(), "DressUP");
  step(10);
  openMakeUp();
  EXPECT_EQ(image("eyeshadowLayer"), "Mackup_Use_eyeshadow3.png");
  EXPECT_EQ(image("lipsLayer"), "Mackup_Use_Lips8.png");

  launch();
  step();
  EXPECT_EQ(Eye_Shadow_IndexMain, 5) << "a new process starts from the launch values";
  openMakeUp();
  EXPECT_EQ(image("eyeshadowLayer"), "Mackup_Use_eyeshadow5.png");
}

// The way out is tapped one frame after the choice, 17 frames before the praise is due, and the
// second that follows runs well past that moment.
TEST_F(MakeUpApply, NothingOfALeftStationSoundsLater) {
  browseTo(3, 9);
  const uint64_t tapped = choose(9);  // lipstick 9: its praise is 0.3 s away
  step();
  tapOn("nextSceneButton");
  step();
  ASSERT_EQ(screen(), "DressUP");
  settle(1.0);
  const std::vector<std::string> heard = effectsSince(tapped);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "perfect.mp3"), 0);
  EXPECT_EQ(Lip_OnLady_IndexMain, 9);
}

}  // namespace
