// Working sounds of the instruments. Each is a seamless loop: events are
// rendered past the loop length and their tails folded onto the start;
// continuous beds are cross-faded over the loop point.
#include "Instruments.hpp"
#include "Sounds.hpp"

namespace saund {

namespace {

Buffer blank(float seconds) { return Buffer(static_cast<std::size_t>(to_samples(seconds)), 0.0f); }

// Continuous bed of `period` seconds from a per-sample generator, looped.
template <class F>
Buffer looped_bed(float period, F&& f) {
  const int n = to_samples(period), overlap = to_samples(0.25f);
  Buffer b(static_cast<std::size_t>(n + overlap));
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = f(static_cast<float>(i) / kRate);
  crossfade_loop(b, n, overlap);
  return b;
}

Buffer finish_loop(Buffer events, float period, const Buffer* bed, float peak_db) {
  remove_dc(events);
  fold_tail(events, to_samples(period));
  if (bed)
    for (std::size_t i = 0; i < events.size(); ++i) events[i] += (*bed)[i];
  normalize(events, peak_db);
  return events;
}

// Shampoo lather: a soft foamy fizz with bubbles blooping up all over it.
Buffer buble() {
  constexpr float kLen = 2.0f;
  Rng rng(201);
  Buffer events = blank(kLen + 0.3f);
  for (int i = 0; i < 36; ++i) {
    const float t = rng.range(0.0f, kLen);
    add_bubble(events, t, rng.range(380.0f, 1400.0f), rng.range(0.3f, 1.0f), rng.range(0.04f, 0.09f), rng.range(1.5f, 2.2f));
  }
  Rng fizz(202);
  Svf bp;
  bp.set(3500.0f, 0.8f);
  Drift swell(203, 3.0f);
  const Buffer bed = looped_bed(kLen, [&](float) {
    const float crackle = fizz.uniform() < 0.02f ? fizz.bipolar() : 0.0f;
    return 0.5f * bp.band(crackle + 0.05f * fizz.bipolar()) * (0.7f + 0.3f * swell.next());
  });
  return finish_loop(events, kLen, &bed, -5.0f);
}

// Shower: a warm, even rush of water with little droplet taps.
Buffer shower() {
  constexpr float kLen = 2.0f;
  Rng rng(211);
  Buffer events = blank(kLen + 0.2f);
  for (int i = 0; i < 70; ++i)
    add_bubble(events, rng.range(0.0f, kLen), rng.range(1500.0f, 4000.0f), rng.range(0.05f, 0.18f), rng.range(0.01f, 0.025f), 1.4f);
  Rng water(212);
  Svf low, mid, high;
  low.set(700.0f, 0.6f);
  mid.set(2500.0f, 0.7f);
  high.set(6000.0f, 0.7f);
  Drift flutter(213, 6.0f);
  OnePole soften;
  soften.set(7000.0f);
  const Buffer bed = looped_bed(kLen, [&](float) {
    const float w = water.bipolar();
    const float s = 0.5f * low.band(w) + 0.8f * mid.band(w) + 0.25f * high.band(w);
    return 0.5f * soften.low(s) * (0.85f + 0.15f * flutter.next());
  });
  return finish_loop(events, kLen, &bed, -6.0f);
}

// Towel: eight back-and-forth rubs of soft fabric.
Buffer towel() {
  constexpr float kLen = 2.0f;
  Rng rng(221);
  Buffer events = blank(kLen + 0.3f);
  for (int i = 0; i < 8; ++i) {
    const float t = static_cast<float>(i) * kLen / 8.0f;
    const bool up = i % 2 == 0;
    Svf bp;
    Rng grain(rng.next());
    Drift texture(rng.next(), 60.0f);
    const float len = 0.24f;
    add_fn(events, t, len, [&](float x) {
      const float u = x / len;
      bp.set(up ? 700.0f + 900.0f * u : 1600.0f - 900.0f * u, 0.9f);
      const float e = env_hann(x, len) * (0.6f + 0.4f * std::fabs(texture.next()));
      return (up ? 1.0f : 0.85f) * e * bp.band(grain.bipolar());
    });
  }
  return finish_loop(events, kLen, nullptr, -6.0f);
}

// Hairdryer: a gentle fan whoosh over a soft 120 Hz motor hum (the hum and
// its slow swell repeat a whole number of times in the loop).
Buffer hairdryer() {
  constexpr float kLen = 2.0f;
  Rng air(231);
  Svf fan, hiss;
  fan.set(1100.0f, 0.5f);
  hiss.set(4200.0f, 0.8f);
  OnePole hum_lp, soften;
  hum_lp.set(900.0f);
  soften.set(5000.0f);
  const Buffer bed = looped_bed(kLen, [&](float t) {
    float hum = 0;
    for (int n = 1; n <= 8; ++n) hum += std::sin(kTwoPi * 120.0f * static_cast<float>(n) * t) / static_cast<float>(n);
    const float swell = 1.0f + 0.08f * std::sin(kTwoPi * 3.0f * t);
    const float a = air.bipolar();
    return swell * (0.35f * hum_lp.low(hum) + soften.low(0.9f * fan.band(a) + 0.3f * hiss.band(a)));
  });
  Buffer events = blank(kLen);
  return finish_loop(events, kLen, &bed, -7.0f);
}

// Comb: four strokes through hair, each a quick run of tiny tooth ticks
// over a soft swish.
Buffer combo() {
  constexpr float kLen = 2.0f;
  Rng rng(241);
  Buffer events = blank(kLen + 0.4f);
  for (int s = 0; s < 4; ++s) {
    const float t0 = static_cast<float>(s) * kLen / 4.0f;
    const float len = 0.32f;
    const float rate = 110.0f + 20.0f * static_cast<float>(s % 2);
    for (float t = 0; t < len; t += 1.0f / rate) {
      const float e = env_hann(t + 0.01f, len + 0.02f);
      const float hz = 2600.0f + 900.0f * t / len + rng.range(-150.0f, 150.0f);
      add_fn(events, t0 + t + rng.range(0.0f, 0.002f), 0.012f,
             [=](float x) { return 0.6f * e * std::sin(kTwoPi * hz * x) * env_ad(x, 0.0003f, 0.0025f); });
    }
    add_noise_sweep(events, rng, t0, len, 2500, 4500, 1.0f, 0.25f, 0.5f);
  }
  return finish_loop(events, kLen, nullptr, -6.0f);
}

// Scissors at work: "snip-snip ... snip-snip", each snip with its little
// opening slide.
Buffer scissors() {
  constexpr float kLen = 1.5f;
  Rng rng(251);
  Buffer events = blank(kLen + 0.3f);
  const float times[] = {0.05f, 0.33f, 0.8f, 1.08f};
  for (int i = 0; i < 4; ++i) {
    add_noise_sweep(events, rng, times[i] - 0.05f, 0.06f, 3500, 6000, 2.0f, 0.12f, 0.7f);
    add_snip(events, rng, times[i], 1.0f, i % 2 ? 1.08f : 1.0f);
  }
  return finish_loop(events, kLen, nullptr, -5.0f);
}

// Colour spray: two soft "fsss" puffs of mist with a pump tick. The mist is
// a breathy band in the middle of the ear's range, rounded off above 5 kHz,
// so it reads as a spray and not as a hiss.
Buffer spray() {
  constexpr float kLen = 1.5f;
  Rng rng(261);
  Buffer events = blank(kLen + 0.4f);
  for (int i = 0; i < 2; ++i) {
    const float t = static_cast<float>(i) * kLen / 2.0f;
    add_fn(events, t, 0.02f, [](float x) { return 0.3f * std::sin(kTwoPi * 1400.0f * x) * env_ad(x, 0.0004f, 0.004f); });
    Svf body, air;
    body.set(2200.0f, 0.7f);
    air.set(4200.0f, 0.9f);
    OnePole round1, round2;
    round1.set(4800.0f);
    round2.set(4800.0f);
    Rng mist(rng.next());
    add_fn(events, t + 0.01f, 0.9f, [&](float x) {
      const float e = smooth_step(x, 0.0f, 0.03f) * std::exp(-x / 0.16f);
      const float n = mist.bipolar();
      return 0.9f * e * round2.low(round1.low(body.band(n) + 0.35f * air.band(n)));
    });
    add_noise_sweep(events, rng, t + 0.01f, 0.3f, 1600, 1000, 0.8f, 0.3f, 0.1f);
  }
  return finish_loop(events, kLen, nullptr, -7.0f);
}

// Curl tool: an even, springy "boing-boing-boing": eight small springs a
// loop, equally loud and soft in their onset, over a faint warm whirr, so
// the loop neither starts loud nor throbs.
Buffer curl() {
  constexpr float kLen = 1.5f;
  constexpr int kSprings = 8;
  Buffer events = blank(kLen + 1.0f);
  const float notes[] = {262.0f, 330.0f, 294.0f, 349.0f};
  for (int i = 0; i < kSprings; ++i) {
    const float t0 = static_cast<float>(i) * kLen / kSprings;
    const float hz = notes[i % 4];
    float ph = 0;
    add_fn(events, t0, 0.6f, [&](float t) {
      const float wobble = 0.22f * std::exp(-t / 0.15f) * std::sin(kTwoPi * 11.0f * t);
      const float f = hz * (1.0f + wobble);
      ph += f / kRate;
      const float p = kTwoPi * ph;
      return 0.5f * env_ad(t, 0.025f, 0.16f) * (std::sin(p) + 0.25f * std::sin(2 * p) + 0.08f * std::sin(3 * p));
    });
  }
  Drift shimmer(271, 4.0f);
  const Buffer bed = looped_bed(kLen, [&](float t) {
    return 0.06f * (0.8f + 0.2f * shimmer.next()) * std::sin(kTwoPi * 131.0f * t);
  });
  return finish_loop(events, kLen, &bed, -5.0f);
}

}  // namespace

std::vector<ClipRecipe> work_recipes() {
  return {
      {"Saund/WorkInstrument/Buble", buble, true},         {"Saund/WorkInstrument/Shower", shower, true},
      {"Saund/WorkInstrument/Towel", towel, true},         {"Saund/WorkInstrument/Hairdryer", hairdryer, true},
      {"Saund/WorkInstrument/Combo", combo, true},         {"Saund/WorkInstrument/Scissors", scissors, true},
      {"Saund/WorkInstrument/Spray", spray, true},         {"Saund/WorkInstrument/Curl", curl, true},
  };
}

}  // namespace saund
