// ImageHeader: what a PNG or JPEG file says about itself, read from its first bytes, so an
// image can be refused before a decoder allocates what its header claims (a 69-byte file can
// claim 60000 x 60000 pixels). Needs nothing but the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// The game draws nothing larger than a 640 x 1136 window at twice its density (1280 x 2272,
// 2.9 M pixels); these bounds leave room for that and keep one image to 12 MB of pixels.
inline constexpr uint32_t kMaxImageSide = 2048;
inline constexpr uint64_t kMaxImagePixels = 3u * 1024u * 1024u;
inline constexpr std::size_t kMaxImageFileBytes = 32u * 1024u * 1024u;

enum class ImageFormat { Png, Jpeg };

struct ImageHeader {
  ImageFormat format = ImageFormat::Png;
  uint32_t width = 0;
  uint32_t height = 0;
};

// The format by its signature and the size of the first frame. Nothing (with `problem`) for
// bytes that are neither, or whose header is cut short or malformed.
std::optional<ImageHeader> readImageHeader(std::span<const uint8_t> bytes, std::string& problem);

// True when a JPEG's scan data is followed by its end-of-image marker. A JPEG cut short still
// decodes, without a word, its missing part flat grey; so a file cut anywhere after its header
// is refused here (with `problem`), as a PNG cut short is by its chunks.
bool jpegEndsWhole(std::span<const uint8_t> bytes, std::string& problem);

// False (with `problem`) when a side is zero or over kMaxImageSide, or the pixels over
// kMaxImagePixels.
bool imageSizeAllowed(const ImageHeader& header, std::string& problem);

}  // namespace engine
