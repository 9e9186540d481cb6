// Small sound files written at test time, so a test's sounds are readable in the test itself.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace testing_support {

namespace wav_detail {
inline void put16(std::ofstream& out, uint32_t v) {
  out.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8));
}
inline void put32(std::ofstream& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}
}  // namespace wav_detail

// A mono 16-bit 440 Hz tone at 22050 Hz: long enough to be still sounding while a test looks,
// and at the mixer's own rate its decoded bytes follow its seconds.
inline void writeWav(const std::filesystem::path& file, double seconds) {
  using wav_detail::put16;
  using wav_detail::put32;
  const uint32_t rate = 22050;
  const auto samples = static_cast<uint32_t>(seconds * rate);
  std::ofstream out(file, std::ios::binary);
  out << "RIFF";
  put32(out, 36 + samples * 2);
  out << "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);
  put16(out, 1);
  put32(out, rate);
  put32(out, rate * 2);
  put16(out, 2);
  put16(out, 16);
  out << "data";
  put32(out, samples * 2);
  for (uint32_t i = 0; i < samples; ++i) {
    const double v = std::sin(2 * std::numbers::pi * 440.0 * i / rate) * 8000;
    put16(out, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xFFFF);
  }
}

}  // namespace testing_support
