/*
 * Turns a list of timed key frames into a sung or spoken clip. Utterance collects the keys, either
 * raw or as syllables that syl() expands into onset, vowel and release. render_voice() sorts them
 * and walks through them sample by sample, gliding pitch, loudness, noise and formants between
 * neighbouring keys. A pulse train and filtered noise form the source, which then passes through
 * three resonators in series.
 */
#include "Voice.hpp"

#include <algorithm>
#include <cmath>

namespace saund {

namespace {

struct Formants {
  float f[3];
  float bw[3];
  float gain;  // relative loudness of the vowel
};

// Formant frequencies of a child-sized vocal tract.
Formants vowel_formants(char v) {
  switch (v) {
    case 'i': return {{370, 3000, 3700}, {70, 130, 220}, 0.8f};     // "ee"
    case 'I': return {{530, 2700, 3600}, {80, 140, 220}, 0.9f};     // "ih"
    case 'e': return {{560, 2500, 3500}, {80, 140, 220}, 0.95f};    // "ay"
    case 'E': return {{690, 2600, 3570}, {90, 140, 220}, 1.0f};     // "eh"
    case 'A': return {{1000, 2300, 3300}, {100, 150, 230}, 1.0f};   // "a" in cat
    case 'a': return {{1030, 1370, 3170}, {110, 140, 230}, 1.0f};   // "ah"
    case 'o': return {{680, 1060, 3180}, {90, 120, 220}, 0.95f};    // "oh"
    case 'U': return {{560, 1410, 3310}, {90, 130, 220}, 0.9f};     // "uh" in book
    case 'u': return {{430, 1170, 3260}, {70, 120, 220}, 0.8f};     // "oo"
    case 'V': return {{850, 1590, 3360}, {100, 140, 230}, 1.0f};    // "uh"
    // Consonants share the vowel table, so syl() can use an onset letter as a key's vowel and let
    // the formants glide out of it.
    case 'm': return {{280, 1300, 2700}, {120, 500, 700}, 0.55f};   // closed-mouth hum
    case 'n': return {{300, 1700, 2800}, {120, 450, 650}, 0.55f};
    case 'l': return {{380, 1200, 2900}, {80, 200, 300}, 0.6f};
    case 'w': return {{330, 800, 2800}, {70, 150, 300}, 0.55f};
    case 'y': return {{300, 3200, 3800}, {70, 150, 250}, 0.6f};
    case 'r': return {{450, 1300, 1900}, {90, 150, 200}, 0.7f};
    default: return {{700, 1500, 3000}, {100, 150, 230}, 0.9f};
  }
}

// Rosenberg glottal pulse over one period (phase 0..1).
float glottal(float ph) {
  // A gentle closing keeps the upper harmonics soft: a voice, not a buzz.
  constexpr float kOpen = 0.42f, kClose = 0.22f;
  // Rises from 0 to 1 by phase 0.42, falls back to 0 by 0.64 and stays closed for the rest of the
  // period.
  if (ph < kOpen) return 0.5f - 0.5f * std::cos(kPi * ph / kOpen);
  if (ph < kOpen + kClose) return std::cos(0.5f * kPi * (ph - kOpen) / kClose);
  return 0;
}

}  // namespace

Utterance& Utterance::key(float t, char vowel, float semi, float amp, float noise) {
  m_keys.push_back({t, vowel, semi, amp, noise});
  return *this;
}

Utterance& Utterance::syl(float t, char onset, char vowel, float s0, float s1, float len, float amp) {
  float v0 = t;  // vowel onset
  switch (onset) {
    case 'h':
      key(t, vowel, s0, 0, 0);
      key(t + 0.012f, vowel, s0, 0, 0.55f * amp);
      v0 = t + 0.045f;
      key(v0, vowel, s0, amp, 0.15f * amp);
      break;
    case 'p':
    case 't':
    case 'k':
      // The burst is noise without voicing, coloured by a borrowed vowel: 'a' for k, 'i' for t,
      // 'u' for p.
      key(t, onset == 'k' ? 'a' : (onset == 't' ? 'i' : 'u'), s0, 0, 0);
      key(t + 0.004f, onset == 'k' ? 'a' : (onset == 't' ? 'i' : 'u'), s0, 0, 0.7f * amp);
      key(t + 0.016f, vowel, s0, 0.2f * amp, 0.25f * amp);
      v0 = t + 0.04f;
      key(v0, vowel, s0, amp, 0.05f);
      break;
    case 'w':
    case 'y':
    case 'l':
    case 'm':
    case 'n':
    case 'r':
      // The pitch scoops up from half a semitone below s0 while the consonant sounds.
      key(t, onset, s0 - 0.5f, 0, 0);
      key(t + 0.02f, onset, s0 - 0.3f, 0.6f * amp, 0.02f);
      key(t + 0.05f, onset, s0, 0.65f * amp, 0.02f);
      v0 = t + 0.10f;
      key(v0, vowel, s0, amp, 0.03f);
      break;
    default:
      key(t, vowel, s0, 0, 0);
      v0 = t + 0.025f;
      key(v0, vowel, s0, amp, 0.04f);
      break;
  }
  const float end = v0 + len;
  // The release starts 35 ms before the end, so len should be longer than that. For s0 = 8, s1 =
  // 12 and len = 0.24 the pitch is 11.6 here and reaches 12 as the voice fades out.
  key(end - 0.035f, vowel, s0 + (s1 - s0) * 0.9f, 0.85f * amp, 0.05f);
  key(end, vowel, s1, 0, 0.02f);
  return *this;
}

Buffer render_voice(const std::vector<VoiceKey>& keys_in, const VoiceTone& tone) {
  std::vector<VoiceKey> keys = keys_in;
  // Stable, so keys with equal times keep the order they were added in and make a sudden jump from
  // the first to the last of them.
  std::stable_sort(keys.begin(), keys.end(), [](const VoiceKey& a, const VoiceKey& b) { return a.t < b.t; });
  // Needs at least one key. The extra 0.12 s lets the resonators ring out after the last one.
  const float total = keys.back().t + 0.12f;
  Buffer out(static_cast<std::size_t>(to_samples(total)), 0.0f);
  Rng noise(tone.seed * 7 + 3);
  Drift jitter(tone.seed * 13 + 5, 9.0f), shimmer(tone.seed * 17 + 11, 12.0f);
  Resonator res[3];
  OnePole tilt, breath_hp, aspiration_hp;
  tilt.set(4500.0f);
  breath_hp.set(900.0f);
  aspiration_hp.set(700.0f);
  float phase = 0, prev_glottal = 0, vib_phase = 0;
  std::size_t k = 0;
  for (std::size_t n = 0; n < out.size(); ++n) {
    const float t = static_cast<float>(n) / kRate;
    while (k + 1 < keys.size() && keys[k + 1].t <= t) ++k;
    const VoiceKey& a = keys[k];
    const VoiceKey& b = keys[std::min(k + 1, keys.size() - 1)];
    const float span = b.t - a.t;
    // Position between the two keys, 0 to 1: halfway from semitone 5 to 6 gives 5.5. Before the
    // first key its values hold; after the last, amp and nse are forced to 0.
    const float x = (span > 0 && t >= a.t) ? std::clamp((t - a.t) / span, 0.0f, 1.0f) : (t < a.t ? 0.0f : 1.0f);
    const float amp = (k + 1 >= keys.size() && t > a.t) ? 0.0f : a.amp + (b.amp - a.amp) * x;
    const float nse = (k + 1 >= keys.size() && t > a.t) ? 0.0f : a.noise + (b.noise - a.noise) * x;
    const float semi = a.semi + (b.semi - a.semi) * x;
    const Formants fa = vowel_formants(a.vowel), fb = vowel_formants(b.vowel);
    for (int i = 0; i < 3; ++i) {
      // Frequencies glide on a log scale: halfway from 1170 to 3000 Hz is about 1873, not 2085.
      const float f = std::exp(std::log(fa.f[i]) + (std::log(fb.f[i]) - std::log(fa.f[i])) * x) * tone.formant_scale;
      const float bw = (fa.bw[i] + (fb.bw[i] - fa.bw[i]) * x) * (0.8f + 0.2f * tone.formant_scale);
      res[i].set(std::min(f, 0.42f * kRate), bw);
    }
    const float vowel_gain = fa.gain + (fb.gain - fa.gain) * x;

    vib_phase += tone.vibrato_hz / kRate;
    const float vib = 1.0f + tone.vibrato * std::sin(kTwoPi * vib_phase) + 0.004f * jitter.next();
    const float f0 = tone.base_hz * semis(semi) * vib;
    // Accumulating phase lets f0 change at every sample without a break in the waveform.
    phase += f0 / kRate;
    if (phase >= 1) phase -= 1;
    const float g = glottal(phase);
    // The difference between samples grows with f0; dividing by f0 keeps the level independent of
    // pitch.
    const float dg = (g - prev_glottal) * (kRate / (kTwoPi * f0)) * 0.5f;  // lip radiation
    prev_glottal = g;
    const float voiced = tilt.low(dg) * (1.0f + 0.05f * shimmer.next());
    const float breath = breath_hp.high(noise.bipolar()) * (tone.breath * (0.4f + g));
    // Breath follows amp, but aspiration does not, so an 'h' or a stop burst is heard while amp is
    // still zero.
    float s = (voiced + breath) * amp * vowel_gain + aspiration_hp.high(noise.bipolar()) * nse * 0.6f;
    // In series, the formants' relative levels follow from their frequencies and bandwidths;
    // vowel_gain only trims the whole.
    for (auto& r : res) s = r.process(s);
    out[n] = s;
  }
  remove_dc(out);
  return out;
}

}  // namespace saund
