// A launch as the player meets it: the splash, the launch values, the music, and the hand-over
// to the menu exactly 4.5 s after the splash is first shown.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "app/GameApp.h"
#include "app/InitHook.h"
#include "app/MakeupGlobals.h"
#include "frame/Reward.h"

using engine::AudioRequestKind;

namespace {

using Launch = testing_support::GameTest;

TEST_F(Launch, ShowsTheSplashSetsLaunchValuesAndStartsTheMusic) {
  // Fills every make-up global with a value that none of the checks below expects, so they pass
  // only if the launch itself writes them.
  for (const MakeupGlobal& g : kMakeupGlobals) *g.value = 77;
  launch();
  EXPECT_EQ(screen(), "LoadingScreen");
  EXPECT_EQ(Eye_Dolo_IndexMain, 1);
  EXPECT_EQ(Lip_OnLady_IndexMain, 8);
  EXPECT_EQ(Eye_Brow_IndexMain, 2);
  EXPECT_EQ(Eye_Shadow_IndexMain, 5);
  EXPECT_EQ(Eye_Line_IndexMain, 9);
  EXPECT_EQ(Eye_Papan_IndexMain, 1);
  EXPECT_EQ(Glow_IndexMain, 4);
  EXPECT_TRUE(stage->settings().getBool("SoundOn"));
  EXPECT_EQ(files(AudioRequestKind::MusicPlay), std::vector<std::string>{"mainbg.mp3"});
  EXPECT_EQ(host->methods(), std::vector<std::string>{"BannerHide"});
  EXPECT_FALSE(stage->statsVisible());
  EXPECT_DOUBLE_EQ(stage->frameInterval(), 1.0 / 60.0);
}

// Every praise word dips the music while it sounds; the other effects leave it alone.
TEST_F(Launch, EveryPraiseWordDipsTheMusicAndNoOtherSoundDoes) {
  launch();
  engine::AudioPlayer& audio = stage->audio();
  for (const char* effect : {"particle.mp3", "test10.mp3", "SteamSound.mp3"}) {
    audio.playEffect(effect);
    // Three frames give a dip time to show, so a gain still at exactly 1.0 means that none was
    // started.
    step(3);
    EXPECT_EQ(audio.musicGain(), 1.0) << effect;
  }
  for (const std::string& word : Reward::spokenFiles()) {
    // Two seconds pass before each word, so that it is judged apart from the one before. Six
    // frames, 0.1 s, after it starts, the gain must already be down to about half.
    step(120);
    audio.playEffect(word);
    step(6);
    EXPECT_LT(audio.musicGain(), 0.51) << word;
  }
}

TEST_F(Launch, TheWindowIsAskedForTheSurfaceTheGameDrawsOn) {
  std::vector<engine::WindowRequest> requests;
  // Has to be set before launch(), which is when the window is made. The lambda notes each request
  // and answers with a null window, so nothing opens on the screen.
  windowFactory = [&](const engine::WindowRequest& r) {
    requests.push_back(r);
    return engine::createNullWindow(r);
  };
  launch(768, 1024);
  ASSERT_EQ(requests.size(), 1u) << "one window, made by the launch";
  const engine::SurfaceAttributes a = requests[0].attributes;
  EXPECT_EQ((std::vector<int>{a.red, a.green, a.blue, a.alpha, a.depth, a.stencil, a.samples}),
            (std::vector<int>{8, 8, 8, 8, 24, 8, 0}))
      << "RGBA 8888 with a 24-bit depth and 8-bit stencil buffer, no multisampling";
  EXPECT_EQ(requests[0].width, 768);
  EXPECT_EQ(requests[0].height, 1024);
}

TEST_F(Launch, SplashTitleIsCentredAtItsNaturalSizeAndPulses) {
  launch();
  engine::Node* title = find("titleSprite");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->position(), (engine::Vec2{320, 568}));
  EXPECT_EQ(title->scale(), 1.0f);
  // 1.65 s is 99 frames. The pulse squashes the height alone: scaleY has reached 0.95 while scaleX
  // is still 1.
  stepSeconds(1.65);
  EXPECT_FLOAT_EQ(title->scaleY(), 0.95f);
  EXPECT_FLOAT_EQ(title->scaleX(), 1.0f);
}

TEST_F(Launch, SplashHandsOverToTheMenuExactlyAfterFourAndAHalfSecondsWhateverTheTouches) {
  launch();
  step(100);
  tap({320, 568});
  tap({10, 10});
  // The two taps at frame 100 must neither skip the splash nor start its wait again: 4.5 s at 60
  // frames a second is still frame 270.
  const uint64_t menuFrame = stepUntil([&] { return screen() == "MainMenu"; });
  EXPECT_EQ(menuFrame, 270u) << "4.5 s counted from the first frame the splash is shown";
}

TEST_F(Launch, ASecondLaunchInTheSameProcessStartsAfresh) {
  launch();
  // Kept only to be compared with the second app's address and never dereferenced, since the
  // second launch replaces this app.
  GameApp* first = currentGameApp();
  // 300 frames go past the hand-over at 270, so the second launch starts from the menu and not
  // from a splash still running.
  step(300);
  Eye_Dolo_IndexMain = 6;
  stage->settings().setBool("SoundOn", false);
  // Flushed so that "off" is really stored: the second launch has to overwrite a saved value, not
  // merely supply a default for a missing one.
  stage->settings().flush();
  makeoverInitHook(nullptr);
  EXPECT_NE(currentGameApp(), first);
  EXPECT_EQ(engine::Application::instance(), currentGameApp());
  ASSERT_TRUE(engine::Application::instance()->finishLaunching());
  EXPECT_EQ(Eye_Dolo_IndexMain, 1);
  EXPECT_TRUE(stage->settings().getBool("SoundOn")) << "each launch wants the music again";
  // The stage and its audio log outlive the first app, so the music requests of both launches are
  // counted here.
  EXPECT_EQ(files(AudioRequestKind::MusicPlay).size(), 2u);
}

TEST_F(Launch, BackgroundAndForegroundLeaveTheScreenAndMusicAlone) {
  launch();
  step(30);
  // The number of audio requests so far: a pause, resume or replay sent by the game would raise
  // it.
  const std::size_t requests = stage->audio().requests().size();
  stage->enterBackground();
  EXPECT_FALSE(stage->isLoopRunning());
  const uint64_t frozen = stage->frame();
  step(10);
  EXPECT_EQ(stage->frame(), frozen) << "the frame loop stops in the background";
  stage->enterForeground();
  EXPECT_TRUE(stage->isLoopRunning());
  EXPECT_EQ(stage->audio().requests().size(), requests) << "the game neither pauses nor restarts the music";
  EXPECT_EQ(screen(), "LoadingScreen");
  // The ten steps tried in the background did not advance the frame counter, so the splash's wait
  // stood still with it and the hand-over still comes at 270.
  EXPECT_EQ(stepUntil([&] { return screen() == "MainMenu"; }), 270u);
}

}  // namespace
