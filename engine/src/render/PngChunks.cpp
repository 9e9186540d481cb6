#include "engine/render/PngChunks.h"

#include <zlib.h>

#include <cstring>

namespace engine {
namespace {

constexpr std::size_t kSignatureBytes = 8;
constexpr std::size_t kChunkFrameBytes = 12;  // length, type, checksum
constexpr uint32_t kMaxChunkLength = 0x7FFFFFFFu;

uint32_t bigEndian32(const uint8_t* b) {
  return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | uint32_t{b[3]};
}

bool isType(const uint8_t* type, const char* name) { return std::memcmp(type, name, 4) == 0; }
// A chunk type's first letter is upper case when the picture cannot be decoded without it.
bool isCritical(const uint8_t* type) { return (type[0] & 0x20) == 0; }

bool checksumMatches(const uint8_t* type, uint32_t length) {
  // The checksum covers the type and the data; the data may be longer than uInt holds at once.
  uLong crc = crc32_z(0L, type, 4 + static_cast<z_size_t>(length));
  return static_cast<uint32_t>(crc) == bigEndian32(type + 4 + length);
}

// Bit depths allowed for each colour type, as the decoder checks them.
bool ihdrValid(const uint8_t* data) {
  if (bigEndian32(data) == 0 || bigEndian32(data + 4) == 0) return false;
  const uint8_t depth = data[8], colour = data[9];
  const bool depthOk = [&] {
    switch (colour) {
      case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
      case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
      case 2:
      case 4:
      case 6: return depth == 8 || depth == 16;
      default: return false;
    }
  }();
  return depthOk && data[10] == 0 && data[11] == 0 && data[12] <= 1;
}

}  // namespace

bool pngChunksIntact(std::span<const uint8_t> bytes, std::string& problem) {
  std::size_t at = kSignatureBytes;
  bool first = true, sawData = false;
  while (bytes.size() >= at + kChunkFrameBytes) {
    const uint32_t length = bigEndian32(bytes.data() + at);
    const uint8_t* type = bytes.data() + at + 4;
    if (length > kMaxChunkLength || bytes.size() - at - kChunkFrameBytes < length) break;
    if (first != isType(type, "IHDR") || (first && (length != 13 || !ihdrValid(type + 4)))) {
      problem = "PNG header chunk is missing or invalid";
      return false;
    }
    if (isCritical(type) && !checksumMatches(type, length)) {
      problem = "PNG chunk " + std::string(reinterpret_cast<const char*>(type), 4) + " is damaged (bad checksum)";
      return false;
    }
    if (isType(type, "IEND")) {
      if (sawData) return true;
      problem = "PNG has no image data";
      return false;
    }
    sawData = sawData || isType(type, "IDAT");
    first = false;
    at += kChunkFrameBytes + length;
  }
  problem = "PNG is cut short before its end chunk";
  return false;
}

}  // namespace engine
