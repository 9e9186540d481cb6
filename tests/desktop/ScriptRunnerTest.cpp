// Scripted touches reach the game as a player's fingers would: each finger by its number, a
// second finger held beside the first, a cancel where the system takes a touch away, and
// none while the game is in the background.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerHost.h"
#include "Script.h"
#include "ScriptRunner.h"
#include "support/StageFixture.h"

using namespace engine;

namespace {

// Runs script text through the parser and the runner against a real stage, and records what a
// listener on the scene hears as lines such as "began 0 10,20": phase, finger, then the position
// cut to whole numbers. For each frame the runner's tick delivers the touches that are due and
// stage->step() then advances the game, until the script is finished or tick returns false. The
// tests compare that record with the fingers the script put down.
class ScriptedTouches : public testing_support::StageTest {
 protected:
  // Plays `text` to its end and returns what the scene's listener heard.
  std::vector<std::string> play(const std::string& text) {
    Scene* scene = showScene();
    std::vector<std::string> heard;
    TouchListener* l = TouchListener::create();
    auto note = [&heard](const char* phase) {
      return [&heard, phase](const TouchList& t) {
        heard.push_back(std::string(phase) + " " + std::to_string(t.front().id) + " " +
                        std::to_string(static_cast<int>(t.front().location.x)) + "," +
                        std::to_string(static_cast<int>(t.front().location.y)));
      };
    };
    l->onTouchesBegan = note("began");
    l->onTouchesMoved = note("moved");
    l->onTouchesEnded = note("ended");
    l->onTouchesCancelled = note("cancelled");
    scene->addTouchListener(l);
    const ScriptParse parsed = parseScript(text, "s");
    EXPECT_EQ(parsed.error, "");
    PlayerHost host;
    ScriptRunner runner(*stage, host, parsed.commands);
    while (!runner.finished() && runner.tick()) stage->step();
    return heard;
  }
};

TEST_F(ScriptedTouches, ACancelEndsTheDragWhereTheFingerWas) {
  // Cancel takes no coordinates, so the position reported is that of the last move, 15,25, not the
  // 10,20 where the finger came down.
  EXPECT_EQ(play("down 10 20\nwait 0.1\nmove 15 25\nwait 0.1\ncancel\ncancel\nup 15 25\n"),
            (std::vector<std::string>{"began 0 10,20", "moved 0 15,25", "cancelled 0 15,25"}))
      << "a second cancel and the late lift end nothing";
  EXPECT_EQ(stage->touch().activeCount(), 0u);
}

TEST_F(ScriptedTouches, ASecondFingerIsHeldBesideTheFirstAndPlaysNothing) {
  EXPECT_EQ(play("down 10 20\ndown 300 400 1\nmove 310 410 1\nmove 12 22 0\nup 310 410 1\nup 12 22\n"),
            (std::vector<std::string>{"began 0 10,20", "moved 0 12,22", "ended 0 12,22"}));
  // Four notes are two from finger 3 and two from finger 0: once the first has lifted, the next
  // one down plays.
  EXPECT_EQ(play("down 300 400 3\nwait 0.1\nup 300 400 3\ndown 10 20 0\nwait 0.1\nup 10 20\n").size(), 4u)
      << "a finger other than 0 plays when it is the only one down";
}

TEST_F(ScriptedTouches, CancellingTheSecondFingerLeavesTheFirstPlaying) {
  // Finger 1 was never heard, so its cancel leaves no note either, and finger 0 moves and lifts as
  // usual.
  EXPECT_EQ(play("down 10 20\ndown 300 400 1\ncancel 1\nmove 12 22\nup 12 22\n"),
            (std::vector<std::string>{"began 0 10,20", "moved 0 12,22", "ended 0 12,22"}));
}

// As on a phone: leaving the screen takes the held finger away, and nothing touches an app
// that is not on the screen; back on it, touches play again.
TEST_F(ScriptedTouches, NoTouchReachesTheGameInTheBackground) {
  EXPECT_EQ(play("down 10 20\nbackground\nmove 15 25\nup 15 25\ntap 30 40\nforeground\nup 15 25\ntap 50 60\n"),
            (std::vector<std::string>{"began 0 10,20", "cancelled 0 10,20", "began 0 50,60", "ended 0 50,60"}));
}

}  // namespace
