// Small DSP kit for the sound generator: deterministic random numbers,
// filters, envelopes, a room reverb, loop folding, levels and WAV output.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace saund {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265358979323846f;
constexpr float kTwoPi = 2.0f * kPi;

using Buffer = std::vector<float>;

inline int to_samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
inline float db_to_gain(float db) { return std::pow(10.0f, db / 20.0f); }
inline float semis(float s) { return std::pow(2.0f, s / 12.0f); }
// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
inline float midi_hz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// SplitMix64: tiny, fast and identical on every platform; every clip seeds
// its own generator so clips never depend on each other.
class Rng {
public:
  explicit Rng(std::uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
  std::uint64_t next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  float uniform() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }
  float range(float a, float b) { return a + (b - a) * uniform(); }
  float bipolar() { return 2.0f * uniform() - 1.0f; }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
  std::uint64_t m_state;
};

// Topology-preserving state-variable filter; safe to sweep every sample.
class Svf {
public:
  struct Out {
    float low, band, high;
  };
  void set(float hz, float q) {
    hz = std::clamp(hz, 10.0f, 0.45f * kRate);
    m_g = std::tan(kPi * hz / kRate);
    m_k = 1.0f / std::max(q, 0.05f);
    m_a1 = 1.0f / (1.0f + m_g * (m_g + m_k));
    m_a2 = m_g * m_a1;
    m_a3 = m_g * m_a2;
  }
  Out process(float x) {
    const float v3 = x - m_ic2;
    const float v1 = m_a1 * m_ic1 + m_a2 * v3;
    const float v2 = m_ic2 + m_a2 * m_ic1 + m_a3 * v3;
    m_ic1 = 2.0f * v1 - m_ic1;
    m_ic2 = 2.0f * v2 - m_ic2;
    return {v2, v1, x - m_k * v1 - v2};
  }
  float low(float x) { return process(x).low; }
  float high(float x) { return process(x).high; }
  // Band-pass with unity gain at the centre frequency.
  float band(float x) { return m_k * process(x).band; }

private:
  float m_g = 0, m_k = 1, m_a1 = 0, m_a2 = 0, m_a3 = 0;
  float m_ic1 = 0, m_ic2 = 0;
};

// Two-pole resonator with unity gain at DC (cascade formant filter).
class Resonator {
public:
  void set(float hz, float bandwidth) {
    const float r = std::exp(-kPi * bandwidth / kRate);
    m_c = -r * r;
    m_b = 2.0f * r * std::cos(kTwoPi * hz / kRate);
    m_a = 1.0f - m_b - m_c;
  }
  float process(float x) {
    const float y = m_a * x + m_b * m_y1 + m_c * m_y2;
    m_y2 = m_y1;
    m_y1 = y;
    return y;
  }

private:
  float m_a = 1, m_b = 0, m_c = 0, m_y1 = 0, m_y2 = 0;
};

class OnePole {
public:
  void set(float hz) { m_a = 1.0f - std::exp(-kTwoPi * hz / kRate); }
  float low(float x) { return m_y += m_a * (x - m_y); }
  float high(float x) { return x - low(x); }

private:
  float m_a = 1, m_y = 0;
};

// Smooth random wobble: noise through a very low one-pole, for drift and jitter.
class Drift {
public:
  Drift(std::uint64_t seed, float hz) : m_rng(seed) { m_lp.set(hz); }
  float next() { return m_lp.low(m_rng.bipolar()) * 4.0f; }

private:
  Rng m_rng;
  OnePole m_lp;
};

// Attack / exponential-decay envelope at time t (seconds) after onset.
inline float env_ad(float t, float attack, float decay) {
  if (t < 0) return 0;
  if (t < attack) return 0.5f - 0.5f * std::cos(kPi * t / attack);
  return std::exp(-(t - attack) / decay);
}

// Raised-cosine window of length len starting at 0: 0 -> 1 -> 0.
inline float env_hann(float t, float len) {
  if (t <= 0 || t >= len) return 0;
  return 0.5f - 0.5f * std::cos(kTwoPi * t / len);
}

// Smooth 0 -> 1 over [a, b].
inline float smooth_step(float t, float a, float b) {
  if (t <= a) return 0;
  if (t >= b) return 1;
  const float x = (t - a) / (b - a);
  return x * x * (3 - 2 * x);
}

// Adds src into dst at sample offset (clipped to dst's size).
inline void mix_into(Buffer& dst, const Buffer& src, int offset, float gain = 1.0f) {
  for (std::size_t i = 0; i < src.size(); ++i) {
    const long j = static_cast<long>(i) + offset;
    if (j >= 0 && j < static_cast<long>(dst.size())) dst[static_cast<std::size_t>(j)] += gain * src[i];
  }
}

// Feedback-delay room reverb (parallel damped combs into series all-passes).
// Linear and time-invariant, so loop folding stays exact through it.
class Reverb {
public:
  explicit Reverb(float room = 0.8f, float damp = 0.35f) {
    static constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491};
    static constexpr int kPasses[] = {556, 441, 341};
    for (int len : kCombs) m_combs.push_back({Buffer(static_cast<std::size_t>(len), 0.0f), 0, 0.0f});
    for (int len : kPasses) m_passes.push_back({Buffer(static_cast<std::size_t>(len), 0.0f), 0, 0.0f});
    m_feedback = room;
    m_damp = damp;
  }
  float process(float x) {
    float out = 0;
    for (auto& c : m_combs) {
      float& slot = c.line[c.pos];
      const float y = slot;
      c.state = y * (1 - m_damp) + c.state * m_damp;
      slot = x + c.state * m_feedback;
      c.pos = (c.pos + 1) % c.line.size();
      out += y;
    }
    out *= 1.0f / static_cast<float>(m_combs.size());
    for (auto& p : m_passes) {
      float& slot = p.line[p.pos];
      const float buffered = slot;
      slot = out + buffered * 0.5f;
      out = buffered - out * 0.5f;
      p.pos = (p.pos + 1) % p.line.size();
    }
    return out;
  }
  // Whole-buffer wet signal.
  Buffer run(const Buffer& in) {
    Buffer out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = process(in[i]);
    return out;
  }

private:
  struct Line {
    Buffer line;
    std::size_t pos;
    float state;
  };
  std::vector<Line> m_combs, m_passes;
  float m_feedback, m_damp;
};

// A loop rendered longer than its period: everything past `period` is the
// tail of sounds that started inside the loop; it is added back onto the
// start, so the last sample flows into the first as when the clip repeats.
inline void fold_tail(Buffer& b, int period) {
  for (std::size_t i = static_cast<std::size_t>(period); i < b.size(); ++i)
    b[i % static_cast<std::size_t>(period)] += b[i];
  b.resize(static_cast<std::size_t>(period));
}

// For continuous textures (filtered noise, motors): the first `overlap`
// samples are cross-faded (equal power) with what followed the period, so
// the loop point is continuous in level and waveform.
inline void crossfade_loop(Buffer& b, int period, int overlap) {
  for (int i = 0; i < overlap && period + i < static_cast<int>(b.size()); ++i) {
    const float x = static_cast<float>(i) / static_cast<float>(overlap);
    const float in = std::sin(0.5f * kPi * x), out = std::cos(0.5f * kPi * x);
    b[static_cast<std::size_t>(i)] = b[static_cast<std::size_t>(i)] * in + b[static_cast<std::size_t>(period + i)] * out;
  }
  b.resize(static_cast<std::size_t>(period));
}

// Short raised-cosine fades at both ends of a one-shot.
inline void fade_edges(Buffer& b, float in_s = 0.004f, float out_s = 0.03f) {
  const int n = static_cast<int>(b.size());
  const int fi = std::min(n / 2, to_samples(in_s)), fo = std::min(n / 2, to_samples(out_s));
  for (int i = 0; i < fi; ++i) b[static_cast<std::size_t>(i)] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(fi));
  for (int i = 0; i < fo; ++i)
    b[static_cast<std::size_t>(n - 1 - i)] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(fo));
}

inline void remove_dc(Buffer& b) {
  OnePole hp;
  hp.set(20.0f);
  for (float& x : b) x = hp.high(x);
}

inline float peak_of(const Buffer& b) {
  float p = 0;
  for (float x : b) p = std::max(p, std::fabs(x));
  return p;
}

inline float rms_of(const Buffer& b) {
  double s = 0;
  for (float x : b) s += static_cast<double>(x) * x;
  return b.empty() ? 0.0f : static_cast<float>(std::sqrt(s / static_cast<double>(b.size())));
}

// Scales so the loudest sample sits at `peak_db` dBFS.
inline void normalize(Buffer& b, float peak_db) {
  const float p = peak_of(b);
  if (p <= 0) return;
  const float g = db_to_gain(peak_db) / p;
  for (float& x : b) x *= g;
}

// Writes 16-bit PCM mono WAV at kRate; returns false on I/O failure.
bool write_wav(const std::string& path, const Buffer& b);

}  // namespace saund
