// SdlAudio: the mixer's AudioOutput. Opening it may take a while (a sound server that does
// not answer), so it reports instead of logging: it may run on a thread of its own.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Log.h"

namespace engine {

struct MixerOpening {
  std::unique_ptr<AudioOutput> output;  // null when no device opened
  LogLevel level = LogLevel::Debug;
  std::string message;  // why there is none, to be logged at `level`
};

MixerOpening openMixerOutput();

}  // namespace engine
