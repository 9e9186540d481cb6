/*
 * Turns the base64 text of an embedded texture into an image. The text is decoded to bytes,
 * unpacked if they start like gzip or zlib data, and handed to the TIFF reader or, after a header
 * check, to the general image decoder. Limits apply to the text length, the unpacked size and the
 * dimensions that the header claims. The two decodeEmbedded functions report failure as an empty
 * optional, with the reason in `problem`.
 */
#include "engine/particles/EmbeddedImage.h"

#include <zlib.h>

#include <array>
#include <limits>

#include "backend/ImageCodec.h"
#include "engine/render/ImageHeader.h"

namespace engine {
namespace {

std::array<int8_t, 256> base64Table() {
  std::array<int8_t, 256> table{};
  // -1 marks characters outside the alphabet, which decodeBase64 skips.
  table.fill(-1);
  const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
  return table;
}

bool isGzip(const std::vector<uint8_t>& b) { return b.size() >= 2 && b[0] == 0x1F && b[1] == 0x8B; }
bool isZlib(const std::vector<uint8_t>& b) {
  // The two header bytes, read as one big-endian number, must divide by 31: 0x78 0x9C is 30876 =
  // 31 * 996. TIFF, PNG and JPEG signatures fail the low-nibble test, so plain images are not
  // mistaken for zlib.
  return b.size() >= 2 && (b[0] & 0x0F) == 8 && (b[0] >> 4) <= 7 && ((b[0] << 8) | b[1]) % 31 == 0;
}
bool isTiff(const std::vector<uint8_t>& b) {
  return b.size() >= 4 && ((b[0] == 'I' && b[1] == 'I' && b[2] == 42 && b[3] == 0) ||
                           (b[0] == 'M' && b[1] == 'M' && b[2] == 0 && b[3] == 42));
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
    // Six bits enter per character and a byte leaves once eight are waiting. For "TWFu", T=19 and
    // W=22 give 1238 with 12 bits; shifting right by 4 yields 77, 'M'. Old bits simply shift out
    // of the top.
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
  // zlib's input counter can be narrower than size_t, so the cast below would cut a larger buffer
  // short.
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
    // Testing before the insert keeps `out` within the limit, however far a small stream expands.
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
  // The decoders allocate by what the header claims; a tiny file must not claim a huge image.
  std::string why;
  const auto header = readImageHeader(*bytes, why);
  if (!header) {
    problem = "embedded texture is not a TIFF, PNG or JPEG image (" + why + ")";
    return std::nullopt;
  }
  if (!imageSizeAllowed(*header, why)) {
    problem = "embedded texture has an oversized header: " + why;
    return std::nullopt;
  }
  return decodeImageBytes(*bytes, header->format, problem);
}

}  // namespace engine
