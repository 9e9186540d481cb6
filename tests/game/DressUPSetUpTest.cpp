// The wardrobe as it opens: her figure in saree 10 with hair 1 and no jewellery, the first
// trio of icons, the saree thumbnails popping in, the folded menu, and the host asked for the
// top banner and then an interstitial.
#include <gtest/gtest.h>

#include "StationFixture.h"

using engine::Vec2;

namespace {

// Opens the wardrobe without stepping, so tests see it at frame 0, before the thumbnails pop in,
// and step on from there by themselves.
class DressUPSetUp : public testing_support::StationTest {
 protected:
  void SetUp() override { openWardrobe(); }
};

// One row of the start table. Thumbnail names count from 0 while slot() counts from 1:
// thumbSlots[0] is what slot(1) finds.
struct PlacedSprite {
  const char* name;
  const char* image;
  Vec2 at;  // on a 640 x 1136 window
  float scale;
  bool shown;
};

// clang-format off
constexpr PlacedSprite kStartState[] = {
    {"body", "dressup_Type1_Dress10.png", {323, 466}, 1.25f, true},
    {"face", "Face_New_2.png", {319, 883}, 0.9f, true},
    {"hairLayer", "dressup_hair1.png", {317, 885}, 0.9f, true},
    {"necklaceLayer", "dressup_necklace2.png", {331, 873}, 1.25f, false},
    {"bindiLayer", "dressup_Bindi3.png", {335, 1008}, 1.5f, false},
    {"earringLayer", "dressup_earring1.png", {333, 936}, 1.5f, false},
    {"tikaLayer", "dressup_tika4.png", {333, 1037}, 1.5f, false},
    {"latkanLayer", "dressup_latkan8.png", {268, 637}, 1.5f, false},  // saree 10's tassel place
    {"noseRingLayer", "dressup_nosering10.png", {361, 965}, 1.5f, false},
    {"sareeIcon", "dress_Panel_thumb_saree.png", {160, 60}, 0.9f, true},
    {"salwarIcon", "dress_Panel_thumb_salwar.png", {320, 60}, 0.9f, true},
    {"hairIcon", "dress_Panel_thumb_Hair.png", {480, 60}, 0.9f, true},
    {"necklaceIcon", "dress_Panel_thumb_neckace.png", {160, 60}, 0.9f, false},
    {"latkanIcon", "dress_Panel_thumb_latkan.png", {480, 60}, 0.9f, false},
    {"categoryPrevButton", "BT_Back.png", {45, 65}, 1, true},
    {"categoryNextButton", "BT_Prive.png", {595, 65}, 1, true},
    {"sidePanel", "Mackup_SidePanel.png", {561, 570}, 1, true},
    {"thumbSlots[0]", "dressup_dress1_Thumb1.png", {559, 768}, 0, true},
    {"thumbSlots[4]", "dressup_dress1_Thumb5.png", {559, 391}, 0, true},
    {"thumbSlots[5]", "dressup_dress1_Thumb6.png", {559, 768}, 0, false},
    {"thumbSlots[9]", "dressup_dress1_Thumb10.png", {559, 391}, 0, false},
    {"thumbSlots[10]", "dressup_dress1_Thumb11.png", {559, 768}, 0, false},
    {"removeButton", "UnSelected_Icon.png", {581, 967}, 1, false},
    {"thumbPrevButton", "Mackup_Side_Prev.png", {559, 865}, 1, true},
    {"thumbNextButton", "Mackup_SideNext.png", {559, 280}, 1, true},
    {"necklaceFlyer", "dressup_Bindi3.png", {2000, 1870}, 1, true},
    {"settingsButton", "bt_Setting.png", {55, 875}, 1, true},
    {"backButton", "Next_Bt.png", {55, 875}, 1, true},
    {"soundButton", "bt_music_on.png", {55, 875}, 1, true},
    {"likeButton", "bt_like.png", {55, 875}, 1, true},
    {"downloadButton", "download.png", {55, 955}, 1, true},
    {"adPanel", "AddPannel.png", {320, 1091}, 1, true},
};
// clang-format on

TEST_F(DressUPSetUp, EverySpriteStartsWithItsImagePlaceScaleAndVisibility) {
  // Visible does not mean seen: necklaceFlyer is shown at (2000, 1870), outside the 640 x 1136
  // window, and thumbSlots[0] is shown at scale 0 until it pops in. Flag, place and scale are
  // therefore checked one by one.
  for (const PlacedSprite& row : kStartState) {
    SCOPED_TRACE(row.name);
    engine::Sprite* s = sprite(row.name);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->file(), row.image);
    EXPECT_FLOAT_EQ(s->position().x, row.at.x);
    EXPECT_FLOAT_EQ(s->position().y, row.at.y);
    EXPECT_FLOAT_EQ(s->scale(), row.scale);
    EXPECT_EQ(s->isVisible(), row.shown);
  }
  EXPECT_FLOAT_EQ(find("earringLayer")->rotation(), -4);
  EXPECT_TRUE(find("backButton")->isFlippedX()) << "the arrow points back";
  EXPECT_EQ(find("categoryPrevButton")->opacity(), 120);
  EXPECT_EQ(find("thumbPrevButton")->opacity(), 120);
  EXPECT_EQ(find("thumbNextButton")->opacity(), 255);
  EXPECT_EQ(find("adPanel")->localZOrder(), 100) << "the banner frame covers everything";
}

// Her make-up lies on her face as at the make-up table, under her jewellery and hair.
TEST_F(DressUPSetUp, FigureStacksBodyFaceMakeUpNecklaceBindiHairEarringTikaTasselNoseRingThenTheControls) {
  const std::vector<std::string> order = {
      "background",    "body",          "face",           "lipsLayer",      "eyeshadowLayer",
      "eyelinerLayer", "eyeballLayer",  "eyelashLayer",   "eyebrowLayer",   "blushLayer",
      "necklaceLayer", "bindiLayer",    "hairLayer",      "earringLayer",   "tikaLayer",
      "latkanLayer",   "noseRingLayer", "hairIcon",       "sidePanel",      "thumbSlots[0]",
      "removeButton",  "necklaceFlyer", "settingsButton", "downloadButton", "adPanel"};
  std::vector<std::string> drawn;
  layer()->forEachInDrawOrder(
      [&](engine::Node& n) {
        // Nodes outside the list are skipped, so others may be drawn between these without failing
        // the test. A listed node that is missing, drawn twice or out of order does fail it.
        // Layers hidden at launch, such as necklaceLayer, are listed too, so the walk has to reach
        // hidden nodes.
        if (std::find(order.begin(), order.end(), n.name()) != order.end()) drawn.push_back(n.name());
      },
      false);
  EXPECT_EQ(drawn, order);
}

TEST_F(DressUPSetUp, AsksForTheTopBannerThenAnInterstitial) {
  // The whole list is compared, so the order counts, and an extra or repeated request would fail
  // as well.
  EXPECT_EQ(host->methods(), (std::vector<std::string>{"BannerShow_Header", "IntertialCall"}));
}

TEST_F(DressUPSetUp, SareeThumbnailsPopInOverThreeTenthsOfASecondWithTwoClicks) {
  // Frame 17 is the last before the pop-in ends at 18 / 60 = 0.3 s, so the scale is still between
  // 0 and 1 and no click has sounded.
  stepTo(17);
  const engine::Sprite* first = sprite(slot(1));
  ASSERT_NE(first, nullptr);
  EXPECT_GT(first->scale(), 0.0f);
  EXPECT_LT(first->scale(), 1.0f);
  EXPECT_TRUE(effects().empty());
  stepTo(18);
  EXPECT_FLOAT_EQ(sprite(slot(1))->scale(), 1.0f);
  // Slot 10 is hidden, yet it grows along with the shown ones, so turning to the second half finds
  // it at full size.
  EXPECT_FLOAT_EQ(sprite(slot(10))->scale(), 1.0f);
  EXPECT_EQ(timedEffectsSince(frame0),
            (std::vector<std::pair<uint64_t, std::string>>{{18, "btn_click.mp3"}, {18, "btn_click.mp3"}}));
}

TEST_F(DressUPSetUp, FaceBlinksOpenForASecondAndClosedForHalf) {
  int closed = 0;
  // One blink is 90 frames, 60 open and 30 closed. Counting over two whole cycles gives 2 x 30 =
  // 60 closed frames wherever in the cycle the count begins.
  for (int i = 0; i < 90 * 2; ++i) {
    step();
    closed += image("face") == "Face_New_1.png" ? 1 : 0;
  }
  EXPECT_EQ(closed, 30 * 2);
}

TEST_F(DressUPSetUp, TwinklesStartASecondAfterSetUp) {
  stepTo(59);
  EXPECT_TRUE(all("twinkle").empty());
  stepTo(60);
  EXPECT_EQ(all("twinkle").size(), 5u);
}

TEST_F(DressUPSetUp, HiddenSlotsAndTheHiddenRemoveButtonNeverReact) {
  step(30);
  // The pop-in played its two clicks at frame 18; they are cleared so that they are not taken for
  // an answer to the tap below.
  stage->audio().clearRequests();
  tapAndStepAt(find("removeButton")->position());
  EXPECT_TRUE(effects().empty()) << "the hidden remove button does nothing";
  // Slot 6 lies on slot 1: the tap reaches the visible slot 1 (saree 1).
  tapAndStepAt(find(slot(6))->position());
  // She starts in saree 10, so the change to Dress1 shows that slot 1 took the tap and hidden slot
  // 6 did not.
  step(12);
  EXPECT_EQ(image("body"), "dressup_Type1_Dress1.png");
}

struct WindowCase {
  int width, height;
  const char* name;
  Vec2 at;
};

// There is no SetUp here: the window size comes from the parameter, so the test body opens the
// wardrobe itself.
class DressUPWindows : public testing_support::StationTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(DressUPWindows, FigureAndPanelKeepTheirDesignColumns) {
  const WindowCase& c = GetParam();
  openWardrobe(c.width, c.height);
  // The tolerance covers expected values rounded to a tenth: on 768 x 1024 the body's height is
  // 466 x 1024 / 1136 = 420.06, listed as 420.1. Side panel heights also carry a fixed 130 px that
  // does not scale with the window: for thumbSlots[0], (768 + 130) x 1024 / 1136 - 130 = 679.5.
  EXPECT_NEAR(find(c.name)->position().x, c.at.x, 0.1);
  EXPECT_NEAR(find(c.name)->position().y, c.at.y, 0.1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Windows, DressUPWindows, ::testing::Values(
    WindowCase{768, 1024, "body", {396.6f, 420.1f}},
    WindowCase{768, 1024, "thumbSlots[0]", {671.4f, 679.5f}},
    // Taller than the design: scaled by scaleX alone, no shift.
    WindowCase{720, 1280, "body", {323 * 1.125f, 466 * 1.125f}},
    WindowCase{720, 1280, "sidePanel", {561 * 1.125f, 700 * 1.125f - 130}}));
// clang-format on

}  // namespace
