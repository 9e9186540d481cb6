// HeldEffectsOutput: a sound output whose effects sound until they are stopped, so a test can
// ask what a player hears at a given frame without a device's clock ending a word early.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"

namespace testing_support {

class HeldEffectsOutput : public engine::AudioOutput {
 public:
  bool hasDevice() const override { return true; }
  bool playMusic(const std::string&, const std::string&, bool) override { return true; }
  void pauseMusic() override {}
  void resumeMusic() override {}
  bool playEffect(const std::string& path, const std::string&) override {
    sounding_.push_back(path);
    return true;
  }
  void stopEffects() override { sounding_.clear(); }
  void stopEffect(const std::string& path) override { std::erase(sounding_, path); }
  bool effectAudible(const std::string& path) const override {
    return std::find(sounding_.begin(), sounding_.end(), path) != sounding_.end();
  }
  void suspend() override {}
  void resume() override {}
  bool musicAudible() const override { return false; }
  int effectsAudible() const override { return static_cast<int>(sounding_.size()); }

 private:
  std::vector<std::string> sounding_;
};

}  // namespace testing_support
