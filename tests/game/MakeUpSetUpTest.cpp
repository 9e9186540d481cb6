// The make-up station as it opens: the face wearing what the globals hold, every sprite at
// its place once the slots have popped in and the first page has slid in, the host asked in
// order, and no tap taken before the slide is over.
#include <gtest/gtest.h>

#include "StationFixture.h"
#include "app/MakeupGlobals.h"
#include "support/LogCapture.h"

using engine::AudioRequestKind;
using engine::Vec2;

namespace {

using MakeUpSetUp = testing_support::MakeUpTest;

// Opens the station and checks it during its opening animation, at rest and after unusual starts.
// Expected looks and places sit in tables, and until runs to a moment counted from the frame the
// station was shown; it only goes forward, so moments must be asked for in rising order. The face
// layers take their images from the globals as the station opens, so tests that want another look
// write the globals first and open it again. The last fixture doubles the window's width before
// the launch to show which x values stretch.
struct Worn {
  const char* layer;
  const char* image;
};

TEST_F(MakeUpSetUp, FirstVisitWearsTheLaunchMakeUpInTheFaceStackOrder) {
  const Worn launchLook[] = {
      {"lipsLayer", "Mackup_Use_Lips8.png"},         {"eyeshadowLayer", "Mackup_Use_eyeshadow5.png"},
      {"eyelinerLayer", "Mackup_Use_eyeliner9.png"}, {"eyeballLayer", "Mackup_Use_eyeball1.png"},
      {"eyelashLayer", "Mackup_Use_eyelash1.png"},   {"eyebrowLayer", "Mackup_Use_eyebrow2.png"},
      {"blushLayer", "Mackup_Use_blush4.png"},
  };
  for (const Worn& w : launchLook) EXPECT_EQ(image(w.layer), w.image) << w.layer;

  std::vector<std::string> stack;
  layer()->forEachInDrawOrder(
      [&](engine::Node& n) {
        // Only the figure and the face layers are kept; panels and buttons drawn among them do not
        // matter. The list runs from the bottom up, so the blush is drawn last.
        if (n.name() == "body" || n.name().ends_with("Layer")) stack.push_back(n.name());
      },
      false);
  EXPECT_EQ(stack, (std::vector<std::string>{"body", "lipsLayer", "eyeshadowLayer", "eyelinerLayer", "eyeballLayer",
                                             "eyelashLayer", "eyebrowLayer", "blushLayer"}));
}

// Where and how one named node must stand. scale is compared with the vertical scale alone, as the
// background's horizontal one grows with the window's width.
struct Place {
  const char* name;
  Vec2 at;
  float scale;
  bool visible;
  int opacity;
};

// On the design window, once the first page has slid in (0.8 s).
const Place kPlacesAtRest[] = {
    {"background", {320, 568}, 1, true, 255},
    {"adPanel", {320, 50}, 1, true, 255},
    {"body", {285, 538}, 1, true, 255},
    {"lipsLayer", {286, 538}, 1, true, 255},
    {"eyeshadowLayer", {395, 722}, 2, true, 255},
    {"eyeballLayer", {395, 722}, 2, true, 255},
    {"eyebrowLayer", {397, 765}, 1.8f, true, 255},
    {"blushLayer", {375, 596}, 1.8f, true, 255},
    {"bottomPanel", {320, 120}, 1, true, 255},
    {"eyeballButton", {180, 185}, 1, true, 255},
    {"eyelashButton", {340, 230}, 1, true, 255},
    {"lipstickButton", {485, 232}, 1, true, 255},
    {"lipstickShadow", {485, 156}, 1, true, 255},
    {"eyeshadowButton", {190, 205}, 1, false, 255},
    {"eyelinerButton", {444, 180}, 1, false, 255},
    {"eyebrowButton", {215, 182}, 1, false, 255},
    {"blushButton", {400, 196}, 1, false, 255},
    {"categoryPrevButton", {45, 215}, 1, true, 120},
    {"categoryNextButton", {595, 215}, 1, true, 255},
    {"sidePanel", {92, 713}, 1, true, 255},
    {"thumbSlots[0]", {90, 891}, 1, true, 255},
    {"thumbSlots[4]", {90, 514}, 1, true, 255},
    {"thumbSlots[5]", {90, 891}, 1, false, 255},
    {"thumbSlots[9]", {90, 514}, 1, false, 255},
    {"thumbPrevButton", {90, 1015}, 1, true, 120},
    {"thumbNextButton", {90, 415}, 1, true, 255},
    {"nextSceneButton", {585, 1075}, 1, true, 255},
    {"settingsButton", {55, 1075}, 1, true, 255},
    {"backButton", {55, 1075}, 1, true, 255},
    {"soundButton", {55, 1075}, 1, true, 255},
    {"likeButton", {55, 1075}, 1, true, 255},
};

TEST_F(MakeUpSetUp, EverySpriteStandsAtItsPlaceWhenTheSlideIsOver) {
  // Frame 48, the first on which the slide is complete; places are compared exactly, so one frame
  // earlier would not do.
  until(0.8);
  for (const Place& p : kPlacesAtRest) {
    const engine::Node* n = find(p.name);
    ASSERT_NE(n, nullptr) << p.name;
    EXPECT_EQ(n->position(), p.at) << p.name;
    EXPECT_FLOAT_EQ(n->scaleY(), p.scale) << p.name;
    EXPECT_EQ(n->isVisible(), p.visible) << p.name;
    EXPECT_EQ(n->opacity(), p.opacity) << p.name;
  }
  EXPECT_TRUE(find("backButton")->isFlippedX());
  EXPECT_EQ(find("adPanel")->localZOrder(), 100) << "over everything, bursts included";
  EXPECT_EQ(image("soundButton"), "bt_music_on.png");
}

TEST_F(MakeUpSetUp, SlotsPopInWithTwoClicksAndThePageSlidesInFromTheLeft) {
  const Vec2 eyeballRest{180, 185};
  struct Moment {
    double seconds;
    float slotScale;
    float eyeballX;
  };
  // The button covers 380 points, from -180 to 200, in 0.5 s: 0.15 s is 30 percent of that, x -66,
  // and 0.3 s is 60 percent, x 48. It then swings back to 160 and rests at 180. The slots grow
  // from 0 to 1 in 0.3 s, hence 0.5 halfway.
  const Moment moments[] = {
      {0.15, 0.5f, -180 + 380 * 0.3f}, {0.3, 1, -180 + 380 * 0.6f}, {0.5, 1, 200}, {0.65, 1, 160}, {0.8, 1, 180}};
  for (const Moment& m : moments) {
    until(m.seconds);
    EXPECT_NEAR(find(slot(1))->scale(), m.slotScale, 1e-4) << m.seconds;
    EXPECT_NEAR(find(slot(8))->scale(), m.slotScale, 1e-4) << "hidden slots pop in too, " << m.seconds;
    EXPECT_NEAR(at("eyeballButton").x, m.eyeballX, 1e-3) << m.seconds;
    EXPECT_EQ(at("eyeballButton").y, eyeballRest.y) << m.seconds;
  }
  EXPECT_EQ(effectsSince(frame0), (std::vector<std::string>{"btn_click.mp3", "btn_click.mp3"}));
  EXPECT_EQ(requestFrame(AudioRequestKind::Effect, "btn_click.mp3"), frame0 + 18) << "together, 0.3 s in";
}

TEST_F(MakeUpSetUp, AsksTheHostForTheFooterBannerAndAnInterstitial) {
  const std::vector<std::string> calls = host->methods();
  // Stops the test before calls.end() - 3 could point ahead of the list's start. Only the last
  // three calls are compared, because the launch may have asked for others earlier.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()),
            (std::vector<std::string>{"BannerHide", "BannerShow_Footer", "IntertialCall"}));
}

TEST_F(MakeUpSetUp, TapsBeforeTheFirstPageHasSlidInAreIgnored) {
  until(0.5);
  tap({90, 891});  // slot 1
  tap(centreOf("settingsButton"));
  until(0.8);
  tap({90, 891});
  // Eyeball 1 is worn from the start, so the global would read 1 even if a tap on slot 1 had
  // counted; the missing test10.mp3 is what shows that it did not.
  EXPECT_EQ(effectsSince(frame0), (std::vector<std::string>{"btn_click.mp3", "btn_click.mp3"}))
      << "only the pop-in clicks";
  EXPECT_EQ(Eye_Dolo_IndexMain, 1);
  // Frame 49 is the first with touch on, so the same kind of tap that was lost one frame ago now
  // chooses.
  step();          // 0.81 s: touch is back
  tap({90, 797});  // slot 2
  EXPECT_EQ(Eye_Dolo_IndexMain, 2);
  EXPECT_EQ(image("eyeballLayer"), "Mackup_Use_eyeball2.png");
}

TEST_F(MakeUpSetUp, ComingBackShowsTheChosenMakeUpButStartsTheStationAfresh) {
  Lip_OnLady_IndexMain = 3;
  Glow_IndexMain = 7;
  openMakeUp();
  EXPECT_EQ(image("lipsLayer"), "Mackup_Use_Lips3.png");
  EXPECT_EQ(image("blushLayer"), "Mackup_Use_blush7.png");
  EXPECT_EQ(image(slot(1)), "Mackup_Thumb_eyeball1.png");
  EXPECT_FALSE(find(slot(6))->isVisible());
}

TEST_F(MakeUpSetUp, AWornNumberOutsideTheFamilyFallsBackToTheLaunchLook) {
  // Must exist before the station opens, since the fallbacks are logged while it is being set up.
  testing_support::LogCapture log;
  Glow_IndexMain = 0;
  Eye_Brow_IndexMain = 11;
  // The lowest int, written as a subtraction because 2147483648 does not fit an int before the
  // minus sign is applied. With 0 and 11 above, it tries both sides of the valid range of 1 to 10.
  Lip_OnLady_IndexMain = -2147483647 - 1;
  openMakeUp();
  EXPECT_EQ(image("blushLayer"), "Mackup_Use_blush4.png");
  EXPECT_EQ(image("eyebrowLayer"), "Mackup_Use_eyebrow2.png");
  EXPECT_EQ(image("lipsLayer"), "Mackup_Use_Lips8.png");
  EXPECT_EQ(Glow_IndexMain, 4) << "the global agrees with the face again";
  EXPECT_EQ(log.count("Glow_IndexMain"), 1u);
  EXPECT_EQ(log.count("Eye_Brow_IndexMain"), 1u);
  EXPECT_EQ(log.count("Lip_OnLady_IndexMain"), 1u);
}

class MakeUpOnAWideWindow : public testing_support::MakeUpTest {
 protected:
  void SetUp() override {
    // Has to come before the base set-up, which launches the game with this width.
    width = 1280;
    testing_support::MakeUpTest::SetUp();
  }
};

// The window is twice the design width, so anchors double: the body goes from x 285 to 570 and the
// side panel from 92 to 184. Slot 1 keeps its distance of 2 from the panel, giving 182 and not
// 180, because what hangs on an anchor is not stretched. The background alone is widened, to scale
// 2.
TEST_F(MakeUpOnAWideWindow, FigureAndPanelKeepTheirSizeAroundTheirAnchors) {
  until(0.8);
  EXPECT_EQ(at("body"), (Vec2{570, 538}));
  EXPECT_EQ(at("sidePanel"), (Vec2{184, 713}));
  EXPECT_EQ(at("thumbSlots[0]"), (Vec2{182, 891}));
  EXPECT_FLOAT_EQ(find("body")->scale(), 1);
  EXPECT_FLOAT_EQ(find("background")->scaleX(), 2);
  EXPECT_EQ(at("eyeballButton"), (Vec2{360, 185})) << "screen points stretch";
  EXPECT_EQ(at("nextSceneButton"), (Vec2{1170, 1075}));
}

}  // namespace
