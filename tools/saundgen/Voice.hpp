// Formant voice: a glottal pulse train (plus breath noise) through a cascade
// of three vowel formant resonators. An utterance is a list of key frames;
// pitch, loudness, breath and vowel glide linearly from key to key.
#pragma once

#include <cstdint>
#include <vector>

#include "Dsp.hpp"

namespace saund {

struct VoiceKey {
  float t;      // seconds from the start
  char vowel;   // see vowel_formants(): i I e E A a o U u V m n l w y r
  float semi;   // pitch in semitones above the voice's base
  float amp;    // voiced loudness 0..1
  float noise;  // breath / aspiration loudness 0..1
};

struct VoiceTone {
  float base_hz = 300;        // speaking pitch
  float formant_scale = 1.0;  // vocal tract size: > 1 is smaller
  float vibrato = 0.012f;     // relative depth
  float vibrato_hz = 5.8f;
  float breath = 0.08f;       // breath mixed into voiced sound
  std::uint64_t seed = 1;
};

// Builds key frames syllable by syllable.
class Utterance {
public:
  // A syllable starting at t: optional onset consonant ('h' breathy,
  // 'p' 't' 'k' stop bursts, 'w' 'y' 'l' 'm' 'n' 'r' glides, 0 none), a
  // vowel held for len seconds with the pitch moving from s0 to s1 semitones.
  Utterance& syl(float t, char onset, char vowel, float s0, float s1, float len, float amp = 1.0f);
  // A raw key frame.
  Utterance& key(float t, char vowel, float semi, float amp, float noise);
  const std::vector<VoiceKey>& keys() const { return m_keys; }

private:
  std::vector<VoiceKey> m_keys;
};

Buffer render_voice(const std::vector<VoiceKey>& keys, const VoiceTone& tone);

}  // namespace saund
