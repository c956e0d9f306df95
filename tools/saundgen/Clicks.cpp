// Interface clicks: short, soft one-shots, each 50-400 ms.
#include "Instruments.hpp"
#include "Sounds.hpp"
#include "Voice.hpp"

namespace saund {

namespace {

Buffer finish(Buffer b, float peak_db = -3.0f) {
  remove_dc(b);
  fade_edges(b, 0.002f, 0.025f);
  normalize(b, peak_db);
  return b;
}

Buffer blank(float seconds) { return Buffer(static_cast<std::size_t>(to_samples(seconds)), 0.0f); }

// A friendly pop: a round "boop" that drops in pitch, topped by a tiny
// higher blip a moment later.
Buffer button_click() {
  Buffer b = blank(0.22f);
  float ph = 0;
  add_fn(b, 0, 0.22f, [&](float t) {
    const float f = 520.0f + 420.0f * std::exp(-t / 0.018f);
    ph += f / kRate;
    return std::sin(kTwoPi * ph) * env_ad(t, 0.002f, 0.035f);
  });
  add_fn(b, 0.028f, 0.15f, [&](float t) { return 0.3f * std::sin(kTwoPi * 1560.0f * t) * env_ad(t, 0.001f, 0.02f); });
  return finish(b);
}

// Whoosh for the table scroll: breathy noise sweeping up then down past the ear.
Buffer scroll() {
  Buffer b = blank(0.36f);
  Rng rng(101);
  add_noise_sweep(b, rng, 0, 0.34f, 500, 2600, 1.4f, 1.0f, 0.55f);
  add_noise_sweep(b, rng, 0.02f, 0.3f, 1200, 5000, 2.0f, 0.35f, 0.5f);
  return finish(b, -4.0f);
}

// Shampoo: a quick pair of soapy bubble pops.
Buffer shampoo_click() {
  Buffer b = blank(0.2f);
  add_bubble(b, 0.0f, 620, 1.0f, 0.07f, 1.9f);
  add_bubble(b, 0.06f, 900, 0.8f, 0.06f, 1.8f);
  add_bubble(b, 0.11f, 760, 0.45f, 0.06f, 2.0f);
  return finish(b);
}

// General tool pick: a woody "tok" with a soft two-note marimba lift.
Buffer instrument_click() {
  Buffer b = blank(0.3f);
  add_marimba(b, 0.0f, midi_hz(79), 0.8f, 0.16f);
  add_marimba(b, 0.07f, midi_hz(84), 0.7f, 0.2f);
  add_fn(b, 0, 0.03f, [](float t) {
    return 0.25f * (std::sin(kTwoPi * 1900.0f * t) + 0.6f * std::sin(kTwoPi * 3400.0f * t)) * env_ad(t, 0.0005f, 0.005f);
  });
  return finish(b);
}

// Scissors picked up: two crisp snips.
Buffer scissor_click() {
  Buffer b = blank(0.22f);
  Rng rng(104);
  add_snip(b, rng, 0.0f, 0.9f, 1.0f);
  add_noise_sweep(b, rng, 0.005f, 0.07f, 5000, 3000, 2.5f, 0.12f, 0.3f);
  add_snip(b, rng, 0.09f, 1.0f, 1.12f);
  return finish(b, -4.0f);
}

// Hair growth: a magical rising "bloop" with a sprinkle of high chimes.
Buffer hair_grow_click() {
  Buffer b = blank(0.4f);
  float ph = 0;
  add_fn(b, 0, 0.3f, [&](float t) {
    const float f = 300.0f * std::pow(3.0f, t / 0.3f) * (1.0f + 0.02f * std::sin(kTwoPi * 18.0f * t));
    ph += f / kRate;
    return 0.8f * std::sin(kTwoPi * ph) * env_hann(t, 0.3f);
  });
  add_bell(b, 0.16f, midi_hz(91), 0.18f, 0.18f);
  add_bell(b, 0.22f, midi_hz(96), 0.15f, 0.16f);
  return finish(b);
}

// Colour spray picked up: a nozzle tick and a tiny puff.
Buffer spray_click() {
  Buffer b = blank(0.14f);
  Rng rng(106);
  add_fn(b, 0, 0.02f, [](float t) { return 0.6f * std::sin(kTwoPi * 2400.0f * t) * env_ad(t, 0.0004f, 0.004f); });
  add_noise_sweep(b, rng, 0.008f, 0.11f, 4500, 6500, 1.2f, 1.0f, 0.25f);
  return finish(b, -5.0f);
}

// Decor chimes: five little glockenspiel figures on a C major pentatonic.
Buffer decor(int which) {
  Buffer b = blank(0.4f);
  switch (which) {
    case 0:  // single bright ding
      add_bell(b, 0, midi_hz(84), 1.0f, 0.25f);
      break;
    case 1:  // two notes up
      add_bell(b, 0, midi_hz(79), 0.8f, 0.2f);
      add_bell(b, 0.08f, midi_hz(86), 0.9f, 0.22f);
      break;
    case 2:  // two notes down
      add_bell(b, 0, midi_hz(88), 0.9f, 0.2f);
      add_bell(b, 0.08f, midi_hz(84), 0.8f, 0.22f);
      break;
    case 3:  // rising triad
      add_bell(b, 0, midi_hz(76), 0.7f, 0.18f);
      add_bell(b, 0.055f, midi_hz(79), 0.75f, 0.18f);
      add_bell(b, 0.11f, midi_hz(84), 0.85f, 0.22f);
      break;
    default:  // quick twinkle trill
      for (int i = 0; i < 5; ++i)
        add_bell(b, 0.04f * static_cast<float>(i), midi_hz(i % 2 ? 93.0f : 91.0f), 0.55f + 0.05f * static_cast<float>(i), 0.12f);
      break;
  }
  return finish(b);
}

// Camera shutter: first curtain clack, a short whirr, second curtain clack.
Buffer photo() {
  Buffer b = blank(0.26f);
  Rng rng(112);
  auto clack = [&](float t0, float pitch, float amp) {
    Svf bp;
    bp.set(2600.0f * pitch, 3.0f);
    Rng local(rng.next());
    add_fn(b, t0, 0.05f, [&](float t) {
      const float body = std::sin(kTwoPi * 900.0f * pitch * t) * env_ad(t, 0.0005f, 0.008f);
      return amp * (bp.band(local.bipolar()) * env_ad(t, 0.0003f, 0.006f) * 1.5f + 0.5f * body);
    });
  };
  clack(0.0f, 1.0f, 1.0f);
  add_noise_sweep(b, rng, 0.015f, 0.07f, 3000, 2000, 4.0f, 0.12f, 0.5f);
  clack(0.085f, 0.82f, 0.8f);
  return finish(b, -4.0f);
}

// Finished photo: a sparkling ascending arpeggio with shimmer on top.
Buffer resault_camera() {
  Buffer b = blank(0.4f);
  const float notes[] = {72, 76, 79, 84, 88, 91};
  for (int i = 0; i < 6; ++i) {
    add_bell(b, 0.035f * static_cast<float>(i), midi_hz(notes[i]), 0.5f, 0.2f);
    add_bell(b, 0.035f * static_cast<float>(i) + 0.012f, midi_hz(notes[i] + 12.0f), 0.12f, 0.1f);
  }
  return finish(b);
}

// Carousel move: a soft swoosh that lands on a gentle chime.
Buffer icon_muve() {
  Buffer b = blank(0.38f);
  Rng rng(114);
  add_noise_sweep(b, rng, 0, 0.2f, 700, 3500, 1.5f, 0.55f, 0.7f);
  add_bell(b, 0.15f, midi_hz(81), 0.6f, 0.18f);
  add_bell(b, 0.17f, midi_hz(88), 0.25f, 0.15f);
  return finish(b, -4.0f);
}

// The cat: a small, soft "mew" (rising) and a longer "meow" (falling).
Buffer cat(int which) {
  VoiceTone tone;
  tone.base_hz = which == 0 ? 620.0f : 540.0f;
  tone.formant_scale = 1.35f;
  tone.breath = 0.22f;
  tone.vibrato = 0.01f;
  tone.seed = 115 + static_cast<std::uint64_t>(which);
  Utterance u;
  if (which == 0) {
    u.key(0.0f, 'm', 0, 0, 0).key(0.03f, 'm', 0.5f, 0.5f, 0.02f).key(0.08f, 'i', 2, 0.9f, 0.04f);
    u.key(0.17f, 'E', 4, 1.0f, 0.05f).key(0.24f, 'u', 3, 0.6f, 0.05f).key(0.28f, 'u', 2, 0, 0.01f);
  } else {
    u.key(0.0f, 'm', -1, 0, 0).key(0.04f, 'm', 0, 0.5f, 0.02f).key(0.09f, 'i', 2, 0.9f, 0.04f);
    u.key(0.17f, 'A', 4, 1.0f, 0.06f).key(0.26f, 'a', 2, 0.9f, 0.06f).key(0.33f, 'u', -1, 0.5f, 0.05f);
    u.key(0.37f, 'u', -2, 0, 0.01f);
  }
  Buffer b = render_voice(u.keys(), tone);
  b.resize(std::min<std::size_t>(b.size(), static_cast<std::size_t>(to_samples(0.4f))));
  return finish(b, -4.0f);
}

// A bubble bursting: a quick rising "plip" with the faint tick of the film.
Buffer pop(int which) {
  Buffer b = blank(0.12f);
  Rng rng(131 + static_cast<std::uint64_t>(which));
  const float base = which == 0 ? 620.0f : 760.0f;
  float ph = 0;
  add_fn(b, 0.004f, 0.1f, [&](float t) {
    const float f = base * (1.0f + 1.6f * t / 0.05f);
    ph += f / kRate;
    return std::sin(kTwoPi * ph) * env_ad(t, 0.001f, 0.022f);
  });
  add_noise_sweep(b, rng, 0.0f, 0.012f, 2500, 3500, 1.2f, 0.25f, 0.3f);
  return finish(b, -4.0f);
}

// A new dress on: a soft cloth swish that blooms into three rising twinkles.
Buffer dress_on() {
  Buffer b = blank(0.4f);
  Rng rng(134);
  add_noise_sweep(b, rng, 0.0f, 0.2f, 500, 2400, 1.3f, 0.6f, 0.45f);
  add_bell(b, 0.1f, midi_hz(84), 0.45f, 0.16f);
  add_bell(b, 0.17f, midi_hz(88), 0.45f, 0.16f);
  add_bell(b, 0.24f, midi_hz(91), 0.5f, 0.18f);
  return finish(b, -4.0f);
}

// A decor piece settling on the character: a soft round "pomf" with a small
// bright ting on top.
Buffer decor_land() {
  Buffer b = blank(0.3f);
  float ph = 0;
  add_fn(b, 0.0f, 0.2f, [&](float t) {
    const float f = 150.0f + 200.0f * std::exp(-t / 0.02f);
    ph += f / kRate;
    return 0.9f * std::sin(kTwoPi * ph) * env_ad(t, 0.004f, 0.06f);
  });
  add_bell(b, 0.03f, midi_hz(86), 0.35f, 0.14f);
  return finish(b, -4.0f);
}

}  // namespace

std::vector<ClipRecipe> click_recipes() {
  std::vector<ClipRecipe> r = {
      {"Saund/UI/ButtonClick", button_click, false},
      {"Saund/UI/Scroll", scroll, false},
      {"Saund/UI/ShampooClick", shampoo_click, false},
      {"Saund/UI/InstrumentClik", instrument_click, false},
      {"Saund/UI/ScissorClick", scissor_click, false},
      {"Saund/UI/HairGrowClick", hair_grow_click, false},
      {"Saund/UI/SprayClick", spray_click, false},
  };
  for (int i = 0; i < 5; ++i) r.push_back({"Saund/UI/Decor_" + std::to_string(i), [i] { return decor(i); }, false});
  r.push_back({"Saund/UI/Photo", photo, false});
  r.push_back({"Saund/UI/ResaultCamera", resault_camera, false});
  r.push_back({"Saund/UI/IconMuve", icon_muve, false});
  r.push_back({"Saund/UI/Cat_0", [] { return cat(0); }, false});
  r.push_back({"Saund/UI/Cat_1", [] { return cat(1); }, false});
  // The effects: not clicks by id, played on a channel of their own.
  r.push_back({"Saund/Effect/Pop_0", [] { return pop(0); }, false});
  r.push_back({"Saund/Effect/Pop_1", [] { return pop(1); }, false});
  r.push_back({"Saund/Effect/DressOn", dress_on, false});
  r.push_back({"Saund/Effect/DecorLand", decor_land, false});
  return r;
}

}  // namespace saund
