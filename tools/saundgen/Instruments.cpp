/*
 * Synthesises notes, drums and noise effects by adding them into the caller's buffer, so calls can
 * be layered freely. Struck and plucked sounds are sums of decaying sines from add_partial; the
 * others hand add_fn a function of the time since onset. Sounds made of noise take exactly one
 * value from the caller's Rng to seed a private generator, so changing one sound's length does not
 * alter the noise of those after it.
 */
#include "Instruments.hpp"

#include <cmath>

namespace saund {

namespace {

// One exponentially decaying sine partial with a raised-cosine attack,
// computed by a rotating phasor (no per-sample sin/exp).
void add_partial(Buffer& b, float t0, float hz, float amp, float attack, float tau, float phase = 0.0f) {
  // Partials from 19845 Hz up are dropped, staying clear of the 22050 Hz limit above which they
  // would alias.
  if (hz >= 0.45f * kRate || amp == 0.0f) return;
  const long start = to_samples(t0);
  // Seven time constants bring the level to e^-7, about 0.0009 or -61 dB, where stopping is hard
  // to hear.
  const long n = to_samples(attack + tau * 7.0f);
  const long na = std::max(1L, static_cast<long>(to_samples(attack)));
  const double w = 2.0 * 3.141592653589793 * hz / kRate;
  const double r = std::exp(-1.0 / (static_cast<double>(tau) * kRate));
  const double cr = r * std::cos(w), sr = r * std::sin(w);
  double re = std::cos(static_cast<double>(phase)), im = std::sin(static_cast<double>(phase));
  const double cw = std::cos(w), sw = std::sin(w);
  for (long i = 0; i < n; ++i) {
    const long j = start + i;
    if (j >= static_cast<long>(b.size())) break;
    double e = 1.0;
    if (i < na) e = 0.5 - 0.5 * std::cos(3.141592653589793 * static_cast<double>(i) / static_cast<double>(na));
    // Samples before the buffer are skipped but the phasor still turns, so a note with a negative
    // start enters at the right phase and level.
    if (j >= 0) b[static_cast<std::size_t>(j)] += static_cast<float>(amp * e * im);
    // hold the level through the attack, decay afterwards
    const double nre = i < na ? re * cw - im * sw : re * cr - im * sr;
    const double nim = i < na ? re * sw + im * cw : re * sr + im * cr;
    re = nre;
    im = nim;
  }
}

}  // namespace

// The upper ratios are not whole multiples, which gives the metallic colour, and higher partials
// die sooner. At 2000 Hz the last would be 17860 Hz, so it is left out.
void add_bell(Buffer& b, float t0, float hz, float amp, float decay) {
  static constexpr float kRatio[] = {1.0f, 2.0f, 2.76f, 5.40f, 8.93f};
  static constexpr float kAmp[] = {1.0f, 0.22f, 0.32f, 0.12f, 0.05f};
  static constexpr float kTau[] = {1.0f, 0.55f, 0.4f, 0.18f, 0.08f};
  for (int i = 0; i < 5; ++i)
    if (hz * kRatio[i] < 16000.0f) add_partial(b, t0, hz * kRatio[i], amp * kAmp[i], 0.0015f, decay * kTau[i]);
}

void add_marimba(Buffer& b, float t0, float hz, float amp, float decay) {
  // Higher notes ring shorter, within limits: 300 Hz keeps decay as given, 150 Hz is held to 1.6
  // times and 1200 Hz to 0.35 times.
  const float tau = decay * std::clamp(300.0f / hz, 0.35f, 1.6f);
  add_partial(b, t0, hz, amp, 0.002f, tau);
  if (hz * 3.93f < 16000.0f) add_partial(b, t0, hz * 3.93f, 0.28f * amp, 0.001f, tau * 0.18f);
  if (hz * 9.2f < 16000.0f) add_partial(b, t0, hz * 9.2f, 0.07f * amp, 0.001f, tau * 0.05f);
}

void add_epiano(Buffer& b, float t0, float hz, float amp, float dur) {
  const float release = 0.12f;
  add_fn(b, t0, dur + release * 6.0f, [&](float t) {
    // Phase modulation depth falls from 1.55 towards 0.25, so the note starts bright and mellows.
    const float index = 1.3f * std::exp(-t / 0.22f) + 0.25f;
    const float tine = 0.3f * std::exp(-t / 0.012f);
    const float mod = std::sin(kTwoPi * hz * t) * index + std::sin(kTwoPi * hz * 14.0f * t) * tine;
    float e = env_ad(t, 0.004f, 1.1f);
    // The release multiplies the running envelope and equals 1 at dur, so the level does not jump
    // there.
    if (t > dur) e *= std::exp(-(t - dur) / release);
    return amp * e * std::sin(kTwoPi * hz * t + mod);
  });
}

void add_pluck(Buffer& b, float t0, float hz, float amp, float decay) {
  constexpr float kPos = 0.22f;  // pluck point along the string
  for (int n = 1; n <= 14; ++n) {
    const float fn = static_cast<float>(n);
    if (hz * fn > 9000.0f) break;
    // Harmonics with a node near the pluck point come out weak: for n = 9 the sine term is only
    // about -0.06.
    const float a = std::sin(fn * kPi * kPos) / std::pow(fn, 1.3f);
    add_partial(b, t0, hz * fn, amp * a, 0.002f, decay / (1.0f + 0.45f * fn));
  }
}

void add_bass(Buffer& b, float t0, float hz, float amp, float dur) {
  const float release = 0.06f;
  add_fn(b, t0, dur + release * 6.0f, [&](float t) {
    float e = env_ad(t, 0.006f, 0.7f);
    if (t > dur) e *= std::exp(-(t - dur) / release);
    const float p = kTwoPi * hz * t;
    // The extra brightness fades, so the second harmonic settles from 0.57 to 0.22 and the third
    // dies away.
    const float bright = 0.35f * std::exp(-t / 0.12f);
    return amp * e * (std::sin(p) + (0.22f + bright) * std::sin(2 * p) + 0.5f * bright * std::sin(3 * p));
  });
}

void add_kick(Buffer& b, float t0, float amp) {
  add_fn(b, t0, 0.65f, [&](float t) {
    // The phase must be the integral of the gliding frequency; the current frequency times t would
    // bend the pitch wrongly.
    const float f0 = 48.0f, f1 = 130.0f, k = 0.035f;
    // phase of a sine gliding from f1 down to f0
    const float ph = kTwoPi * (f0 * t + (f1 - f0) * k * (1.0f - std::exp(-t / k)));
    return amp * std::sin(ph) * env_ad(t, 0.002f, 0.09f);
  });
}

void add_clap(Buffer& b, Rng& rng, float t0, float amp) {
  Svf bp;
  bp.set(1400.0f, 0.9f);
  Rng local(rng.next());
  add_fn(b, t0, 0.45f, [&](float t) {
    float e = 0;
    // Three bursts start at 0, 9 and 18 ms, with a longer tail from 20 ms. env_ad returns 0 for
    // negative times, which keeps each silent until its turn.
    for (int i = 0; i < 3; ++i) e += env_ad(t - 0.009f * static_cast<float>(i), 0.0008f, 0.006f);
    e += 0.6f * env_ad(t - 0.02f, 0.002f, 0.055f);
    return amp * e * bp.band(local.bipolar());
  });
}

void add_shaker(Buffer& b, Rng& rng, float t0, float amp, float len) {
  Svf hp;
  hp.set(6500.0f, 0.7f);
  Rng local(rng.next());
  add_fn(b, t0, len * 2.0f, [&](float t) {
    // Rises over the first 30% of len, then decays. By the end of the 2 * len span it has passed
    // 6.8 time constants, about 0.001.
    const float e = smooth_step(t, 0.0f, len * 0.3f) * std::exp(-std::max(0.0f, t - len * 0.3f) / (len * 0.25f));
    return amp * e * hp.high(local.bipolar());
  });
}

void add_bubble(Buffer& b, float t0, float hz, float amp, float len, float rise) {
  float phase = 0;
  add_fn(b, t0, len, [&](float t) {
    const float x = t / len;
    const float f = hz * (1.0f + (rise - 1.0f) * x * x);
    // Phase is accumulated sample by sample, so the function must run once per sample in order.
    // With hz 620 and rise 1.9 the pitch climbs to 1178 Hz, mostly late because x is squared.
    phase += f / kRate;
    const float e = smooth_step(t, 0.0f, 0.003f) * std::exp(-x * 4.0f) * (1.0f - smooth_step(x, 0.8f, 1.0f));
    return amp * e * std::sin(kTwoPi * phase);
  });
}

void add_noise_sweep(Buffer& b, Rng& rng, float t0, float len, float c0, float c1, float q, float amp,
                     float peak_at) {
  Svf bp;
  Rng local(rng.next());
  // Interpolating logarithms makes the sweep even in pitch: 500 to 2600 Hz passes about 1140 at
  // the middle, not 1550. Both ends must be above zero.
  const float la = std::log(c0), lb = std::log(c1);
  add_fn(b, t0, len, [&](float t) {
    const float x = t / len;
    // Retuning each sample changes only the coefficients; the filter keeps its state, so the sweep
    // stays continuous.
    bp.set(std::exp(la + (lb - la) * x), q);
    const float e = x < peak_at ? smooth_step(x, 0.0f, peak_at) : 1.0f - smooth_step(x, peak_at, 1.0f);
    return amp * e * bp.band(local.bipolar());
  });
}

void add_snip(Buffer& b, Rng& rng, float t0, float amp, float pitch) {
  Svf hp;
  hp.set(3000.0f * pitch, 0.8f);
  Rng local(rng.next());
  add_fn(b, t0, 0.12f, [&](float t) {
    const float click = hp.high(local.bipolar()) * env_ad(t, 0.0004f, 0.004f);
    // pitch scales the ring and the noise filter together, and the higher ring tones fade first.
    const float ring = 0.5f * std::sin(kTwoPi * 3100.0f * pitch * t) * env_ad(t, 0.0006f, 0.018f) +
                       0.35f * std::sin(kTwoPi * 5230.0f * pitch * t) * env_ad(t, 0.0006f, 0.012f) +
                       0.2f * std::sin(kTwoPi * 7420.0f * pitch * t) * env_ad(t, 0.0005f, 0.007f);
    return amp * (0.8f * click + ring);
  });
}

}  // namespace saund
