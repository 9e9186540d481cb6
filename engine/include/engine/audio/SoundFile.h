// SoundFile: a sound file read whole and checked before a decoder sees it, the same way with a
// sound device as without one. A regular file of bounded size only, and a sound cut short is
// refused: the decoders play what is there of it without a word (or with a warning of their
// own, unprefixed, and only where a device is open).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// True when the frames of an MP3 (after any ID3v2 tag) or the data chunk of a WAV are all
// there. An MP3 is cut short when its last frame runs past the end of the file, or when its
// frames end before the count its Xing or Info header gives; a WAV when its data chunk claims
// more bytes than follow. Other formats, and files the walk cannot follow to their end
// (data between frames the decoder would skip), are left to the decoder. False with `problem`.
bool soundFramesWhole(std::span<const uint8_t> bytes, std::string& problem);

// The whole file at `path` when it is a regular file of at most kMaxSoundFileBytes whose
// frames are whole; nothing with `problem` otherwise.
std::optional<std::string> readSoundFile(const std::string& path, std::string& problem);

}  // namespace engine
