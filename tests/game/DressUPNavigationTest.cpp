// Finding an item: the bottom row's three trios slide in from the side of the turn and pick
// their first category, the side panel's halves, hidden icons that let a touch through, dimmed
// arrows that ignore it, and the remove button.
#include <gtest/gtest.h>

#include "StationFixture.h"

using engine::Vec2;

namespace {

class DressUPNavigation : public testing_support::StationTest {
 protected:
  // The saree thumbnails finish popping in at frame 18, so at frame 40 they have their full size
  // and can be tapped.
  void SetUp() override {
    openWardrobe();
    stepTo(40);
  }
  // Touch stays off until 49 frames after a category arrow is tapped, so the 50 steps let the
  // slide end and the next tap count. With fewer, a second turn would be lost. The side panel's
  // arrows go through the same wait.
  void turn(const std::string& arrow) {
    tapAndStep(arrow);
    step(50);
  }
  std::vector<std::string> shownIcons() const {
    std::vector<std::string> out;
    for (const char* icon : {"sareeIcon", "salwarIcon", "hairIcon", "necklaceIcon", "earringIcon", "bindiIcon",
                             "tikaIcon", "noseRingIcon", "latkanIcon"}) {
      if (shown(icon)) out.push_back(icon);
    }
    return out;
  }
  // Reads slots 1 to 11 in number order, so the first entry belongs to the lowest shown slot: slot
  // 1 on the first half, slot 6 on the second.
  std::vector<std::string> shownSlotImages() const {
    std::vector<std::string> out;
    for (int n = 1; n <= 11; ++n) {
      if (shown(slot(n))) out.push_back(image(slot(n)));
    }
    return out;
  }
};

TEST_F(DressUPNavigation, NextTrioSlidesInFromTheRightAndTouchReturnsJustAfter) {
  const uint64_t tap = tapAndStep("categoryNextButton");
  EXPECT_EQ(shownIcons(), (std::vector<std::string>{"necklaceIcon", "earringIcon", "bindiIcon"}));
  EXPECT_GT(find("necklaceIcon")->position().x, 640.0f) << "starts off the right edge";
  EXPECT_FALSE(touchOn());
  stepTo(tap - frame0 + 30);
  EXPECT_EQ(find("necklaceIcon")->position(), (Vec2{180, 60})) << "20 px past its place at 0.5 s";
  stepTo(tap - frame0 + 48);
  EXPECT_EQ(find("necklaceIcon")->position(), (Vec2{160, 60}));
  EXPECT_EQ(find("bindiIcon")->position(), (Vec2{480, 60}));
  // The icons already rest at frame 48, 0.8 s after the tap, but the lock holds one frame more, so
  // touch cannot return while they still move.
  EXPECT_FALSE(touchOn());
  stepTo(tap - frame0 + 49);
  EXPECT_TRUE(touchOn()) << "0.81 s after the tap";
  EXPECT_EQ(find("categoryPrevButton")->opacity(), 255);
  EXPECT_EQ(find("categoryNextButton")->opacity(), 255);
  EXPECT_EQ(image(slot(1)), "Mackup_Thumb_necklase1.png") << "the trio's first category";
  // Slot 1 sits at height 772 for necklaces, while sarees put it at 768 and tassels at 765: the
  // place depends on the category as well as on the slot.
  EXPECT_EQ(find(slot(1))->position(), (Vec2{559, 772}));
}

TEST_F(DressUPNavigation, ASecondArrowTapDuringTheSlideIsLost) {
  tapAndStep("categoryNextButton");
  step(10);
  // Ten frames after the first tap the lock, which holds for 49, is still on. Had this tap
  // counted, the tika trio would be showing after the 60 steps.
  tapAndStep("categoryNextButton");
  step(60);
  EXPECT_EQ(shownIcons(), (std::vector<std::string>{"necklaceIcon", "earringIcon", "bindiIcon"}));
}

TEST_F(DressUPNavigation, LastTrioDimsTheNextArrowAndComingBackSlidesInFromTheLeft) {
  turn("categoryNextButton");
  turn("categoryNextButton");
  EXPECT_EQ(shownIcons(), (std::vector<std::string>{"tikaIcon", "noseRingIcon", "latkanIcon"}));
  EXPECT_EQ(find("categoryNextButton")->opacity(), 120);
  EXPECT_EQ(image(slot(1)), "dressup_Thumb_Tikka1.png");
  turn("categoryNextButton");  // dimmed: nothing
  EXPECT_EQ(shownIcons(), (std::vector<std::string>{"tikaIcon", "noseRingIcon", "latkanIcon"}));
  // Tapped without the long wait of turn(), so that the start of the slide can be read before the
  // icons move in.
  tapAndStep("categoryPrevButton");
  EXPECT_LT(find("necklaceIcon")->position().x, 0.0f) << "starts off the left edge";
  step(50);
  EXPECT_EQ(shownIcons(), (std::vector<std::string>{"necklaceIcon", "earringIcon", "bindiIcon"}));
  EXPECT_EQ(find("categoryPrevButton")->opacity(), 255);
  EXPECT_EQ(find("categoryNextButton")->opacity(), 255);
  EXPECT_EQ(image(slot(1)), "Mackup_Thumb_necklase1.png");
  turn("categoryPrevButton");
  EXPECT_EQ(find("categoryPrevButton")->opacity(), 120);
  EXPECT_EQ(image(slot(1)), "dressup_dress1_Thumb1.png");
}

TEST_F(DressUPNavigation, OnTheLastTrioTheThirdPlaceReachesTheTasselPastTheHiddenIcons) {
  turn("categoryNextButton");
  turn("categoryNextButton");
  // The hair, bindi and tassel icons share the place (480, 60). Two are hidden here, and the tap
  // has to pass through them to the visible one.
  tapAndStepAt({480, 60});
  step(20);
  EXPECT_EQ(image(slot(1)), "dressup_latkan_Thumb1.png");
  EXPECT_EQ(find(slot(1))->position(), (Vec2{559, 765}));
  EXPECT_TRUE(shown("removeButton"));
}

TEST_F(DressUPNavigation, HalvesShowItemsSixToTenOnTheSamePlacesAndDimTheirArrow) {
  turn("thumbNextButton");
  EXPECT_EQ(shownSlotImages(), (std::vector<std::string>{"dressup_dress1_Thumb6.png", "dressup_dress1_Thumb7.png",
                                                         "dressup_dress1_Thumb8.png", "dressup_dress1_Thumb9.png",
                                                         "dressup_dress1_Thumb10.png"}));
  EXPECT_EQ(find(slot(6))->position(), find(slot(1))->position());
  EXPECT_EQ(find("thumbNextButton")->opacity(), 120);
  EXPECT_EQ(find("thumbPrevButton")->opacity(), 255);
  turn("thumbNextButton");  // dimmed: nothing
  EXPECT_EQ(image(slot(6)), "dressup_dress1_Thumb6.png");
  EXPECT_TRUE(shown(slot(6)));
  turn("thumbPrevButton");
  EXPECT_EQ(shownSlotImages().front(), "dressup_dress1_Thumb1.png");
  EXPECT_FLOAT_EQ(find("thumbPrevButton")->scale(), 1.0f);
}

TEST_F(DressUPNavigation, AnIconReturnsThePanelToItsFirstHalf) {
  turn("thumbNextButton");
  turn("categoryNextButton");
  // The trio turn has left the second half showing, so thumbnails 1 to 5 afterwards prove that the
  // icon tap itself resets the half.
  tapAndStep("earringIcon");
  step(20);
  EXPECT_EQ(shownSlotImages(), (std::vector<std::string>{"Mackup_Thumb_earring1.png", "Mackup_Thumb_earring2.png",
                                                         "Mackup_Thumb_earring3.png", "Mackup_Thumb_earring4.png",
                                                         "Mackup_Thumb_earring5.png"}));
  EXPECT_EQ(find("thumbPrevButton")->opacity(), 120);
  EXPECT_TRUE(shown("removeButton"));
  tapAndStep("hairIcon");  // hidden: the tap reaches the bindi icon at the same place
  step(20);
  EXPECT_EQ(image(slot(1)), "dressup_Thumb_bindi1.png");
}

TEST_F(DressUPNavigation, ATrioTurnKeepsTheHalfAndTheRemoveButtonAsTheyWere) {
  turn("thumbNextButton");
  turn("categoryNextButton");
  EXPECT_EQ(shownSlotImages().front(), "Mackup_Thumb_necklase6.png");
  EXPECT_EQ(find("thumbNextButton")->opacity(), 120);
  EXPECT_FALSE(shown("removeButton")) << "no jewellery icon was tapped";
  tapAndStep("earringIcon");
  step(20);
  // The earring icon has put the panel back on its first half, and the turn keeps that too, which
  // is why tika 1 shows below and not tika 6.
  turn("categoryNextButton");
  EXPECT_TRUE(shown("removeButton")) << "kept across the turn";
  EXPECT_EQ(image(slot(1)), "dressup_Thumb_Tikka1.png");
}

TEST_F(DressUPNavigation, RemoveTakesTheShownJewelOffAndItselfAway) {
  turn("categoryNextButton");
  // The turn already made necklaces the shown category, so slot 3 puts necklace 3 on without an
  // icon tap. The icon is tapped afterwards because the remove button needs it.
  tapAndStep(slot(3));
  step(60);
  ASSERT_TRUE(shown("necklaceLayer"));
  tapAndStep("necklaceIcon");
  step(20);
  tapAndStep("removeButton");
  EXPECT_FALSE(shown("necklaceLayer"));
  EXPECT_FALSE(shown("removeButton"));
  tapAndStepAt({581, 967});  // gone: a second removal needs the icon again
  tapAndStep("necklaceIcon");
  step(20);
  EXPECT_TRUE(shown("removeButton"));
}

TEST_F(DressUPNavigation, ATikaTakenOffComesBackWithTheNextChoiceSixTenthsOfASecondLater) {
  turn("categoryNextButton");
  turn("categoryNextButton");
  tapAndStep(slot(2));
  step(60);
  tapAndStep("tikaIcon");
  step(20);
  tapAndStep("removeButton");
  ASSERT_FALSE(shown("tikaLayer"));
  // Slot 7 belongs to the second half and stays hidden until the panel is turned.
  turn("thumbNextButton");
  const uint64_t tap = tapAndStep(slot(7));
  // The layer stays hidden while the new tika is on its way: 35 frames after the tap it is still
  // off, and at frame 36, or 36 / 60 = 0.6 s, it appears with the new image.
  stepTo(tap - frame0 + 35);
  EXPECT_FALSE(shown("tikaLayer"));
  stepTo(tap - frame0 + 36);
  EXPECT_TRUE(shown("tikaLayer"));
  EXPECT_EQ(image("tikaLayer"), "dressup_tika7.png");
}

TEST_F(DressUPNavigation, RemoveOnADressOrHairCategoryIsNeverShown) {
  tapAndStep("salwarIcon");
  EXPECT_FALSE(shown("removeButton"));
  tapAndStep("hairIcon");
  EXPECT_FALSE(shown("removeButton"));
}

}  // namespace
