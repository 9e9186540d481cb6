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

bool hasPixels(const Image& image) {
  return image.width > 0 && image.height > 0 &&
         image.rgba.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
}

}  // namespace

bool encodePng(const Image& image, std::string& bytes, std::string& error) {
  PngEncoding encoding;
  if (!encoding.start(image, error) || !encoding.encodeRows(image.height, error)) return false;
  bytes = encoding.takePng();
  return true;
}

PngEncoding::PngEncoding() = default;

PngEncoding::~PngEncoding() { stop(); }

void PngEncoding::stop() {
  if (stream_) deflateEnd(stream_.get());
  stream_.reset();
  image_ = nullptr;
  nextRow_ = 0;
}

bool PngEncoding::start(const Image& image, std::string& error) {
  stop();
  if (!hasPixels(image)) {
    error = "no pixels to save";
    return false;
  }
  stream_ = std::make_unique<z_stream>();
  if (deflateInit2(stream_.get(), kDeflateLevel, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) {
    stream_.reset();
    error = "cannot start the compressor";
    return false;
  }
  image_ = &image;
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
  filtered_.assign(rowBytes + 1, '\0');
  compressed_.resize(
      deflateBound(stream_.get(), static_cast<uLong>((rowBytes + 1) * static_cast<std::size_t>(image.height))));
  stream_->next_out = reinterpret_cast<Bytef*>(compressed_.data());
  stream_->avail_out = static_cast<uInt>(compressed_.size());
  return true;
}

bool PngEncoding::encodeRows(int rows, std::string& error) {
  if (!stream_) {
    error = "no picture is being encoded";
    return false;
  }
  const Image& image = *image_;
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
  auto* filtered = reinterpret_cast<uint8_t*>(filtered_.data());
  for (int done = 0; done < rows && nextRow_ < image.height; ++done, ++nextRow_) {
    const uint8_t* row = image.rgba.data() + rowBytes * static_cast<std::size_t>(nextRow_);
    paethFilter(row, nextRow_ > 0 ? row - rowBytes : nullptr, rowBytes, filtered);
    stream_->next_in = filtered;
    stream_->avail_in = static_cast<uInt>(filtered_.size());
    if (!pump(*stream_, compressed_, nextRow_ + 1 == image.height ? Z_FINISH : Z_NO_FLUSH)) {
      stop();
      error = "cannot compress the picture";
      return false;
    }
  }
  return true;
}

bool PngEncoding::finished() const { return stream_ && image_ && nextRow_ >= image_->height; }

std::string PngEncoding::takePng() {
  if (!finished()) return {};
  compressed_.resize(stream_->total_out);
  std::string header;
  putBigEndian(header, static_cast<uint32_t>(image_->width));
  putBigEndian(header, static_cast<uint32_t>(image_->height));
  header += std::string{8, 6, 0, 0, 0};  // 8 bits a channel, RGBA, deflate, adaptive filters, not interlaced
  static constexpr std::array<char, 8> kSignature = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
  std::string bytes(kSignature.begin(), kSignature.end());
  putChunk(bytes, "IHDR", header);
  putChunk(bytes, "IDAT", compressed_);
  putChunk(bytes, "IEND", {});
  stop();
  compressed_.clear();
  return bytes;
}

}  // namespace engine
