// AudioPlayer: background music (one file, looped) and short effects over the platform mixer.
// Every request is taken and recorded, with or without a sound device, so tests and the tree
// dump can see what the game asked for. With no device the player is silent; a missing or
// undecodable file gives one log line and no sound.
//
// In the background the player holds everything that was sounding and, back in the foreground,
// resumes exactly that: music the game had paused stays paused.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/files/FileLocations.h"
#include "engine/time/FrameClock.h"

namespace engine {

// The largest sound file played (the game's longest music is well under a megabyte); a sound
// linked to something endless would otherwise be read until memory ran out.
inline constexpr std::size_t kMaxSoundFileBytes = 16u * 1024u * 1024u;

// The effects an output keeps decoded for replay: how many, and their decoded sample bytes.
struct EffectCacheUse {
  std::size_t entries = 0;
  std::size_t bytes = 0;
};

enum class AudioRequestKind { MusicPlay, MusicPause, MusicResume, Effect, EffectsStop, EffectStop };

// "music-play", "music-pause", "music-resume", "effect", "effects-stop", "effect-stop".
const char* audioRequestKindName(AudioRequestKind kind);

struct AudioRequest {
  uint64_t frame = 0;
  double seconds = 0;
  AudioRequestKind kind = AudioRequestKind::Effect;
  std::string file;  // empty for pause, resume and the stop of every effect
};

// What actually makes sound; the mixer one lives in the backend, the silent one needs nothing.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual bool hasDevice() const = 0;
  // Full paths; `name` is the asset name for log lines. False when nothing plays.
  virtual bool playMusic(const std::string& path, const std::string& name, bool loop) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual bool playEffect(const std::string& path, const std::string& name) = 0;
  virtual void stopEffects() = 0;
  // Every play of the effect at `path` that is still sounding, and no other.
  virtual void stopEffect(const std::string& path) = 0;
  virtual bool effectAudible(const std::string& path) const = 0;
  // Holds every sounding channel and the music; resume() restarts just those.
  virtual void suspend() = 0;
  virtual void resume() = 0;
  // What is sounding right now (always nothing without a device).
  virtual bool musicAudible() const = 0;
  virtual int effectsAudible() const = 0;
  // Once a frame, on the main thread.
  virtual void update() {}
  // The music's loudness as a factor of the file's own (1: as recorded).
  virtual void setMusicGain(double /*gain*/) {}
  // How long the effect at `path` sounds once played; 0 where that is not known (no device).
  virtual double effectSeconds(const std::string& /*path*/) const { return 0.0; }
  // Notes the effects kept decoded now: those not played again before releaseKeptEffects()
  // are given back then, at once if silent, else when they end (never cut short).
  virtual void markKeptEffects() {}
  virtual void releaseKeptEffects() {}
  virtual EffectCacheUse keptEffects() const { return {}; }
};

// The mixer output when a device opens, else the silent one (with one log line). Opening can
// take a tenth of a second or more (a sound server that does not answer).
std::unique_ptr<AudioOutput> createDeviceAudioOutput();
// The same device opened on a thread of its own, so the first picture never waits for it.
// Until it is open nothing sounds; the music asked for meanwhile (and whether it is paused or
// the application in the background) is taken over by the first update() after it opens, and
// effects asked for meanwhile are dropped rather than played late.
std::unique_ptr<AudioOutput> createDeviceAudioOutputInBackground();
std::unique_ptr<AudioOutput> createSilentAudioOutput();

class AudioPlayer {
 public:
  // Older requests are dropped beyond this, so a long session does not grow the log forever.
  static constexpr std::size_t kRequestLogLimit = 4096;

  // Requests are stamped with `clock`'s frame when given (the Stage's clock).
  AudioPlayer(const FileLocations& files, std::unique_ptr<AudioOutput> output, const FrameClock* clock = nullptr);
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  void playBackgroundMusic(const std::string& file, bool loop = true);
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  // What the game asked for: true after play or resume of a file that loaded, until a pause.
  bool isBackgroundMusicPlaying() const { return musicState_ == MusicState::Playing; }
  // Once, pitch 1, pan 0, gain 1.
  void playEffect(const std::string& file);
  void stopAllEffects();
  // Silences every play of `file` still sounding and leaves the other effects alone: a tool's
  // own sound can stop without cutting a spoken word short.
  void stopEffect(const std::string& file);

  // Spoken words (the praise) dip the music by kMusicDuckDb while they sound, so that a word
  // stands out of the music without having to be shouted. The dip eases in and out over
  // kMusicDuckRampSeconds, so the music does not jump.
  static constexpr double kMusicDuckDb = -6.0;
  static constexpr double kMusicDuckRampSeconds = 0.04;
  // A word's length when the output cannot say (no device): the longest praise the game has.
  static constexpr double kSpokenSecondsUnknown = 1.2;
  // The effect names (as given to playEffect) that are spoken words.
  void setSpokenEffects(const std::vector<std::string>& files);
  // The music's gain right now, 1 when no word is sounding.
  double musicGain() const { return musicGain_; }

  // Once a frame (the Stage calls it from step()).
  void update();

  // A screen change (the Stage calls these): marked as the switch begins, released once the
  // old screen is gone. What the old screen kept decoded goes (see AudioOutput); what the new
  // one played meanwhile, in its set-up or after, stays.
  void markKeptEffects() { output_->markKeptEffects(); }
  void releaseKeptEffects() { output_->releaseKeptEffects(); }
  EffectCacheUse keptEffects() const { return output_->keptEffects(); }

  // Application lifecycle (the Stage calls these).
  void enterBackground();
  void enterForeground();
  bool isSuspended() const { return suspended_; }

  bool hasDevice() const { return output_->hasDevice(); }
  bool isMusicAudible() const { return output_->musicAudible(); }
  int audibleEffectCount() const { return output_->effectsAudible(); }
  // Whether a play of `file` is sounding right now (never without a device).
  bool isEffectAudible(const std::string& file) const;
  const std::deque<AudioRequest>& requests() const { return requests_; }
  void clearRequests() { requests_.clear(); }
  // [{"frame", "seconds", "kind", "file"}...]
  nlohmann::json requestsJson() const;

 private:
  enum class MusicState { Stopped, Playing, Paused };
  void record(AudioRequestKind kind, const std::string& file);
  std::string resolve(const std::string& file) const;
  double now() const;  // the clock's seconds (0 without one)
  void duckMusicFor(double seconds);
  double duckGainAt(double seconds) const;

  const FileLocations& files_;
  std::unique_ptr<AudioOutput> output_;
  const FrameClock* clock_;
  std::deque<AudioRequest> requests_;
  MusicState musicState_ = MusicState::Stopped;
  bool suspended_ = false;
  std::unordered_set<std::string> spokenEffects_;
  // The dip under the words sounding now: from duckStart_ to duckEnd_ (stage seconds).
  double duckStart_ = 0;
  double duckEnd_ = -1;
  double musicGain_ = 1;
};

}  // namespace engine
