// The uncompressed TIFF that particle editors embed: read here rather than by a general TIFF
// library so that every offset and count in a hostile file is checked against its bytes.
#include <algorithm>
#include <cstdint>

#include "engine/particles/EmbeddedImage.h"

namespace engine {
namespace {

// Reads integers in the file's own byte order, decided by the first byte: 'M' means big-endian,
// anything else little-endian. u16(), u32() and byte() index without a check, so has() must have
// covered the range first. It keeps a reference, so the vector must outlive it.
class TiffBytes {
 public:
  explicit TiffBytes(const std::vector<uint8_t>& b) : b_(b), big_(b.size() >= 2 && b[0] == 'M') {}
  // Subtracts instead of adding so that a huge offset cannot wrap round. With 10 bytes, has(8, 4)
  // fails because 4 > 10 - 8.
  bool has(uint64_t at, uint64_t n) const { return at <= b_.size() && n <= b_.size() - at; }
  uint32_t u16(uint64_t at) const {
    const auto i = static_cast<std::size_t>(at);
    return big_ ? (uint32_t{b_[i]} << 8) | b_[i + 1] : (uint32_t{b_[i + 1]} << 8) | b_[i];
  }
  uint32_t u32(uint64_t at) const { return big_ ? (u16(at) << 16) | u16(at + 2) : (u16(at + 2) << 16) | u16(at); }
  uint8_t byte(uint64_t at) const { return b_[static_cast<std::size_t>(at)]; }

 private:
  const std::vector<uint8_t>& b_;
  bool big_;
};

// One directory entry. A tag the file lacks keeps count 0, which makes valueOf() fail and the
// caller's default stand.
struct Field {
  uint32_t type = 0;
  uint32_t count = 0;
  uint64_t at = 0;  // where the values are (inline or at the offset)
};

constexpr uint32_t kShort = 3;
constexpr uint32_t kLong = 4;

// The i-th value of a SHORT or LONG field; false when it is missing or outside the file.
bool valueOf(const TiffBytes& t, const Field& f, uint32_t i, uint32_t& out) {
  if (i >= f.count) return false;
  const uint64_t size = f.type == kShort ? 2 : (f.type == kLong ? 4 : 0);
  if (size == 0 || !t.has(f.at + uint64_t{i} * size, size)) return false;
  out = size == 2 ? t.u16(f.at + uint64_t{i} * size) : t.u32(f.at + uint64_t{i} * size);
  return true;
}

std::optional<Image> fail(std::string& problem, const char* what) {
  problem = std::string("embedded TIFF: ") + what;
  return std::nullopt;
}

}  // namespace

std::optional<Image> decodeTiff(const std::vector<uint8_t>& bytes, std::string& problem) {
  const TiffBytes t(bytes);
  if (!t.has(0, 8)) return fail(problem, "truncated header");
  const uint32_t ifd = t.u32(4);
  if (!t.has(ifd, 2)) return fail(problem, "no image directory");
  const uint32_t entries = t.u16(ifd);
  // Covers the 12-byte entries all at once, so the loop below reads them without further checks.
  if (!t.has(uint64_t{ifd} + 2, uint64_t{entries} * 12)) return fail(problem, "truncated directory");

  Field width, height, bits, compression, photometric, offsets, samples, rowsPerStrip, planar, extra;
  for (uint32_t e = 0; e < entries; ++e) {
    const uint64_t at = uint64_t{ifd} + 2 + uint64_t{e} * 12;
    Field f;
    const uint32_t tag = t.u16(at);
    f.type = t.u16(at + 2);
    f.count = t.u32(at + 4);
    // Widened to 64 bits so that a large count cannot wrap into a small size. Other types count
    // one byte a value here; valueOf() refuses them later.
    const uint64_t size = (f.type == kShort ? 2u : (f.type == kLong ? 4u : 1u)) * uint64_t{f.count};
    // Up to 4 bytes of values sit in the entry itself: two SHORTs are inline, three (6 bytes) are
    // at an offset.
    f.at = size <= 4 ? at + 8 : t.u32(at + 8);
    switch (tag) {
      case 256: width = f; break;
      case 257: height = f; break;
      case 258: bits = f; break;
      case 259: compression = f; break;
      case 262: photometric = f; break;
      case 273: offsets = f; break;
      case 277: samples = f; break;
      case 278: rowsPerStrip = f; break;
      case 284: planar = f; break;
      case 338: extra = f; break;
      default: break;
    }
  }

  // Values for absent tags, since valueOf() leaves its output alone when it fails. A file with
  // neither samples nor photometric gets 1 and 2, which matches no accepted layout and is refused.
  uint32_t w = 0, h = 0, spp = 1, bps = 8, comp = 1, photo = 2, rps = 0, plan = 1, extraKind = 0;
  if (!valueOf(t, width, 0, w) || !valueOf(t, height, 0, h)) return fail(problem, "no size");
  if (w == 0 || h == 0 || w > static_cast<uint32_t>(kMaxEmbeddedImageSide) ||
      h > static_cast<uint32_t>(kMaxEmbeddedImageSide)) {
    return fail(problem, "size out of range");
  }
  valueOf(t, samples, 0, spp);
  valueOf(t, bits, 0, bps);
  valueOf(t, compression, 0, comp);
  valueOf(t, photometric, 0, photo);
  valueOf(t, planar, 0, plan);
  valueOf(t, extra, 0, extraKind);
  // A missing, zero or oversized strip height means one strip for the whole image, and keeps the
  // division below from meeting zero.
  if (!valueOf(t, rowsPerStrip, 0, rps) || rps == 0 || rps > h) rps = h;
  if (comp != 1) return fail(problem, "only uncompressed images are read");
  if (bps != 8 || plan != 1) return fail(problem, "only 8-bit chunky samples are read");
  const bool rgb = photo == 2 && (spp == 3 || spp == 4);
  const bool grey = (photo == 0 || photo == 1) && (spp == 1 || spp == 2);
  if (!rgb && !grey) return fail(problem, "only RGB, RGBA and grey images are read");
  const bool hasAlpha = spp == 4 || spp == 2;
  const bool premultiplied = hasAlpha && extraKind == 1;  // "associated" alpha

  // Rounds up: 10 rows in strips of 4 give 13 / 4 = 3 strips, of 4, 4 and 2 rows.
  const uint32_t strips = (h + rps - 1) / rps;
  if (offsets.count < strips) return fail(problem, "missing strip offsets");

  Image image;
  image.width = static_cast<int>(w);
  image.height = static_cast<int>(h);
  // Filled with 255 so that images without an alpha channel come out opaque; the loops set only
  // colour for those.
  image.rgba.assign(std::size_t{w} * h * 4, 255);
  const uint64_t rowBytes = uint64_t{w} * spp;
  for (uint32_t s = 0; s < strips; ++s) {
    uint32_t start = 0;
    if (!valueOf(t, offsets, s, start)) return fail(problem, "bad strip offset");
    const uint32_t firstRow = s * rps;
    const uint32_t rows = std::min(rps, h - firstRow);
    // Checks the whole strip once, which lets the pixel loops call byte() unchecked.
    if (!t.has(start, rowBytes * rows)) return fail(problem, "strip outside the file");
    for (uint32_t r = 0; r < rows; ++r) {
      for (uint32_t x = 0; x < w; ++x) {
        const uint64_t src = start + uint64_t{r} * rowBytes + uint64_t{x} * spp;
        uint8_t* dst = &image.rgba[(std::size_t{firstRow + r} * w + x) * 4];
        if (rgb) {
          dst[0] = t.byte(src);
          dst[1] = t.byte(src + 1);
          dst[2] = t.byte(src + 2);
          if (hasAlpha) dst[3] = t.byte(src + 3);
        } else {
          uint8_t v = t.byte(src);
          // Photometric 0 stores white as 0, so grey is inverted.
          if (photo == 0) v = static_cast<uint8_t>(255 - v);
          dst[0] = dst[1] = dst[2] = v;
          if (hasAlpha) dst[3] = t.byte(src + 1);
        }
        // Our textures are straight alpha; undo associated alpha so edges do not darken.
        if (premultiplied && dst[3] != 0 && dst[3] != 255) {
          // Colour 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap handles colour above its
          // alpha: 200 at 100 would give 510.
          for (int c = 0; c < 3; ++c) dst[c] = static_cast<uint8_t>(std::min(255, dst[c] * 255 / dst[3]));
        }
      }
    }
  }
  return image;
}

}  // namespace engine
