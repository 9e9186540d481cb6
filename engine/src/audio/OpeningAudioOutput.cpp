// The sound device opened on a thread of its own. Everything the game asks for stays on the
// main thread: until the opened output is taken over, requests are only remembered.
#include <future>
#include <optional>

#include "backend/SdlAudio.h"
#include "backend/SdlThreadState.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "audio";

void report(const MixerOpening& opening) {
  if (!opening.message.empty()) log(opening.level, kTag, opening.message);
}

class OpeningAudioOutput : public AudioOutput {
 public:
  OpeningAudioOutput()
      : opening_(std::async(std::launch::async, [] {
          MixerOpening opened = openMixerOutput();
          releaseSdlThreadState();
          return opened;
        })) {}
  // The opening thread is waited for: the output it made must be closed here, not leaked.
  ~OpeningAudioOutput() override {
    if (opening_.valid()) opening_.wait();
  }

  bool hasDevice() const override { return real_ && real_->hasDevice(); }
  bool playMusic(const std::string& path, const std::string& name, bool loop) override {
    if (real_) return real_->playMusic(path, name, loop);
    music_.reset();
    // The file is checked now, with the same log line as later; only a good one is kept.
    if (!silent_->playMusic(path, name, loop)) return false;
    music_ = Music{path, name, loop, false};
    return true;
  }
  void pauseMusic() override {
    if (real_) return real_->pauseMusic();
    if (music_) music_->paused = true;
  }
  void resumeMusic() override {
    if (real_) return real_->resumeMusic();
    if (music_) music_->paused = false;
  }
  bool playEffect(const std::string& path, const std::string& name) override {
    return real_ ? real_->playEffect(path, name) : silent_->playEffect(path, name);
  }
  void stopEffects() override {
    if (real_) real_->stopEffects();
  }
  // Effects asked for while opening were dropped: nothing of them can be sounding.
  void stopEffect(const std::string& path) override {
    if (real_) real_->stopEffect(path);
  }
  bool effectAudible(const std::string& path) const override { return real_ && real_->effectAudible(path); }
  void suspend() override {
    if (real_) return real_->suspend();
    suspended_ = true;
  }
  void resume() override {
    if (real_) return real_->resume();
    suspended_ = false;
  }
  void setMusicGain(double gain) override {
    musicGain_ = gain;
    if (real_) real_->setMusicGain(gain);
  }
  double effectSeconds(const std::string& path) const override { return real_ ? real_->effectSeconds(path) : 0.0; }
  bool musicAudible() const override { return real_ && real_->musicAudible(); }
  int effectsAudible() const override { return real_ ? real_->effectsAudible() : 0; }
  void markKeptEffects() override {
    if (real_) real_->markKeptEffects();
  }
  void releaseKeptEffects() override {
    if (real_) real_->releaseKeptEffects();
  }
  EffectCacheUse keptEffects() const override { return real_ ? real_->keptEffects() : EffectCacheUse{}; }

  void update() override {
    if (real_) {
      real_->update();
      return;
    }
    if (!opening_.valid()) return;
    if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    MixerOpening opened = opening_.get();
    report(opened);
    real_ = opened.output ? std::move(opened.output) : std::move(silent_);
    takeOver();
  }

 private:
  struct Music {
    std::string path;
    std::string name;
    bool loop;
    bool paused;
  };

  // What the game asked for while the device was opening, as if it had been open all along.
  void takeOver() {
    if (music_) {
      if (real_->playMusic(music_->path, music_->name, music_->loop) && music_->paused) real_->pauseMusic();
    }
    if (suspended_) real_->suspend();
    if (musicGain_ != 1.0) real_->setMusicGain(musicGain_);
    music_.reset();
  }

  std::future<MixerOpening> opening_;
  std::unique_ptr<AudioOutput> silent_ = createSilentAudioOutput();
  std::unique_ptr<AudioOutput> real_;
  std::optional<Music> music_;
  bool suspended_ = false;
  double musicGain_ = 1.0;
};

}  // namespace

std::unique_ptr<AudioOutput> createDeviceAudioOutput() {
  MixerOpening opened = openMixerOutput();
  report(opened);
  return opened.output ? std::move(opened.output) : createSilentAudioOutput();
}

std::unique_ptr<AudioOutput> createDeviceAudioOutputInBackground() { return std::make_unique<OpeningAudioOutput>(); }

}  // namespace engine
