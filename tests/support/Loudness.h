// K-weighted loudness of decoded audio, in LUFS: how loud people hear a sound, so a voice can
// be compared with the music it plays over (a plain RMS undercounts a bright voice against
// bass-heavy music).
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace testing_support {

// One second-order filter section, direct form I.
class Biquad {
 public:
  Biquad(double b0, double b1, double b2, double a1, double a2) : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}
  double operator()(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The two K-weighting stages (a high-frequency shelf, then a low cut) at any sample rate.
inline std::vector<Biquad> kWeighting(double rate) {
  const double pi = std::numbers::pi;
  const double shelfK = std::tan(pi * 1681.974450955533 / rate);
  const double gain = std::pow(10.0, 3.999843853973347 / 20.0);
  const double vb = std::pow(gain, 0.4996667741545416);
  const double shelfQ = 0.7071752369554196;
  const double a0 = 1.0 + shelfK / shelfQ + shelfK * shelfK;
  Biquad shelf((gain + vb * shelfK / shelfQ + shelfK * shelfK) / a0, 2.0 * (shelfK * shelfK - gain) / a0,
               (gain - vb * shelfK / shelfQ + shelfK * shelfK) / a0, 2.0 * (shelfK * shelfK - 1.0) / a0,
               (1.0 - shelfK / shelfQ + shelfK * shelfK) / a0);
  const double cutK = std::tan(pi * 38.13547087602444 / rate);
  const double cutQ = 0.5003270373238773;
  const double c0 = 1.0 + cutK / cutQ + cutK * cutK;
  Biquad lowCut(1.0, -2.0, 1.0, 2.0 * (cutK * cutK - 1.0) / c0, (1.0 - cutK / cutQ + cutK * cutK) / c0);
  return {shelf, lowCut};
}

// Loudness of every 400 ms block, 100 ms apart, of interleaved samples; a sound shorter than
// one block counts as padded with silence. Mono counts as played on both speakers.
inline std::vector<double> blockLoudness(const std::vector<float>& samples, int rate, int channels) {
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  std::vector<double> energy(frames, 0.0);
  for (int c = 0; c < channels; ++c) {
    std::vector<Biquad> filters = kWeighting(rate);
    for (size_t i = 0; i < frames; ++i) {
      double v = samples[i * static_cast<size_t>(channels) + static_cast<size_t>(c)];
      for (Biquad& f : filters) v = f(v);
      energy[i] += v * v * (channels == 1 ? 2.0 : 1.0);
    }
  }
  const size_t block = static_cast<size_t>(rate) * 4 / 10;
  const size_t hop = static_cast<size_t>(rate) / 10;
  std::vector<double> prefix(frames + 1, 0.0);
  for (size_t i = 0; i < frames; ++i) prefix[i + 1] = prefix[i] + energy[i];
  std::vector<double> out;
  for (size_t start = 0; start == 0 || start + block <= frames; start += hop) {
    const size_t end = std::min(frames, start + block);
    out.push_back(-0.691 +
                  10.0 * std::log10(std::max((prefix[end] - prefix[start]) / static_cast<double>(block), 1e-20)));
  }
  return out;
}

inline double momentaryMaxLufs(const std::vector<float>& samples, int rate, int channels) {
  const std::vector<double> blocks = blockLoudness(samples, rate, channels);
  return *std::max_element(blocks.begin(), blocks.end());
}

// Gated programme loudness: blocks under -70 LUFS, then those 10 LU under the mean, are left out.
inline double integratedLufs(const std::vector<float>& samples, int rate, int channels) {
  auto gatedMean = [](const std::vector<double>& blocks, double gate) {
    double sum = 0.0;
    int count = 0;
    for (double b : blocks) {
      if (b > gate) {
        sum += std::pow(10.0, b / 10.0);
        ++count;
      }
    }
    return count == 0 ? -200.0 : 10.0 * std::log10(sum / count);
  };
  const std::vector<double> blocks = blockLoudness(samples, rate, channels);
  return gatedMean(blocks, gatedMean(blocks, -70.0) - 10.0);
}

}  // namespace testing_support
