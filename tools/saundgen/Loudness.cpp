/*
 * Measures how loud a clip sounds and scales clips to a target loudness. integrated_lufs() runs
 * the samples through two filters in series, cuts the result into overlapping blocks and averages
 * their power twice, the second time with a gate derived from the first mean. level_to() uses that
 * meter in a loop: apply gain and a soft limiter, measure, correct the gain.
 */
#include "Loudness.hpp"

#include <algorithm>
#include <cmath>

namespace saund {

namespace {

constexpr double kPiD = 3.14159265358979323846;

// Transposed direct form II, with a0 already divided out. z1 and z2 carry history between samples,
// so each signal needs its own instance, fed in order.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;
  double run(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two K-weighting stages for `rate`: the head's high shelf (+4 dB
// above about 1.7 kHz) and the low cut at about 38 Hz.
void k_weighting(int rate, Biquad& shelf, Biquad& highpass) {
  // The analogue prototypes behind the standard's 48 kHz coefficients,
  // brought to `rate` through the bilinear transform.
  {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(kPiD * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    shelf = {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
             2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
  }
  {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(kPiD * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    // The numerator sums to zero (1 - 2 + 1), so a constant offset is removed entirely.
    highpass = {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
  }
}

double to_lufs(double meanSquare) { return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : -100.0; }

}  // namespace

double integrated_lufs(const std::vector<float>& samples, int rate) {
  if (samples.empty()) return -100.0;
  Biquad shelf{}, highpass{};
  k_weighting(rate, shelf, highpass);
  std::vector<double> weighted(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) weighted[i] = highpass.run(shelf.run(samples[i]));
  // Running sums give each block's mean square.
  std::vector<double> sum(weighted.size() + 1, 0.0);
  for (std::size_t i = 0; i < weighted.size(); ++i) sum[i + 1] = sum[i] + weighted[i] * weighted[i];
  // At 44100 Hz a block is 17640 samples and the step 4410. A shorter clip shrinks the block to
  // its own size, and the loop below then runs exactly once.
  const std::size_t block = std::min(weighted.size(), static_cast<std::size_t>(std::lround(0.4 * rate)));
  const std::size_t step = std::max<std::size_t>(1, block / 4);
  std::vector<double> blocks;
  for (std::size_t at = 0; at + block <= weighted.size(); at += step)
    blocks.push_back((sum[at + block] - sum[at]) / static_cast<double>(block));
  // Averages power, not decibels, over the blocks louder than the gate; 0 means none was.
  auto gated_mean = [&blocks](double gate) {
    double s = 0;
    int n = 0;
    for (double z : blocks)
      if (to_lufs(z) > gate) s += z, ++n;
    return n ? s / n : 0.0;
  };
  const double absolute = gated_mean(-70.0);
  if (absolute <= 0) return -100.0;
  return to_lufs(gated_mean(to_lufs(absolute) - 10.0));
}

double crest_factor(const std::vector<float>& samples) {
  double peak = 0, sum = 0;
  for (float x : samples) {
    peak = std::max(peak, static_cast<double>(std::fabs(x)));
    sum += static_cast<double>(x) * x;
  }
  const double rms = samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
  return rms > 0 ? peak / rms : 0.0;
}

void level_to(std::vector<float>& samples, double lufs, float ceiling_db, int rate) {
  const std::vector<float> original = samples;
  const double ceiling = std::pow(10.0, ceiling_db / 20.0), knee = ceiling * std::pow(10.0, -3.0 / 20.0);
  // Above the knee a peak bends smoothly (slope 1 at the knee) towards the ceiling.
  auto soft = [ceiling, knee](double x) {
    const double a = std::fabs(x);
    if (a <= knee) return x;
    const double bent = knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee));
    return x < 0 ? -bent : bent;
  };
  double gain = std::pow(10.0, (lufs - integrated_lufs(original, rate)) / 20.0);
  for (int pass = 0; pass < 6; ++pass) {
    // Each pass starts from the original, so bent samples are not bent again. With a -1 dB ceiling
    // the knee is 0.631, and a scaled peak of 1.0 comes out near 0.862.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(soft(original[i] * gain));
    const double off = lufs - integrated_lufs(samples, rate);
    if (std::fabs(off) < 0.05) break;
    // Limiting lowers loudness, so the first gain can fall short; the remaining error in dB is
    // folded into the next one.
    gain *= std::pow(10.0, off / 20.0);
  }
}

}  // namespace saund
