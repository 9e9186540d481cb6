// The AudioOutput over SDL_mixer. Effects are decoded once and kept in a small cache, so a praise
// sound repeated every few seconds does not read its file every time.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "backend/SdlAudio.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "audio";
// Overlapping praise, particle and tool sounds must not cut each other off.
constexpr int kChannels = 32;
constexpr std::size_t kEffectCacheSize = 16;
// Bounds each set of failed paths; beyond it a new failing path is tried and logged again on every
// request.
constexpr std::size_t kReportedLimit = 256;

// Read by whichever thread opens the next mixer output.
std::atomic<bool> gMixerOpen{false};

// The mixer reads what it is given to the end: only a bounded regular file whose frames are
// whole reaches it, from memory that `bytes` holds for as long as the mixer reads it.
SDL_RWops* openSoundFile(const std::string& path, std::string& bytes, std::string& problem) {
  std::optional<std::string> file = readSoundFile(path, problem);
  if (!file) return nullptr;
  bytes = std::move(*file);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) problem = std::string("cannot open (") + SDL_GetError() + ")";
  return rw;
}

class MixerOutput : public AudioOutput {
 public:
  MixerOutput() { gMixerOpen = true; }
  // Playback stops first, then the music and chunks are freed while the mixer is still open, then
  // the device and subsystem go. The flag is cleared last, so openMixerOutput() refuses until the
  // device is fully released.
  ~MixerOutput() override {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [name, entry] : effects_) Mix_FreeChunk(entry.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gMixerOpen = false;
  }
  MixerOutput(const MixerOutput&) = delete;
  MixerOutput& operator=(const MixerOutput&) = delete;

  bool hasDevice() const override { return true; }

  bool playMusic(const std::string& path, const std::string& name, bool loop) override {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    musicHeld_ = false;
    if (failedMusic_.count(path) != 0) return false;  // reported once already
    std::string problem;
    SDL_RWops* file = openSoundFile(path, musicBytes_, problem);
    music_ = file ? Mix_LoadMUS_RW(file, 1) : nullptr;
    if (!music_) {
      if (file) problem = Mix_GetError();
      logWarning(kTag, "cannot play music '" + name + "' (" + path + "): " + problem);
      if (failedMusic_.size() < kReportedLimit) failedMusic_.insert(path);
      return false;
    }
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
      logWarning(kTag, "cannot start music '" + name + "': " + Mix_GetError());
      return false;
    }
    if (suspended_) {
      Mix_PauseMusic();
      musicHeld_ = true;
    }
    return true;
  }

  // Clearing the held flag matters while suspended: the music is already paused, and without this
  // resume() would start it again against the request.
  void pauseMusic() override {
    Mix_PauseMusic();
    musicHeld_ = false;
  }

  void resumeMusic() override {
    if (suspended_) {
      musicHeld_ = true;  // sounds again when the application comes back
      return;
    }
    Mix_ResumeMusic();
  }

  bool playEffect(const std::string& path, const std::string& name) override {
    if (suspended_) return true;  // a sound started in the background would come back late
    Mix_Chunk* chunk = effect(path, name);
    if (!chunk) return false;
    // Channel -1 asks for any free one; the call fails when all 32 are busy.
    if (Mix_PlayChannel(-1, chunk, 0) < 0) {
      logWarning(kTag, "no free channel for '" + name + "'");
      return false;
    }
    return true;
  }

  void stopEffects() override {
    Mix_HaltChannel(-1);
    // Forgotten as well, so resume() does not touch channels whose sounds were stopped.
    heldChannels_.clear();
  }

  void stopEffect(const std::string& path) override {
    // An effect that is not cached is not sounding: only silent chunks are evicted.
    const auto it = effects_.find(path);
    if (it == effects_.end()) return;
    for (int channel = 0; channel < kChannels; ++channel) {
      if (Mix_Playing(channel) == 0 || Mix_GetChunk(channel) != it->second.chunk) continue;
      Mix_HaltChannel(channel);
      // Held in the background, it must not come back with the others.
      std::erase(heldChannels_, channel);
    }
  }

  bool effectAudible(const std::string& path) const override {
    const auto it = effects_.find(path);
    if (it == effects_.end()) return false;
    for (int channel = 0; channel < kChannels; ++channel) {
      if (Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0 && Mix_GetChunk(channel) == it->second.chunk) {
        return true;
      }
    }
    return false;
  }

  void suspend() override {
    if (suspended_) return;
    suspended_ = true;
    // Holds only what is sounding now. A track the game paused itself still counts as playing but
    // also as paused, so it is not held and stays paused after resume().
    musicHeld_ = Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
    if (musicHeld_) Mix_PauseMusic();
    heldChannels_.clear();
    for (int channel = 0; channel < kChannels; ++channel) {
      if (Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0) {
        Mix_Pause(channel);
        heldChannels_.push_back(channel);
      }
    }
  }

  void resume() override {
    if (!suspended_) return;
    suspended_ = false;
    if (musicHeld_) Mix_ResumeMusic();
    musicHeld_ = false;
    for (int channel : heldChannels_) Mix_Resume(channel);
    heldChannels_.clear();
  }

  void setMusicGain(double gain) override {
    Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME)));
  }

  double effectSeconds(const std::string& path) const override {
    const auto it = effects_.find(path);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (it == effects_.end() || Mix_QuerySpec(&rate, &format, &channels) == 0) return 0.0;
    const int bytesPerFrame = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    if (rate <= 0 || bytesPerFrame <= 0) return 0.0;
    return static_cast<double>(it->second.chunk->alen) / bytesPerFrame / rate;
  }

  void markKeptEffects() override {
    for (auto& [path, entry] : effects_) entry.leaving = true;
  }

  void releaseKeptEffects() override { freeLeavingEffects(); }

  EffectCacheUse keptEffects() const override {
    EffectCacheUse use;
    for (const auto& [path, entry] : effects_) {
      ++use.entries;
      use.bytes += entry.chunk->alen;
    }
    return use;
  }

  void update() override {
    if (leavingEffects_) freeLeavingEffects();
  }

  bool musicAudible() const override { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }
  int effectsAudible() const override {
    int sounding = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
      sounding += (Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0) ? 1 : 0;
    }
    return sounding;
  }

 private:
  struct CachedEffect {
    Mix_Chunk* chunk;
    uint64_t lastUse;
    bool leaving = false;  // not played since the last screen change began
  };

  // Freeing a chunk halts the channels playing it: those still sounding wait for their end.
  void freeLeavingEffects() {
    leavingEffects_ = false;
    for (auto it = effects_.begin(); it != effects_.end();) {
      if (!it->second.leaving) {
        ++it;
      } else if (isSounding(it->second.chunk)) {
        leavingEffects_ = true;
        ++it;
      } else {
        Mix_FreeChunk(it->second.chunk);
        it = effects_.erase(it);
      }
    }
  }

  Mix_Chunk* effect(const std::string& path, const std::string& name) {
    ++useClock_;
    if (auto it = effects_.find(path); it != effects_.end()) {
      it->second.lastUse = useClock_;
      it->second.leaving = false;  // wanted by the screen now showing
      return it->second.chunk;
    }
    if (failed_.count(path) != 0) return nullptr;  // reported once already
    std::string problem;
    std::string bytes;  // decoded whole by the load: not needed after it
    SDL_RWops* file = openSoundFile(path, bytes, problem);
    Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 1) : nullptr;
    if (!chunk) {
      if (file) problem = Mix_GetError();
      logWarning(kTag, "cannot play '" + name + "' (" + path + "): " + problem);
      if (failed_.size() < kReportedLimit) failed_.insert(path);
      return nullptr;
    }
    if (effects_.size() >= kEffectCacheSize) evictOne();
    effects_[path] = {chunk, useClock_, false};
    return chunk;
  }

  // The least recently used effect that is not sounding; if all are, the cache grows for now.
  void evictOne() {
    auto victim = effects_.end();
    for (auto it = effects_.begin(); it != effects_.end(); ++it) {
      if (isSounding(it->second.chunk)) continue;
      // With idle entries last used at 3 and 7, the one at 3 is evicted, even if a sounding entry
      // has 1.
      if (victim == effects_.end() || it->second.lastUse < victim->second.lastUse) victim = it;
    }
    if (victim == effects_.end()) return;
    Mix_FreeChunk(victim->second.chunk);
    effects_.erase(victim);
  }

  // Mix_Playing() also counts paused channels, so effects held by suspend() are kept. It is tested
  // first because a finished channel can still name its last chunk. Freeing a chunk in use would
  // cut its sound off.
  static bool isSounding(Mix_Chunk* chunk) {
    for (int channel = 0; channel < kChannels; ++channel) {
      if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk) return true;
    }
    return false;
  }

  Mix_Music* music_ = nullptr;
  std::string musicBytes_;  // streamed from by music_: freed only after it
  std::unordered_map<std::string, CachedEffect> effects_;
  std::unordered_set<std::string> failed_;
  std::unordered_set<std::string> failedMusic_;
  std::vector<int> heldChannels_;
  uint64_t useClock_ = 0;
  bool leavingEffects_ = false;  // some kept effects wait for their end to be freed
  // True when resume() should restart the music; it has meaning only while suspended_ is set.
  bool musicHeld_ = false;
  bool suspended_ = false;
};

}  // namespace

// Opens the subsystem, then the mixer, and undoes the earlier steps when a later one fails.
// MixerOutput is built only once the device is open, because its destructor closes everything
// opened here.
MixerOpening openMixerOutput() {
  if (gMixerOpen) {
    return {nullptr, LogLevel::Warning, "the sound device is in use by another player; this one stays silent"};
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return {nullptr, LogLevel::Info, std::string("no sound device (") + SDL_GetError() + "); playing silently"};
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  // A buffer of 1024 sample frames at 44100 Hz adds about 23 ms before a sound is heard.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // The error text is taken before the shutdown calls, which could replace it.
    std::string why = std::string("cannot open the sound device (") + Mix_GetError() + "); playing silently";
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return {nullptr, LogLevel::Info, std::move(why)};
  }
  // The mixer starts with fewer channels; the loops in MixerOutput count up to kChannels and rely
  // on this.
  Mix_AllocateChannels(kChannels);
  return {std::make_unique<MixerOutput>(), LogLevel::Debug, {}};
}

}  // namespace engine
