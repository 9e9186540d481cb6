// PngChunks: a PNG's chunk structure checked without inflating a byte of it, so a file cut
// short or damaged in its critical chunks is refused when it is loaded, even where its
// pixels are decoded only once they are first drawn. What it cannot see without decoding
// (a damaged compressed stream behind a good checksum) is left to the decoder.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// True when the bytes after the signature are whole chunks up to IEND, IHDR first with
// values the decoder accepts, at least one IDAT, and every critical chunk's checksum right;
// ancillary chunks with a bad checksum are skipped, as the decoder skips them. False with
// `problem` otherwise.
bool pngChunksIntact(std::span<const uint8_t> bytes, std::string& problem);

}  // namespace engine
