#include "engine/audio/SoundFile.h"

#include <array>
#include <string_view>

#include "engine/audio/AudioPlayer.h"
#include "engine/files/RegularFile.h"

namespace engine {
namespace {

uint32_t bigEndian(std::span<const uint8_t> b, std::size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}
uint32_t littleEndian(std::span<const uint8_t> b, std::size_t at) {
  return (uint32_t{b[at + 3]} << 24) | (uint32_t{b[at + 2]} << 16) | (uint32_t{b[at + 1]} << 8) | b[at];
}
bool startsWith(std::span<const uint8_t> b, std::size_t at, std::string_view text) {
  if (at + text.size() > b.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (b[at + i] != static_cast<uint8_t>(text[i])) return false;
  }
  return true;
}

// The length in bytes of the MPEG audio frame whose header starts at `at`, or 0 when there is
// no frame header there (or a free-format one, whose length only the decoder can find).
std::size_t mpegFrameLength(std::span<const uint8_t> b, std::size_t at) {
  if (at + 4 > b.size()) return 0;
  const uint32_t h = bigEndian(b, at);
  if ((h >> 21) != 0x7FF) return 0;
  const uint32_t version = (h >> 19) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
  const uint32_t layer = (h >> 17) & 3;    // 3: I, 2: II, 1: III
  const uint32_t bitrateIndex = (h >> 12) & 15;
  const uint32_t rateIndex = (h >> 10) & 3;
  const uint32_t padding = (h >> 9) & 1;
  if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return 0;
  static constexpr std::array<std::array<uint16_t, 15>, 5> kKbps = {{
      {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG-1 layer I
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG-1 layer II
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG-1 layer III
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG-2 layer I
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG-2 layers II, III
  }};
  static constexpr std::array<uint32_t, 3> kMpeg1Rates = {44100, 48000, 32000};
  const bool mpeg1 = version == 3;
  const std::size_t table = mpeg1 ? 3 - layer : (layer == 3 ? 3 : 4);
  const uint32_t bitrate = kKbps[table][bitrateIndex] * 1000u;
  const uint32_t rate = kMpeg1Rates[rateIndex] >> (mpeg1 ? 0 : (version == 2 ? 1 : 2));
  if (layer == 3) return (12 * bitrate / rate + padding) * 4;
  const uint32_t perFrame = (layer == 1 && !mpeg1) ? 72 : 144;
  return perFrame * bitrate / rate + padding;
}

// The frame count a Xing or Info header in the first frame gives, or 0. The header stands
// right after the frame's side information, whose size depends on the version and channels.
uint32_t declaredFrames(std::span<const uint8_t> b, std::size_t frame) {
  const uint32_t h = bigEndian(b, frame);
  const bool mpeg1 = ((h >> 19) & 3) == 3;
  const bool mono = ((h >> 6) & 3) == 3;
  const std::size_t at = frame + 4 + (mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
  if (at + 12 > b.size() || (!startsWith(b, at, "Xing") && !startsWith(b, at, "Info"))) return 0;
  const bool hasCount = (bigEndian(b, at + 4) & 1u) != 0;
  return hasCount ? bigEndian(b, at + 8) : 0;
}

// What may follow the last frame without being one: an ID3v1 or APE tag.
bool isTrailingTag(std::span<const uint8_t> b, std::size_t at) {
  return startsWith(b, at, "TAG") || startsWith(b, at, "APETAGEX") || startsWith(b, at, "LYRICS");
}

bool mp3FramesWhole(std::span<const uint8_t> b, std::size_t first, std::string& problem) {
  std::size_t at = first;
  std::size_t frames = 0;
  uint32_t declared = 0;
  while (at < b.size() && !isTrailingTag(b, at)) {
    const std::size_t length = mpegFrameLength(b, at);
    if (length == 0) {
      // A partial header at the very end is a frame cut short; anything else is the decoder's.
      if (b.size() - at < 4 && b[at] == 0xFF) break;
      return true;
    }
    if (frames == 0) declared = declaredFrames(b, at);
    if (at + length > b.size()) {
      problem = "MP3 is cut short: frame " + std::to_string(frames + 1) + " needs " + std::to_string(length) +
                " bytes, " + std::to_string(b.size() - at) + " are left";
      return false;
    }
    at += length;
    ++frames;
  }
  if (at < b.size() && !isTrailingTag(b, at)) {
    problem = "MP3 is cut short inside a frame header";
    return false;
  }
  // The Xing or Info frame itself carries no sound and is not in its count.
  if (declared != 0 && frames - 1 < declared) {
    problem =
        "MP3 is cut short: " + std::to_string(frames - 1) + " of its " + std::to_string(declared) + " frames are there";
    return false;
  }
  return true;
}

// The ID3v2 tag's whole length (header, body, footer), or 0 when there is none.
std::size_t id3v2Length(std::span<const uint8_t> b) {
  if (b.size() < 10 || !startsWith(b, 0, "ID3")) return 0;
  const std::size_t body = (std::size_t{b[6]} << 21) | (std::size_t{b[7]} << 14) | (std::size_t{b[8]} << 7) | b[9];
  const bool footer = (b[5] & 0x10) != 0;
  return 10 + body + (footer ? 10 : 0);
}

bool wavDataWhole(std::span<const uint8_t> b, std::string& problem) {
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const uint32_t size = littleEndian(b, at + 4);
    if (startsWith(b, at, "data")) {
      // Writers that stream leave the size open; the decoder reads what there is.
      if (size == 0 || size == 0xFFFFFFFFu || at + 8 + size <= b.size()) return true;
      problem = "WAV is cut short: its data claims " + std::to_string(size) + " bytes, " +
                std::to_string(b.size() - at - 8) + " are there";
      return false;
    }
    at += 8 + size + (size & 1u);
  }
  problem = "WAV is cut short: it has no sound data";
  return false;
}

}  // namespace

bool soundFramesWhole(std::span<const uint8_t> bytes, std::string& problem) {
  if (startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE")) return wavDataWhole(bytes, problem);
  const std::size_t tag = id3v2Length(bytes);
  if (tag > bytes.size()) {
    problem = "MP3 is cut short inside its ID3 tag";
    return false;
  }
  if (tag > 0 || mpegFrameLength(bytes, 0) != 0) return mp3FramesWhole(bytes, tag, problem);
  return true;
}

std::optional<std::string> readSoundFile(const std::string& path, std::string& problem) {
  std::string bytes;
  if (!readRegularFile(path, kMaxSoundFileBytes, bytes, problem)) return std::nullopt;
  if (!soundFramesWhole({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, problem)) return std::nullopt;
  return bytes;
}

}  // namespace engine
