#include "engine/render/ImageHeader.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

uint32_t bigEndian(std::span<const uint8_t> b, std::size_t at, std::size_t count) {
  uint32_t v = 0;
  for (std::size_t i = 0; i < count; ++i) v = (v << 8) | b[at + i];
  return v;
}

bool isPng(std::span<const uint8_t> b) {
  return b.size() >= kPngSignature.size() && std::equal(kPngSignature.begin(), kPngSignature.end(), b.begin());
}
bool isJpeg(std::span<const uint8_t> b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

// The first chunk of every PNG is IHDR: length 13, then width and height.
std::optional<ImageHeader> pngHeader(std::span<const uint8_t> b, std::string& problem) {
  static constexpr std::array<uint8_t, 8> kIhdr = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  if (b.size() < 24 || !std::equal(kIhdr.begin(), kIhdr.end(), b.begin() + 8)) {
    problem = "PNG header is missing or cut short";
    return std::nullopt;
  }
  return ImageHeader{.format = ImageFormat::Png, .width = bigEndian(b, 16, 4), .height = bigEndian(b, 20, 4)};
}

// Markers that stand alone, with no length after them.
bool standsAlone(uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// Start-of-frame markers SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC).
bool isFrame(uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments after SOI to the first frame header, as the decoder will.
std::optional<ImageHeader> jpegHeader(std::span<const uint8_t> b, std::string& problem) {
  std::size_t at = 2;
  while (at + 2 <= b.size()) {
    if (b[at] != 0xFF) break;
    const uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (standsAlone(marker)) {
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) {  // end of image or scan data before any frame
      problem = "JPEG has no frame header before its data";
      return std::nullopt;
    }
    if (at + 4 > b.size()) break;
    const std::size_t length = bigEndian(b, at + 2, 2);
    if (length < 2) break;
    if (isFrame(marker)) {
      if (length < 7 || at + 9 > b.size()) break;
      return ImageHeader{
          .format = ImageFormat::Jpeg, .width = bigEndian(b, at + 7, 2), .height = bigEndian(b, at + 5, 2)};
    }
    at += 2 + length;
  }
  problem = "JPEG header is malformed or cut short";
  return std::nullopt;
}

// Where the first scan's data begins, walking the segments as jpegHeader() does; 0 if none.
std::size_t firstScanData(std::span<const uint8_t> b) {
  std::size_t at = 2;
  while (at + 4 <= b.size() && b[at] == 0xFF) {
    const uint8_t marker = b[at + 1];
    if (marker == 0xFF || standsAlone(marker)) {
      at += marker == 0xFF ? 1 : 2;
      continue;
    }
    const std::size_t length = bigEndian(b, at + 2, 2);
    if (length < 2) return 0;
    if (marker == 0xDA) return at + 2 + length;
    at += 2 + length;
  }
  return 0;
}

}  // namespace

bool jpegEndsWhole(std::span<const uint8_t> bytes, std::string& problem) {
  // In scan data a 0xFF byte is always followed by 0x00 or a restart marker, and a thumbnail's
  // own end marker sits in a segment before the scan: the first FF D9 past the scan's start is
  // the image's end.
  static constexpr std::array<uint8_t, 2> kEnd = {0xFF, 0xD9};
  const std::size_t scan = firstScanData(bytes);
  if (scan != 0 && scan <= bytes.size() &&
      std::search(bytes.begin() + static_cast<std::ptrdiff_t>(scan), bytes.end(), kEnd.begin(), kEnd.end()) !=
          bytes.end()) {
    return true;
  }
  problem = "JPEG is cut short: its data has no end";
  return false;
}

std::optional<ImageHeader> readImageHeader(std::span<const uint8_t> bytes, std::string& problem) {
  if (isPng(bytes)) return pngHeader(bytes, problem);
  if (isJpeg(bytes)) return jpegHeader(bytes, problem);
  problem = "not a PNG or JPEG image";
  return std::nullopt;
}

bool imageSizeAllowed(const ImageHeader& header, std::string& problem) {
  const uint64_t pixels = uint64_t{header.width} * header.height;
  if (header.width == 0 || header.height == 0 || header.width > kMaxImageSide || header.height > kMaxImageSide ||
      pixels > kMaxImagePixels) {
    problem = "image claims " + std::to_string(header.width) + " x " + std::to_string(header.height) +
              " pixels; at most " + std::to_string(kMaxImageSide) + " a side and " + std::to_string(kMaxImagePixels) +
              " in all are loaded";
    return false;
  }
  return true;
}

}  // namespace engine
