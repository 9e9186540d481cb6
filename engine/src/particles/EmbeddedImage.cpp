#include "engine/particles/EmbeddedImage.h"

#include <zlib.h>

#include <array>
#include <limits>

#include "backend/ImageCodec.h"

namespace engine {
namespace {

std::array<int8_t, 256> base64Table() {
  std::array<int8_t, 256> table{};
  table.fill(-1);
  const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
  return table;
}

bool isGzip(const std::vector<uint8_t>& b) { return b.size() >= 2 && b[0] == 0x1F && b[1] == 0x8B; }
bool isZlib(const std::vector<uint8_t>& b) {
  return b.size() >= 2 && (b[0] & 0x0F) == 8 && (b[0] >> 4) <= 7 && ((b[0] << 8) | b[1]) % 31 == 0;
}
bool isPng(const std::vector<uint8_t>& b) {
  static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  return b.size() >= 8 && std::equal(sig, sig + 8, b.begin());
}
bool isJpeg(const std::vector<uint8_t>& b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }
bool isTiff(const std::vector<uint8_t>& b) {
  return b.size() >= 4 && ((b[0] == 'I' && b[1] == 'I' && b[2] == 42 && b[3] == 0) ||
                           (b[0] == 'M' && b[1] == 'M' && b[2] == 0 && b[3] == 42));
}

uint32_t be32(const std::vector<uint8_t>& b, std::size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | uint32_t{b[at + 3]};
}

bool sideOk(uint64_t w, uint64_t h) {
  return w > 0 && h > 0 && w <= static_cast<uint64_t>(kMaxEmbeddedImageSide) &&
         h <= static_cast<uint64_t>(kMaxEmbeddedImageSide);
}

// The decoders allocate by what the header claims; a tiny file must not claim a huge image.
bool pngSizeOk(const std::vector<uint8_t>& b) { return b.size() >= 24 && sideOk(be32(b, 16), be32(b, 20)); }

bool jpegSizeOk(const std::vector<uint8_t>& b) {
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return false;
    const uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    const std::size_t length = (std::size_t{b[at + 2]} << 8) | b[at + 3];
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > b.size()) return false;
      const uint32_t h = (uint32_t{b[at + 5]} << 8) | b[at + 6];
      const uint32_t w = (uint32_t{b[at + 7]} << 8) | b[at + 8];
      return sideOk(w, h);
    }
    if (length < 2) return false;
    at += 2 + length;
  }
  return false;
}

}  // namespace

std::vector<uint8_t> decodeBase64(std::string_view text) {
  static const std::array<int8_t, 256> table = base64Table();
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3 + 3);
  uint32_t bits = 0;
  int count = 0;
  for (char ch : text) {
    if (ch == '=') break;
    const int8_t v = table[static_cast<unsigned char>(ch)];
    if (v < 0) continue;
    bits = (bits << 6) | static_cast<uint32_t>(v);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(static_cast<uint8_t>((bits >> count) & 0xFF));
    }
  }
  return out;
}

std::optional<std::vector<uint8_t>> inflateIfCompressed(const std::vector<uint8_t>& bytes, std::size_t limit) {
  if (!isGzip(bytes) && !isZlib(bytes)) return bytes;
  if (bytes.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
  z_stream zs{};
  if (inflateInit2(&zs, 15 + 32) != Z_OK) return std::nullopt;  // 15 + 32: gzip or zlib header
  zs.next_in = const_cast<Bytef*>(bytes.data());
  zs.avail_in = static_cast<uInt>(bytes.size());
  std::vector<uint8_t> out;
  std::array<uint8_t, 64 * 1024> chunk{};
  int status = Z_OK;
  while (status == Z_OK) {
    zs.next_out = chunk.data();
    zs.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&zs, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) break;
    const std::size_t produced = chunk.size() - zs.avail_out;
    if (out.size() + produced > limit) {
      status = Z_MEM_ERROR;
      break;
    }
    out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(produced));
    // No progress with input left means a stream that ends early.
    if (status == Z_OK && produced == 0 && zs.avail_in == 0) {
      status = Z_DATA_ERROR;
      break;
    }
  }
  inflateEnd(&zs);
  if (status != Z_STREAM_END) return std::nullopt;
  return out;
}

std::optional<Image> decodeEmbeddedImage(std::string_view base64, std::string& problem) {
  if (base64.size() > kMaxEmbeddedTextChars) {
    problem = "embedded texture is too large (" + std::to_string(base64.size()) + " characters)";
    return std::nullopt;
  }
  return decodeEmbeddedBytes(decodeBase64(base64), problem);
}

std::optional<Image> decodeEmbeddedBytes(const std::vector<uint8_t>& packed, std::string& problem) {
  if (packed.empty()) {
    problem = "embedded texture holds no data";
    return std::nullopt;
  }
  const auto bytes = inflateIfCompressed(packed, kMaxEmbeddedImageBytes);
  if (!bytes) {
    problem = "embedded texture is a broken or oversized compressed stream";
    return std::nullopt;
  }
  if (isTiff(*bytes)) return decodeTiff(*bytes, problem);
  if (isPng(*bytes) && pngSizeOk(*bytes)) return decodeImageBytes(*bytes, ImageFormat::Png, problem);
  if (isJpeg(*bytes) && jpegSizeOk(*bytes)) return decodeImageBytes(*bytes, ImageFormat::Jpeg, problem);
  problem = (isPng(*bytes) || isJpeg(*bytes)) ? "embedded texture has a bad or oversized header"
                                              : "embedded texture is not a TIFF, PNG or JPEG image";
  return std::nullopt;
}

}  // namespace engine
