// The audio player with SDL's dummy driver (a real mixer that makes no sound) and with no
// device at all: what the game asked for is recorded either way, bad files are harmless, and
// the background holds exactly what was sounding.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioPlayer.h"
#include "support/LogCapture.h"
#include "support/StageFixture.h"
#include "support/TestSounds.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::writeBytes;
using testing_support::writeWav;

namespace {

class AudioTest : public testing_support::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    writeWav(assets.path() / "mainbg.wav", 30);
    writeWav(assets.path() / "Wow.wav", 20);
    writeWav(assets.path() / "Great.wav", 0.5);
    writeWav(assets.path() / "tick.wav", 0.5);
    writeWav(assets.path() / "shower.wav", 20);
    writeBytes(assets.path() / "broken.mp3", "ID3 this is not an mp3 at all");
  }
  AudioPlayer& audio() { return stage->audio(); }
};

TEST_F(AudioTest, RequestLogRecordsFrameSecondsKindAndFile) {
  AudioPlayer& a = audio();
  ASSERT_TRUE(a.hasDevice()) << "the tests run with SDL_AUDIODRIVER=dummy";
  a.playBackgroundMusic("mainbg.wav");
  step(30);
  a.playEffect("Wow.wav");
  step(30);
  a.pauseBackgroundMusic();
  EXPECT_FALSE(a.isBackgroundMusicPlaying());
  step(60);
  a.resumeBackgroundMusic();
  EXPECT_TRUE(a.isBackgroundMusicPlaying());
  a.stopAllEffects();

  // Seconds are the frame divided by 60, so the effect at frame 30 stands at 0.5. Pause, resume
  // and stop name no file, and the questions asked in between leave no entry.
  const nlohmann::json expected = nlohmann::json::parse(R"([
    {"frame": 0,   "seconds": 0.0, "kind": "music-play",   "file": "mainbg.wav"},
    {"frame": 30,  "seconds": 0.5, "kind": "effect",       "file": "Wow.wav"},
    {"frame": 60,  "seconds": 1.0, "kind": "music-pause",  "file": ""},
    {"frame": 120, "seconds": 2.0, "kind": "music-resume", "file": ""},
    {"frame": 120, "seconds": 2.0, "kind": "effects-stop", "file": ""}
  ])");
  EXPECT_EQ(a.requestsJson(), expected);
}

TEST_F(AudioTest, MusicAndEffectsReallySoundOnTheMixer) {
  AudioPlayer& a = audio();
  a.playBackgroundMusic("mainbg.wav");
  a.playEffect("Wow.wav");
  // isMusicAudible looks at what sounds, while isBackgroundMusicPlaying answers what the game
  // asked for. Only the first can tell whether the mixer took the request.
  EXPECT_TRUE(a.isMusicAudible());
  EXPECT_EQ(a.audibleEffectCount(), 1);
  a.pauseBackgroundMusic();
  EXPECT_FALSE(a.isMusicAudible());
  a.stopAllEffects();
  EXPECT_EQ(a.audibleEffectCount(), 0);
}

// A spoken word dips the music by 6 dB for as long as it sounds, and only a word does; the
// mixer itself plays the music at that gain.
// A tool's sound stops while a word goes on: every play of the named effect, and only those,
// also one held in the background, which must not come back with the others.
TEST_F(AudioTest, StoppingOneEffectSilencesEveryPlayOfItAndNothingElse) {
  AudioPlayer& a = audio();
  a.playBackgroundMusic("mainbg.wav");
  a.playEffect("Wow.wav");
  a.playEffect("shower.wav");
  a.playEffect("shower.wav");
  ASSERT_EQ(a.audibleEffectCount(), 3);
  a.stopEffect("shower.wav");
  EXPECT_EQ(a.audibleEffectCount(), 1);
  EXPECT_TRUE(a.isEffectAudible("Wow.wav"));
  EXPECT_FALSE(a.isEffectAudible("shower.wav"));
  EXPECT_TRUE(a.isMusicAudible()) << "the music is no effect";

  a.playEffect("shower.wav");
  stage->enterBackground();
  a.stopEffect("shower.wav");
  stage->enterForeground();
  EXPECT_TRUE(a.isEffectAudible("Wow.wav"));
  EXPECT_FALSE(a.isEffectAudible("shower.wav")) << "stopped while held: it stays stopped";

  a.stopEffect("tick.wav");  // never played: nothing to stop, nothing else touched
  EXPECT_EQ(a.audibleEffectCount(), 1);
  EXPECT_EQ(a.requestsJson().back(),
            (nlohmann::json{{"frame", 0}, {"seconds", 0.0}, {"kind", "effect-stop"}, {"file", "tick.wav"}}));
}

TEST_F(AudioTest, SpokenWordsDipTheMusicWhileTheySound) {
  AudioPlayer& a = audio();
  a.setSpokenEffects({"Great.wav"});
  a.playBackgroundMusic("mainbg.wav");
  const double dipped = std::pow(10.0, AudioPlayer::kMusicDuckDb / 20.0);
  const struct {
    const char* effect;
    int framesLater;
    double gain;
  } kCases[] = {
      {"tick.wav", 6, 1.0},       // an effect that is not a word leaves the music alone
      {"Great.wav", 6, dipped},   // eased in within a few frames
      {"Great.wav", 25, dipped},  // still down near the end of the 0.5 s word
      {"Great.wav", 40, 1.0},     // back up once it ended
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.effect) + " after " + std::to_string(c.framesLater) + " frames");
    step(60);
    a.playEffect(c.effect);
    step(c.framesLater);
    EXPECT_NEAR(a.musicGain(), c.gain, 1e-9);
    EXPECT_NEAR(Mix_VolumeMusic(-1), c.gain * MIX_MAX_VOLUME, 0.5) << "the mixer plays the music at that gain";
  }
}

TEST_F(AudioTest, OverlappingWordsKeepTheMusicDownUntilTheLastEnds) {
  AudioPlayer& a = audio();
  a.setSpokenEffects({"Great.wav"});
  a.playEffect("Great.wav");
  step(24);
  a.playEffect("Great.wav");
  step(24);  // past the first word's end, inside the second
  EXPECT_LT(a.musicGain(), 0.51);
  step(30);
  EXPECT_EQ(a.musicGain(), 1.0);
}

TEST_F(AudioTest, OverlappingEffectsAreNotCutOff) {
  for (int i = 0; i < 16; ++i) audio().playEffect("Wow.wav");
  EXPECT_EQ(audio().audibleEffectCount(), 16);
}

TEST_F(AudioTest, RepeatedEffectIsDecodedOnceAndPlaysFromTheCache) {
  audio().playEffect("Wow.wav");
  // With the file gone, a second read from disk would fail and be logged; two audible effects and
  // an empty log show that the kept sound was used.
  std::filesystem::remove(assets.path() / "Wow.wav");
  LogCapture log;
  audio().playEffect("Wow.wav");
  EXPECT_EQ(audio().audibleEffectCount(), 2);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(AudioTest, MissingCorruptOrUnsafeSoundsLogOnceAndPlayNothing) {
  LogCapture log;
  // Asking three times checks that a failure is remembered and not logged again. The two files
  // make six requests, and the unsafe name below makes the seventh.
  for (int i = 0; i < 3; ++i) {
    audio().playEffect("missing.wav");
    audio().playEffect("broken.mp3");
  }
  audio().playEffect("../outside.wav");
  EXPECT_EQ(audio().audibleEffectCount(), 0);
  EXPECT_EQ(log.count("missing.wav"), 1u);
  EXPECT_EQ(log.count("broken.mp3"), 1u);
  EXPECT_EQ(log.count("../outside.wav"), 1u);
  EXPECT_EQ(audio().requests().size(), 7u) << "every request is still recorded";

  // Good music is started first so that the failed request has something to replace. Music keeps
  // its own record of failures: the broken file is logged once more here, although it already
  // failed as an effect, and the second try adds nothing.
  audio().playBackgroundMusic("mainbg.wav");
  audio().playBackgroundMusic("broken.mp3");
  audio().playBackgroundMusic("broken.mp3");
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  EXPECT_FALSE(audio().isMusicAudible()) << "the new request replaced the old music";
  EXPECT_EQ(log.count("broken.mp3"), 2u) << "once as an effect, once as music";
}

TEST_F(AudioTest, BackgroundHoldsWhatWasSoundingAndForegroundResumesExactlyThat) {
  AudioPlayer& a = audio();
  a.playBackgroundMusic("mainbg.wav");
  a.playEffect("Wow.wav");
  stage->enterBackground();
  EXPECT_FALSE(a.isMusicAudible());
  EXPECT_EQ(a.audibleEffectCount(), 0);
  a.playEffect("Wow.wav");  // taken, but not sounded in the background
  EXPECT_EQ(a.audibleEffectCount(), 0);
  // The count of 1 after this is the effect that was sounding before the background. The one asked
  // for meanwhile is dropped, not queued, or there would be two.
  stage->enterForeground();
  EXPECT_TRUE(a.isMusicAudible());
  EXPECT_EQ(a.audibleEffectCount(), 1);
  EXPECT_TRUE(a.isBackgroundMusicPlaying());
}

TEST_F(AudioTest, MusicPausedByTheGameStaysPausedAfterTheBackground) {
  AudioPlayer& a = audio();
  a.playBackgroundMusic("mainbg.wav");
  a.pauseBackgroundMusic();
  stage->enterBackground();
  // Coming back restores the state from before and does not simply start all music: a pause made
  // by the game outlasts the one made by the background.
  stage->enterForeground();
  EXPECT_FALSE(a.isMusicAudible());
  EXPECT_FALSE(a.isBackgroundMusicPlaying());
}

TEST_F(AudioTest, MusicResumedInTheBackgroundSoundsOnlyOnReturn) {
  AudioPlayer& a = audio();
  a.playBackgroundMusic("mainbg.wav");
  a.pauseBackgroundMusic();
  stage->enterBackground();
  // The wish is noted at once but the sound is held, so coming back has to go by the latest
  // request and not by what was sounding when the background began.
  a.resumeBackgroundMusic();
  EXPECT_FALSE(a.isMusicAudible());
  stage->enterForeground();
  EXPECT_TRUE(a.isMusicAudible());
}

TEST_F(AudioTest, BackgroundAndForegroundAreNotGameRequests) {
  audio().playBackgroundMusic("mainbg.wav");
  stage->enterBackground();
  stage->enterForeground();
  EXPECT_EQ(audio().requests().size(), 1u);
}

TEST_F(AudioTest, WithoutADeviceEveryRequestIsStillTakenAndRecorded) {
  engine::StageOptions options;
  options.files = engine::FileLocations(assets.str(), data.str());
  options.audioOutputFactory = createSilentAudioOutput;
  stage.reset();
  stage = std::make_unique<Stage>(std::move(options));
  AudioPlayer& a = audio();
  EXPECT_FALSE(a.hasDevice());
  LogCapture log;
  a.playBackgroundMusic("mainbg.wav");
  EXPECT_TRUE(a.isBackgroundMusicPlaying());
  a.pauseBackgroundMusic();
  a.resumeBackgroundMusic();
  a.playEffect("Wow.wav");
  a.playEffect("missing.wav");
  a.stopEffect("Wow.wav");
  a.stopAllEffects();
  EXPECT_EQ(a.requests().size(), 7u);
  EXPECT_FALSE(a.isEffectAudible("Wow.wav"));
  EXPECT_FALSE(a.isMusicAudible());
  EXPECT_EQ(log.count("missing.wav"), 1u) << "a missing file is reported even when nothing could sound";
  EXPECT_EQ(log.lines().size(), 1u);

  // Without a device no length is known: a word dips the music for the longest praise.
  a.setSpokenEffects({"Great.wav"});
  a.playEffect("Great.wav");
  step(static_cast<int>(AudioPlayer::kSpokenSecondsUnknown * 60) - 2);
  EXPECT_LT(a.musicGain(), 0.51);
  step(6);
  EXPECT_EQ(a.musicGain(), 1.0);
}

// The stage's own default opens the device on a thread of its own, so a launch never waits for
// a sound server; what the game asked for meanwhile sounds as if it had been open all along.
TEST_F(AudioTest, DeviceOpenedInTheBackgroundTakesOverWhatWasAskedMeanwhile) {
  const struct {
    const char* label;
    bool pause;
    bool background;
    bool audible;
  } cases[] = {
      {"playing", false, false, true}, {"paused", true, false, false}, {"in the background", false, true, false}};
  for (const auto& c : cases) {
    StageOptions options;
    options.files = FileLocations(assets.str(), data.str());
    stage.reset();
    stage = std::make_unique<Stage>(std::move(options));
    AudioPlayer& a = audio();
    a.playBackgroundMusic("mainbg.wav");
    a.playEffect("missing.wav");
    if (c.pause) a.pauseBackgroundMusic();
    if (c.background) stage->enterBackground();
    EXPECT_EQ(a.isBackgroundMusicPlaying(), !c.pause) << c.label;
    // Waits for the opening thread, not for time to pass: frames only look whether it is done.
    for (int tries = 0; !a.hasDevice() && tries < 10000; ++tries) {
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(a.hasDevice()) << c.label;
    EXPECT_EQ(a.isMusicAudible(), c.audible) << c.label;
    EXPECT_EQ(a.audibleEffectCount(), 0) << c.label << ": an effect asked for meanwhile is not played late";
    if (c.background) {
      stage->enterForeground();
      EXPECT_TRUE(a.isMusicAudible()) << c.label;
    }
  }
}

TEST_F(AudioTest, NoDeviceFoundInTheBackgroundIsSaidOnceAndPlaysSilently) {
  // Set before the new stage is made, because its opening thread may read the variable as soon as
  // it starts.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  StageOptions options;
  options.files = FileLocations(assets.str(), data.str());
  stage.reset();
  stage = std::make_unique<Stage>(std::move(options));
  LogCapture log;
  audio().playBackgroundMusic("mainbg.wav");
  for (int tries = 0; log.lines().empty() && tries < 10000; ++tries) {
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Put back before the first ASSERT, which leaves the test on failure and would otherwise hand
  // the unknown driver on to the tests that run later in this process.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.count("playing silently"), 1u) << log.lines()[0];
  EXPECT_FALSE(audio().hasDevice());
  EXPECT_TRUE(audio().isBackgroundMusicPlaying()) << "what the game asked for stands";
}

TEST_F(AudioTest, RequestLogIsBounded) {
  // Stopping effects is recorded even when none sound, which makes it a cheap way to go ten
  // entries past the limit.
  for (std::size_t i = 0; i < AudioPlayer::kRequestLogLimit + 10; ++i) audio().stopAllEffects();
  EXPECT_EQ(audio().requests().size(), AudioPlayer::kRequestLogLimit);
}

}  // namespace
