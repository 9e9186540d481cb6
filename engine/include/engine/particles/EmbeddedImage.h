// EmbeddedImage: the texture a ".plist" carries inside itself: base64 text of a gzip, zlib or
// raw image file (TIFF, PNG or JPEG). Every step is bounded, so a hostile file costs at most a
// few megabytes and never reads past its own bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ImageHeader.h"
#include "engine/render/RenderDevice.h"

namespace engine {

inline constexpr std::size_t kMaxEmbeddedTextChars = 8u * 1024u * 1024u;
inline constexpr std::size_t kMaxEmbeddedImageBytes = 16u * 1024u * 1024u;
inline constexpr int kMaxEmbeddedImageSide = static_cast<int>(kMaxImageSide);

// Characters outside the base64 alphabet are skipped; decoding stops at the first '='.
std::vector<uint8_t> decodeBase64(std::string_view text);
// gzip or zlib streams are inflated (up to `limit` bytes); other bytes are returned as they are.
// Nothing when a compressed stream is broken, truncated or too large.
std::optional<std::vector<uint8_t>> inflateIfCompressed(const std::vector<uint8_t>& bytes, std::size_t limit);
// An uncompressed TIFF (8-bit RGB or RGBA, or grey, chunky, any strips, either byte order).
std::optional<Image> decodeTiff(const std::vector<uint8_t>& bytes, std::string& problem);

// After base64: inflate if compressed, then decode by the magic bytes.
std::optional<Image> decodeEmbeddedBytes(const std::vector<uint8_t>& packed, std::string& problem);
// The whole chain. Nothing (and `problem` filled) when any step fails.
std::optional<Image> decodeEmbeddedImage(std::string_view base64, std::string& problem);

}  // namespace engine
