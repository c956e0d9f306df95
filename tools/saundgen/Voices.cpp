// Character voices: twelve little emotions per voice set, sung by the
// formant voice. The girl set speaks around 420 Hz with a slightly smaller
// vocal tract, the boy set around 265 Hz. Pitches below are in semitones
// above the set's base.
#include "Sounds.hpp"
#include "Voice.hpp"

namespace saund {

namespace {

using Script = void (*)(Utterance&);

// 0 "Oooh?": a curious rising "oo" that opens to "oh".
void ooh(Utterance& u) {
  u.key(0.0f, 'u', -1, 0, 0).key(0.05f, 'u', 0, 0.8f, 0.05f).key(0.3f, 'u', 5, 1, 0.05f);
  u.key(0.48f, 'o', 3, 0.9f, 0.05f).key(0.62f, 'o', 1, 0, 0.02f);
}
// 1 Giggle "hee-hee-hee-hee", tumbling down.
void giggle(Utterance& u) {
  for (int i = 0; i < 4; ++i) {
    const float s = 7.0f - 1.5f * static_cast<float>(i);
    u.syl(0.13f * static_cast<float>(i), 'h', 'i', s, s - 1.0f, 0.065f);
  }
}
// 2 "Mmm": a contented hum that wavers up and down
void hum(Utterance& u) {
  // in three soft swells, breathing between them
  u.key(0.0f, 'm', 0, 0, 0.04f).key(0.08f, 'm', 0, 0.7f, 0.05f).key(0.2f, 'm', 1, 0.3f, 0.08f);
  u.key(0.34f, 'm', 2, 1, 0.04f).key(0.48f, 'm', 0, 0.25f, 0.08f).key(0.62f, 'm', 1, 0.7f, 0.05f);
  u.key(0.8f, 'm', -2, 0, 0.03f);
}
// 3 "Oh!": short and surprised, leaping up.
void oh(Utterance& u) { u.syl(0.0f, 'h', 'o', 2, 8, 0.2f); }
// 4 "Aaah": a relieved, breathy sigh falling away.
void ahh(Utterance& u) {
  u.key(0.0f, 'a', 5, 0, 0).key(0.02f, 'a', 5, 0, 0.5f).key(0.08f, 'a', 5, 0.9f, 0.3f);
  u.key(0.35f, 'a', 1, 0.8f, 0.25f).key(0.55f, 'V', -2, 0.5f, 0.3f).key(0.7f, 'V', -3, 0, 0.05f);
}
// 5 "Wow!": lips round, the mouth opens wide on a rise and closes on a fall.
void wow(Utterance& u) {
  u.key(0.0f, 'w', -1, 0, 0).key(0.03f, 'w', 0, 0.6f, 0.02f).key(0.1f, 'w', 1, 0.7f, 0.02f);
  u.key(0.2f, 'a', 5, 1, 0.04f).key(0.36f, 'a', 6, 1, 0.04f).key(0.5f, 'o', 3, 0.8f, 0.03f);
  u.key(0.58f, 'u', 1, 0.6f, 0.02f).key(0.66f, 'u', 0, 0, 0);
}
// 6 Happy squeal "eeee!": climbing high with a thrilled trill.
void squeal(Utterance& u) {
  u.key(0.0f, 'i', 5, 0, 0.1f).key(0.04f, 'i', 6, 0.9f, 0.1f);
  for (int i = 0; i < 6; ++i)
    u.key(0.08f + 0.05f * static_cast<float>(i), 'i', 8.0f + 0.8f * static_cast<float>(i) + (i % 2 ? 0.6f : -0.6f), 1, 0.08f);
  u.key(0.45f, 'i', 14, 0.8f, 0.06f).key(0.55f, 'i', 11, 0, 0);
}
// 7 "Yay!": bright, from "y" through a wide "a" to "ay".
void yay(Utterance& u) {
  u.key(0.0f, 'y', 2, 0, 0).key(0.03f, 'y', 3, 0.6f, 0.02f).key(0.1f, 'A', 6, 1, 0.04f);
  u.key(0.3f, 'E', 8, 1, 0.04f).key(0.42f, 'i', 9, 0.7f, 0.03f).key(0.5f, 'i', 9, 0, 0);
}
// 8 Laughter "ha-ha-ha-ha", stepping down.
void laugh(Utterance& u) {
  for (int i = 0; i < 4; ++i) {
    const float s = 7.0f - 2.0f * static_cast<float>(i);
    u.syl(0.15f * static_cast<float>(i), 'h', 'A', s, s - 0.7f, 0.08f);
  }
}
// 9 A happy hummed tune "mm-mm-mm-mmm" up a major arpeggio.
void hum_tune(Utterance& u) {
  const float notes[] = {0, 4, 7, 12};
  for (int i = 0; i < 4; ++i)
    u.syl(0.17f * static_cast<float>(i), 'm', i == 3 ? 'U' : 'm', notes[i], notes[i] + (i == 3 ? -1.0f : 0.0f),
          i == 3 ? 0.22f : 0.06f, 0.9f);
}
// 10 "Ooh-la-la!"
void ooh_la_la(Utterance& u) {
  u.syl(0.0f, 0, 'u', 2, 0, 0.18f);
  u.syl(0.24f, 'l', 'a', 4, 4, 0.08f);
  u.syl(0.46f, 'l', 'a', 7, 5, 0.2f);
}
// 11 "Yippee!": a short "yip" and a high, rising "pee!".
void yippee(Utterance& u) {
  u.syl(0.0f, 'y', 'I', 3, 4, 0.09f);
  u.syl(0.2f, 'p', 'i', 8, 12, 0.24f);
}

constexpr Script kScripts[12] = {ooh, giggle, hum, oh, ahh, wow, squeal, yay, laugh, hum_tune, ooh_la_la, yippee};

Buffer emotion(int id, bool boy) {
  VoiceTone tone;
  tone.base_hz = boy ? 265.0f : 420.0f;
  tone.formant_scale = boy ? 0.96f : 1.1f;
  tone.breath = boy ? 0.12f : 0.15f;  // a little breath in every voiced sound
  tone.vibrato = boy ? 0.012f : 0.016f;
  tone.vibrato_hz = boy ? 5.4f : 6.2f;
  tone.seed = 300 + static_cast<std::uint64_t>(id) + (boy ? 100u : 0u);
  Utterance u;
  kScripts[id](u);
  Buffer b = render_voice(u.keys(), tone);
  fade_edges(b, 0.004f, 0.04f);
  normalize(b, -3.0f);
  return b;
}

}  // namespace

std::vector<ClipRecipe> voice_recipes() {
  std::vector<ClipRecipe> r;
  for (int boy = 0; boy < 2; ++boy)
    for (int e = 0; e < 12; ++e)
      r.push_back({std::string("Saund/Player/") + (boy ? "Boy" : "Gerl") + "/Emotion_" + std::to_string(e),
                   [e, boy] { return emotion(e, boy != 0); }, false});
  return r;
}

}  // namespace saund
