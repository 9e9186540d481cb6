// Browsing the make-up: a category button refills the strip, the strip's arrows show the
// other half, and the page arrows slide in the next or previous category buttons, picking
// the page's first category and returning the strip to its first half.
#include <gtest/gtest.h>

#include "StationFixture.h"

using engine::Vec2;

namespace {

// Checks browsing by what is visible: which thumbnails fill the strip, which category buttons
// show, where they stand and how bright the arrows are. The helpers collect the shown images or
// names into a list that is compared whole, so an extra item fails as well as a missing one. Many
// checks follow a tap with no frame run, since contents change at once and only the pop-in and the
// slide take time. Touch is off during a slide, so a tap that must count after a page turn needs a
// settle first.
class MakeUpNavigation : public testing_support::MakeUpTest {
 protected:
  void SetUp() override {
    testing_support::MakeUpTest::SetUp();
    settle();
  }
  void settle(double seconds = 0.82) { step(static_cast<int>(frames(seconds))); }
  // The strip as a player sees it: the images of the five visible slots, top to bottom.
  std::vector<std::string> visibleStrip() const {
    std::vector<std::string> shownImages;
    // All ten slots are asked because both halves stand on the same five places; visibility alone
    // tells which half is shown.
    for (int n = 1; n <= 10; ++n) {
      if (const engine::Node* s = find(slot(n)); s && s->isVisible()) shownImages.push_back(image(slot(n)));
    }
    return shownImages;
  }
  static std::vector<std::string> thumbnails(const std::string& family, int first) {
    std::vector<std::string> out;
    for (int n = first; n < first + 5; ++n) out.push_back("Mackup_Thumb_" + family + std::to_string(n) + ".png");
    return out;
  }
  std::vector<std::string> visibleButtons() const {
    std::vector<std::string> out;
    // The shadow counts as an entry of its own, so page 1 gives four names. The result follows
    // this list's order, not the places on screen.
    for (const char* name : {"eyeballButton", "eyelashButton", "lipstickButton", "lipstickShadow", "eyeshadowButton",
                             "eyelinerButton", "eyebrowButton", "blushButton"}) {
      if (const engine::Node* button = find(name); button && button->isVisible()) out.push_back(name);
    }
    return out;
  }
};

TEST_F(MakeUpNavigation, ACategoryButtonFillsTheStripAtItsOwnPlacesWithTwoClicks) {
  tapOn("eyelashButton");
  const uint64_t tapped = stage->frame();
  EXPECT_EQ(visibleStrip(), thumbnails("eyelash", 1));
  const float ys[] = {905, 811, 717, 623, 528};
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(at(slot(n)), (Vec2{90, ys[n - 1]})) << n;
    EXPECT_EQ(at(slot(n + 5)), at(slot(n))) << "slot " << n + 5 << " stands on slot " << n;
    EXPECT_FLOAT_EQ(find(slot(n))->scale(), 0) << "pops in from nothing";
  }
  step(18);
  EXPECT_FLOAT_EQ(find(slot(1))->scale(), 1);
  EXPECT_EQ(effectsSince(tapped), (std::vector<std::string>{"btn_click.mp3", "btn_click.mp3"}));
  // requestFrame gives the first request for the sound, which is the click from the station's
  // opening, not the one this tap caused.
  EXPECT_EQ(requestFrame(engine::AudioRequestKind::Effect, "btn_click.mp3"), frame0 + 18) << "the set-up's first";
}

TEST_F(MakeUpNavigation, TheStripArrowsShowTheOtherHalfAndDimAtEachEnd) {
  tapOn("thumbNextButton");
  EXPECT_EQ(visibleStrip(), thumbnails("eyeball", 6));
  EXPECT_EQ(at(slot(6)), (Vec2{90, 891}));
  EXPECT_EQ(find("thumbNextButton")->opacity(), 120);
  EXPECT_EQ(find("thumbPrevButton")->opacity(), 255);
  settle(0.4);
  tapOn("thumbNextButton");  // dimmed: nothing
  EXPECT_EQ(visibleStrip(), thumbnails("eyeball", 6));
  tapOn("thumbPrevButton");
  EXPECT_EQ(visibleStrip(), thumbnails("eyeball", 1));
  EXPECT_EQ(find("thumbNextButton")->opacity(), 255);
  EXPECT_EQ(find("thumbPrevButton")->opacity(), 120);
  tapOn("thumbNextButton");
  tapOn("lipstickButton");
  EXPECT_EQ(visibleStrip(), thumbnails("lipstic", 1)) << "a category always starts on its first half";
}

TEST_F(MakeUpNavigation, QuickCategoryTapsDoNotStackPopIns) {
  tapOn("eyelashButton");
  step(5);
  tapOn("lipstickButton");
  const uint64_t second = stage->frame();
  step(9);
  // 9 of the pop-in's 18 frames give 0.5. The first pop-in, 5 frames older, would stand at 14/18,
  // about 0.78, if it were still driving the scale.
  EXPECT_NEAR(find(slot(1))->scale(), 0.5f, 1e-4) << "only the second pop-in runs";
  EXPECT_EQ(find(slot(1))->runningActionCount(), 1u);
  step(9);
  EXPECT_FLOAT_EQ(find(slot(1))->scale(), 1);
  EXPECT_EQ(visibleStrip(), thumbnails("lipstic", 1));
  EXPECT_EQ(effectsSince(second - 5), (std::vector<std::string>{"btn_click.mp3", "btn_click.mp3"}))
      << "the first fill's clicks went with its pop-in";
  EXPECT_EQ(requestFrame(engine::AudioRequestKind::Effect, "btn_click.mp3"), frame0 + 18);
}

// One tap on a page arrow and the state it must leave at once. buttons must begin with the page's
// first button, because firstStartX is checked against that entry. Opacity 120 is a dimmed arrow,
// 255 a live one.
struct PageTurn {
  const char* arrow;
  std::vector<std::string> buttons;  // visible afterwards, in slide order
  float firstStartX;                 // where the page's first button starts its slide
  const char* family;                // the strip's category: the page's first
  int prevOpacity;
  int nextOpacity;
};

TEST_F(MakeUpNavigation, PagesTurnToTheEndAndBackLosingTapsDuringTheSlide) {
  tapOn("thumbNextButton");  // half 2: every page change returns to half 1
  settle(0.4);
  // The rows depend on their order: each starts on the page the one before it reached, going
  // through pages 2, 3, 2 and 1.
  const PageTurn turns[] = {
      {"categoryNextButton", {"eyeshadowButton", "eyelinerButton"}, 1190, "eyeshadow", 255, 255},
      {"categoryNextButton", {"eyebrowButton", "blushButton"}, 1215, "eyebrow", 255, 120},
      {"categoryPrevButton", {"eyeshadowButton", "eyelinerButton"}, -190, "eyeshadow", 255, 255},
      {"categoryPrevButton",
       {"eyeballButton", "eyelashButton", "lipstickButton", "lipstickShadow"},
       -180,
       "eyeball",
       120,
       255},
  };
  for (const PageTurn& t : turns) {
    tapOn(t.arrow);
    EXPECT_EQ(visibleButtons(), t.buttons) << t.arrow << " to " << t.family;
    EXPECT_EQ(at(t.buttons[0]).x, t.firstStartX) << t.family;
    EXPECT_EQ(visibleStrip(), thumbnails(t.family, 1)) << t.family;
    EXPECT_EQ(find("categoryPrevButton")->opacity(), t.prevOpacity) << t.family;
    EXPECT_EQ(find("categoryNextButton")->opacity(), t.nextOpacity) << t.family;
    EXPECT_EQ(find("thumbPrevButton")->opacity(), 120) << t.family;

    // 30 frames in, the 48-frame slide is still running, so the two taps below are lost. The later
    // 0.32 s adds 19 frames, 49 in all, when touch is back for the next row.
    settle(0.5);
    tapOn(t.arrow);  // lost: touch is off until the slide is over
    tapOn("categoryNextButton");
    EXPECT_EQ(visibleButtons(), t.buttons) << t.family;
    settle(0.32);
  }
  tapOn("categoryPrevButton");  // dimmed on page 1
  // A new slide would have put the button at x -180 at once, so finding it at rest shows that the
  // tap did nothing.
  EXPECT_EQ(at("eyeballButton"), (Vec2{180, 185})) << "no new slide";
}

TEST_F(MakeUpNavigation, TheLastPagesRightArrowAndHiddenButtonsDoNothing) {
  for (int i = 0; i < 2; ++i) {
    tapOn("categoryNextButton");
    settle();
  }
  const Vec2 blushRest = at("blushButton");
  tapOn("categoryNextButton");
  settle();
  EXPECT_EQ(at("blushButton"), blushRest);
  EXPECT_EQ(visibleButtons(), (std::vector<std::string>{"eyebrowButton", "blushButton"}));
  tap({90, 60});    // below everything on the side panel
  tap({320, 700});  // her face
  EXPECT_EQ(visibleStrip(), thumbnails("eyebrow", 1));
  // Page 3 was turned to 98 frames ago, so clicks from its pop-in, 18 frames after the turn, are
  // 80 frames old and fall outside this window of 30.
  EXPECT_EQ(effectsSince(stage->frame() - 30), std::vector<std::string>{});
}

}  // namespace
