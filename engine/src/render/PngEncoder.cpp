#include "render/PngEncoder.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

// Every row is Paeth-filtered and the whole deflated as runs (Z_RLE): on painted pictures
// that is as small as the encoder's default (adaptive filters, full matching) within a few
// per cent, in a third of the time.
constexpr uint8_t kPaeth = 4;
constexpr int kDeflateLevel = Z_BEST_SPEED;

void putBigEndian(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// Appends one chunk: length, type, data, checksum over type and data.
void putChunk(std::string& out, const char* type, const std::string& data) {
  putBigEndian(out, static_cast<uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  out.append(type, 4);
  out += data;
  const auto* covered = reinterpret_cast<const Bytef*>(out.data() + typeAt);
  putBigEndian(out, static_cast<uint32_t>(crc32_z(0L, covered, 4 + data.size())));
}

uint8_t paethPredictor(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  return static_cast<uint8_t>(pb <= pc ? b : c);
}

// `row` (and the row above it, or nothing for the first) into `out`: the filter byte, then
// each byte less its prediction from left, up and up-left neighbours 4 bytes (a pixel) apart.
void paethFilter(const uint8_t* row, const uint8_t* above, std::size_t bytes, uint8_t* out) {
  out[0] = kPaeth;
  for (std::size_t i = 0; i < bytes; ++i) {
    const int a = i >= 4 ? row[i - 4] : 0;
    const int b = above ? above[i] : 0;
    const int c = (above && i >= 4) ? above[i - 4] : 0;
    out[1 + i] = static_cast<uint8_t>(row[i] - paethPredictor(a, b, c));
  }
}

// Feeds what is in `z` to the compressor, growing `out` when it fills. With Z_FINISH, true
// only once the stream is complete.
bool pump(z_stream& z, std::string& out, int flush) {
  for (;;) {
    if (z.avail_out == 0) {
      out.resize(out.size() * 2);
      z.next_out = reinterpret_cast<Bytef*>(out.data()) + z.total_out;
      z.avail_out = static_cast<uInt>(out.size() - z.total_out);
    }
    const int status = deflate(&z, flush);
    if (status == Z_STREAM_END) return true;
    if (status != Z_OK && status != Z_BUF_ERROR) return false;
    if (flush != Z_FINISH && z.avail_in == 0 && z.avail_out > 0) return true;
  }
}

bool deflateRows(const Image& image, std::string& compressed, std::string& error) {
  z_stream z{};
  if (deflateInit2(&z, kDeflateLevel, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) {
    error = "cannot start the compressor";
    return false;
  }
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
  std::vector<uint8_t> filtered(rowBytes + 1);
  compressed.resize(deflateBound(&z, static_cast<uLong>((rowBytes + 1) * static_cast<std::size_t>(image.height))));
  z.next_out = reinterpret_cast<Bytef*>(compressed.data());
  z.avail_out = static_cast<uInt>(compressed.size());
  bool ok = true;
  for (int y = 0; y < image.height && ok; ++y) {
    const uint8_t* row = image.rgba.data() + rowBytes * static_cast<std::size_t>(y);
    paethFilter(row, y > 0 ? row - rowBytes : nullptr, rowBytes, filtered.data());
    z.next_in = filtered.data();
    z.avail_in = static_cast<uInt>(filtered.size());
    ok = pump(z, compressed, y + 1 == image.height ? Z_FINISH : Z_NO_FLUSH);
  }
  compressed.resize(z.total_out);
  deflateEnd(&z);
  if (!ok) error = "cannot compress the picture";
  return ok;
}

}  // namespace

bool encodePng(const Image& image, std::string& bytes, std::string& error) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
    error = "no pixels to save";
    return false;
  }
  std::string compressed;
  if (!deflateRows(image, compressed, error)) return false;
  std::string header;
  putBigEndian(header, static_cast<uint32_t>(image.width));
  putBigEndian(header, static_cast<uint32_t>(image.height));
  header += std::string{8, 6, 0, 0, 0};  // 8 bits a channel, RGBA, deflate, adaptive filters, not interlaced
  static constexpr std::array<char, 8> kSignature = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
  bytes.assign(kSignature.begin(), kSignature.end());
  putChunk(bytes, "IHDR", header);
  putChunk(bytes, "IDAT", compressed);
  putChunk(bytes, "IEND", {});
  return true;
}

}  // namespace engine
