// The title menu as a player sees and hears it: the title drop and its sound, blinking, the
// play and more-games buttons, and the twinkles.
#include <gtest/gtest.h>

#include "GameFixture.h"

using engine::AudioRequestKind;

namespace {

// Reaches the menu through a real launch and splash, and keeps the frame at which it appeared so
// that the tests can time things from there. The assertion in SetUp keeps a test's body from
// running if the menu came at another frame.
class MainMenuTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    launch();
    menuFrame = stepUntil([&] { return screen() == "MainMenu"; });
    ASSERT_EQ(menuFrame, 270u);
  }
  uint64_t menuFrame = 0;
};

TEST_F(MainMenuTest, TitleLandsWithItsSoundOnePointTwoSecondsAfterTheMenuShows) {
  engine::Node* title = find("titleSprite");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->position(), (engine::Vec2{316, 1500}));
  tap({316, 700});  // touching does not hurry it
  // 72 frames are 1.2 s. The sound must be requested on the very frame the title reaches its
  // resting place, and the ten further seconds below show that it does not repeat.
  step(72);
  EXPECT_EQ(title->position(), (engine::Vec2{316, 955}));
  EXPECT_EQ(requestFrame(AudioRequestKind::Effect, "lumbrisong.wav"), menuFrame + 72);
  step(600);
  EXPECT_EQ(effects(), std::vector<std::string>{"lumbrisong.wav"}) << "once per visit";
}

TEST_F(MainMenuTest, EyesBlinkOpenForOneSecondClosedForHalf) {
  // The cast gives null both when there is no such node and when it is not a sprite, so the one
  // assertion covers both.
  auto* eyes = dynamic_cast<engine::Sprite*>(find("eyesSprite"));
  ASSERT_NE(eyes, nullptr);
  EXPECT_EQ(eyes->position(), find("characterSprite")->position());
  int closed = 0;
  // Counts over four whole cycles of 90 frames, so the total does not depend on where in a cycle
  // the count starts: 30 closed frames in each make 120.
  for (int i = 0; i < 90 * 4; ++i) {
    step();
    closed += eyes->file() == "Charecter_close_eye.png" ? 1 : 0;
  }
  EXPECT_EQ(closed, 30 * 4) << "closed a third of each 1.5 s cycle";
}

TEST_F(MainMenuTest, PlayChimesBurstsAndOpensTheSpaOnceHalfASecondLater) {
  const engine::Vec2 play = centreOf("playButton");
  tap(play);
  EXPECT_EQ(effects().back(), "shine_sound_1.mp3");
  // Ten frames in, the 30-frame wait is still running, so the second tap falls inside it. It must
  // add no second chime or burst, nor put the switch off.
  step(10);
  tap(play);  // ignored: touch is off while the switch is pending
  EXPECT_EQ(effects().size(), 1u);
  step();
  EXPECT_EQ(all("burst").size(), 1u) << "a burst over the button";
  const uint64_t spaFrame = stepUntil([&] { return screen() == "Spa"; });
  EXPECT_EQ(spaFrame, menuFrame + 30u) << "0.5 s after the touch";
  // Two more seconds show that the spa stays up once it has opened.
  step(120);
  EXPECT_EQ(screen(), "Spa");
}

// Only past the grown-up gate (GrownUpGateTest has its cases).
TEST_F(MainMenuTest, MoreGamesAsksTheHostAfterTheGateAndKeepsTheMenu) {
  // Drops the calls made during the launch, so that only those caused by the button are compared.
  host->clear();
  tap(centreOf("moreGamesButton"));
  EXPECT_TRUE(host->methods().empty()) << "the gate asks first";
  // The title's own sound is absent because no frame has been stepped since the menu appeared, and
  // it comes only after 72.
  EXPECT_EQ(effects(), (std::vector<std::string>{"shine_sound_1.mp3", "btn_click.mp3"}));
  passGrownUpGate();
  EXPECT_EQ(host->methods(), std::vector<std::string>{"MoreGame"});
  tap(centreOf("moreGamesButton"));
  passGrownUpGate();
  EXPECT_EQ(host->methods().size(), 2u) << "touch stays enabled";
  step(60);
  EXPECT_EQ(screen(), "MainMenu");
}

TEST_F(MainMenuTest, ASecondFingerOnPlayDoesNothingWhileTheFirstIsDown) {
  host->clear();
  // The first finger rests on an empty spot, yet while it is down the second one is ignored, even
  // on a button. Fingers are told apart by their ids, and view() converts the design point for the
  // touch input.
  stage->touch().began(1, view({20, 20}));
  stage->touch().began(2, view(centreOf("playButton")));
  stage->touch().ended(2, view(centreOf("playButton")));
  stage->touch().ended(1, view({20, 20}));
  // 60 frames are twice the wait between a play tap and the spa, so a switch wrongly started would
  // have happened by now.
  step(60);
  EXPECT_EQ(screen(), "MainMenu");
  for (const std::string& e : effects()) EXPECT_NE(e, "shine_sound_1.mp3") << "no chime: the play button was not hit";
}

TEST_F(MainMenuTest, ATouchOutsideTheButtonsDoesNothing) {
  host->clear();
  tap({20, 20});
  step(120);
  EXPECT_TRUE(host->calls().empty());
  EXPECT_EQ(screen(), "MainMenu");
}

TEST_F(MainMenuTest, TitleStarsSitBesideTheTitle) {
  EXPECT_EQ(find("titleStar1")->position(), (engine::Vec2{321, 859}));
  EXPECT_EQ(find("titleStar2")->position(), (engine::Vec2{557, 945}));
  EXPECT_EQ(find("titleStar3")->position(), (engine::Vec2{274, 909}));
}

TEST_F(MainMenuTest, TwinklesComeInWavesAtTheirPlacesAndGoAwayWhenDone) {
  // The steps fall on either side of the first full second: none at frame 59, the first five at
  // frame 60.
  step(59);
  EXPECT_TRUE(all("twinkle").empty()) << "nothing in the first second";
  step(1);
  auto stars = all("twinkle");
  // An assertion rather than an expectation, because the lines below index into the list.
  ASSERT_EQ(stars.size(), 5u);
  EXPECT_EQ(stars[0]->position(), (engine::Vec2{30, 875}));
  EXPECT_EQ(stars[2]->position(), (engine::Vec2{491, 472}));
  EXPECT_EQ(stars[0]->opacity(), 200);
  step(1);
  EXPECT_GT(stars[0]->scale(), 0.0f) << "undelayed stars grow at once";
  EXPECT_EQ(stars[4]->scale(), 0.0f) << "the last one waits 0.5 s";
  step(60);
  // The list is fetched anew after more steps, because finished twinkles leave the layer and old
  // pointers could dangle. Index 6 is the second star of the second wave.
  EXPECT_EQ(all("twinkle").size(), 10u) << "the second wave after another second";
  EXPECT_EQ(all("twinkle")[6]->position(), (engine::Vec2{228, 60}));
  // Over a minute, a wave of five each second would pile up hundreds of nodes if they were never
  // removed; the bound allows three waves at once.
  step(60 * 60);
  EXPECT_LE(all("twinkle").size(), 15u) << "finished twinkles leave the layer";
}

using MainMenuWide = testing_support::GameTest;

TEST_F(MainMenuWide, OnAHalfSizeWindowThePlayButtonIsWhereItIsDrawn) {
  launch(320, 568);
  stepUntil([&] { return screen() == "MainMenu"; });
  EXPECT_EQ(find("playButton")->position(), (engine::Vec2{245.5f, 198}));
  EXPECT_FLOAT_EQ(find("playButton")->scale(), 0.5f);
  // The tap is given in window pixels and not design units. At half size the hit area has to
  // shrink and move along with the picture for it to land.
  tap({245.5f, 198});
  EXPECT_GT(stepUntil([&] { return screen() == "Spa"; }, 60), 0u) << "the tap hit the button";
  EXPECT_EQ(screen(), "Spa");
}

TEST_F(MainMenuWide, TitleStarsUseTheTitleAnchorOnA768x1024Window) {
  launch(768, 1024);
  stepUntil([&] { return screen() == "MainMenu"; });
  const engine::Node* star = find("titleStar1");
  ASSERT_NE(star, nullptr);
  const engine::Vec2 p = star->position();
  // The same point that LayoutTest works out for this window: the title's anchor column 320 moves
  // to 384, and the star lies one design unit to its right, scaled by scaleMin.
  EXPECT_NEAR(p.x, 384.901, 1e-3);
  EXPECT_NEAR(p.y, 774.310, 1e-3);
  EXPECT_NEAR(find("titleSprite")->scale(), 0.901408, 1e-5);
}

}  // namespace
