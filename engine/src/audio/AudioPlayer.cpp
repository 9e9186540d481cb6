#include "engine/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "audio";

// No device: nothing sounds, but a missing file is still reported as it would be with one.
class SilentOutput : public AudioOutput {
 public:
  bool hasDevice() const override { return false; }
  bool playMusic(const std::string& path, const std::string& name, bool) override { return check(path, name); }
  void pauseMusic() override {}
  void resumeMusic() override {}
  bool playEffect(const std::string& path, const std::string& name) override { return check(path, name); }
  void stopEffects() override {}
  void stopEffect(const std::string&) override {}
  bool effectAudible(const std::string&) const override { return false; }
  void suspend() override {}
  void resume() override {}
  bool musicAudible() const override { return false; }
  int effectsAudible() const override { return 0; }

 private:
  // The file is read and its frames checked as the mixer's loading does, so a damaged sound
  // is named headless too; a good one is read once.
  bool check(const std::string& path, const std::string& name) {
    // A path that once passed is not read again, so a file damaged later still counts as good
    // here.
    if (good_.count(path) != 0) return true;
    std::string problem;
    if (readSoundFile(path, problem)) {
      if (good_.size() < kRememberedFiles) good_.insert(path);
      return true;
    }
    // Each name is logged once. When the set is full, new failures still return false but are no
    // longer logged.
    if (reported_.size() < kRememberedFiles && reported_.insert(name).second) {
      logWarning(kTag, "cannot play '" + name + "' (" + path + "): " + problem);
    }
    return false;
  }
  // Caps each set separately; good files beyond the cap are simply read again on every request.
  static constexpr std::size_t kRememberedFiles = 256;
  std::unordered_set<std::string> good_;
  std::unordered_set<std::string> reported_;
};

}  // namespace

std::unique_ptr<AudioOutput> createSilentAudioOutput() { return std::make_unique<SilentOutput>(); }

const char* audioRequestKindName(AudioRequestKind kind) {
  switch (kind) {
    case AudioRequestKind::MusicPlay: return "music-play";
    case AudioRequestKind::MusicPause: return "music-pause";
    case AudioRequestKind::MusicResume: return "music-resume";
    case AudioRequestKind::Effect: return "effect";
    case AudioRequestKind::EffectsStop: return "effects-stop";
    case AudioRequestKind::EffectStop: return "effect-stop";
  }
  // Reached only by a value outside the enumerators.
  return "unknown";
}

// A null output is replaced here, so the other methods use output_ unchecked. The clock may be
// null, but otherwise must outlive the player.
AudioPlayer::AudioPlayer(const FileLocations& files, std::unique_ptr<AudioOutput> output, const FrameClock* clock)
    : files_(files), output_(output ? std::move(output) : createSilentAudioOutput()), clock_(clock) {}

AudioPlayer::~AudioPlayer() = default;

// Callers record before any check, so the log also holds refused names and pauses that changed
// nothing.
void AudioPlayer::record(AudioRequestKind kind, const std::string& file) {
  AudioRequest request;
  request.kind = kind;
  request.file = file;
  if (clock_) {
    request.frame = clock_->frame();
    request.seconds = clock_->seconds();
  }
  requests_.push_back(std::move(request));
  // Drops the oldest entry, keeping the log at its limit.
  if (requests_.size() > kRequestLogLimit) requests_.pop_front();
}

// An empty result means the name was refused; callers must test for it before using the output.
std::string AudioPlayer::resolve(const std::string& file) const {
  if (auto path = files_.assetPath(file)) return *path;
  logWarning(kTag, "refused sound name '" + file + "': it must stay inside the asset folder");
  return {};
}

void AudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
  record(AudioRequestKind::MusicPlay, file);
  const std::string path = resolve(file);
  const bool playing = !path.empty() && output_->playMusic(path, file, loop);
  // After a failed start the state is Stopped, so a later pause or resume is recorded but goes no
  // further.
  musicState_ = playing ? MusicState::Playing : MusicState::Stopped;
}

void AudioPlayer::pauseBackgroundMusic() {
  record(AudioRequestKind::MusicPause, {});
  if (musicState_ != MusicState::Playing) return;
  output_->pauseMusic();
  musicState_ = MusicState::Paused;
}

void AudioPlayer::resumeBackgroundMusic() {
  record(AudioRequestKind::MusicResume, {});
  if (musicState_ != MusicState::Paused) return;
  output_->resumeMusic();
  musicState_ = MusicState::Playing;
}

void AudioPlayer::playEffect(const std::string& file) {
  record(AudioRequestKind::Effect, file);
  const std::string path = resolve(file);
  // Music is turned down only for an effect that really started.
  if (path.empty() || !output_->playEffect(path, file)) return;
  if (spokenEffects_.count(file) == 0) return;
  const double seconds = output_->effectSeconds(path);
  // A length of zero or less counts as unknown, and a fixed length is used instead.
  duckMusicFor(seconds > 0 ? seconds : kSpokenSecondsUnknown);
}

// Replaces the whole set. Names must match the string given to playEffect(), not the resolved
// path.
void AudioPlayer::setSpokenEffects(const std::vector<std::string>& files) {
  spokenEffects_ = {files.begin(), files.end()};
}

double AudioPlayer::now() const { return clock_ ? clock_->seconds() : 0.0; }

void AudioPlayer::duckMusicFor(double seconds) {
  const double start = now();
  // A word that starts while the music is still down (or coming back up) keeps it down.
  if (start > duckEnd_ + kMusicDuckRampSeconds) duckStart_ = start;
  // The later end wins: a 3 s word at 10 s ends at 13 s, and a 1 s word at 11 s leaves that
  // unchanged.
  duckEnd_ = std::max(duckEnd_, start + seconds);
}

// Depth climbs from 0 to 1 over one ramp after duckStart_, holds until duckEnd_, then falls over
// another ramp. It scales decibels, not the gain itself, so halfway down a ramp half of
// kMusicDuckDb applies.
double AudioPlayer::duckGainAt(double seconds) const {
  if (seconds < duckStart_ || seconds > duckEnd_ + kMusicDuckRampSeconds) return 1.0;
  const double in = (seconds - duckStart_) / kMusicDuckRampSeconds;
  const double out = (duckEnd_ + kMusicDuckRampSeconds - seconds) / kMusicDuckRampSeconds;
  // Taking the smaller ramp lets a very short window turn back before reaching full depth.
  const double depth = std::clamp(std::min(in, out), 0.0, 1.0);
  return std::pow(10.0, depth * kMusicDuckDb / 20.0);
}

void AudioPlayer::update() {
  output_->update();
  const double gain = duckGainAt(now());
  // Exact comparison works because the gain is exactly 1.0 outside the window and repeats the same
  // value at full depth, so the output hears only of changes.
  if (gain == musicGain_) return;
  musicGain_ = gain;
  output_->setMusicGain(gain);
}

void AudioPlayer::stopAllEffects() {
  record(AudioRequestKind::EffectsStop, {});
  output_->stopEffects();
}

void AudioPlayer::stopEffect(const std::string& file) {
  record(AudioRequestKind::EffectStop, file);
  if (const std::string path = resolve(file); !path.empty()) output_->stopEffect(path);
}

// Asks files_ directly rather than through resolve(), so polling a refused name logs nothing.
bool AudioPlayer::isEffectAudible(const std::string& file) const {
  const auto path = files_.assetPath(file);
  return path && output_->effectAudible(*path);
}

void AudioPlayer::enterBackground() {
  // Repeated calls are ignored, so the output gets one suspend for each resume.
  if (suspended_) return;
  suspended_ = true;
  output_->suspend();
}

void AudioPlayer::enterForeground() {
  if (!suspended_) return;
  suspended_ = false;
  output_->resume();
}

nlohmann::json AudioPlayer::requestsJson() const {
  nlohmann::json out = nlohmann::json::array();
  for (const AudioRequest& r : requests_) {
    out.push_back(
        {{"frame", r.frame}, {"seconds", r.seconds}, {"kind", audioRequestKindName(r.kind)}, {"file", r.file}});
  }
  return out;
}

}  // namespace engine
