// Note and noise voices shared by the music, clicks and work sounds. Each
// adds one event into a buffer at a start time in seconds.
#pragma once

#include "Dsp.hpp"

namespace saund {

// Calls f(t) for t from 0 over len seconds and adds the result at t0.
template <class F>
void add_fn(Buffer& b, float t0, float len, F&& f) {
  const long start = to_samples(t0);
  const long n = to_samples(len);
  for (long i = 0; i < n; ++i) {
    const long j = start + i;
    if (j < 0) continue;
    if (j >= static_cast<long>(b.size())) break;
    b[static_cast<std::size_t>(j)] += f(static_cast<float>(i) / kRate);
  }
}

// Struck metal bar (glockenspiel / chime): inharmonic partials, long ring.
void add_bell(Buffer& b, float t0, float hz, float amp, float decay = 0.8f);
// Marimba: warm wooden bar, bright mallet partials that die quickly.
void add_marimba(Buffer& b, float t0, float hz, float amp, float decay = 0.45f);
// Soft FM electric piano for melodies; dur is the held length.
void add_epiano(Buffer& b, float t0, float hz, float amp, float dur);
// Plucked nylon string (additive, exact pitch).
void add_pluck(Buffer& b, float t0, float hz, float amp, float decay = 0.9f);
// Round bass: sine with a little 2nd and 3rd harmonic, plucked envelope.
void add_bass(Buffer& b, float t0, float hz, float amp, float dur);
// Soft kick drum: falling sine thump.
void add_kick(Buffer& b, float t0, float amp);
// Light hand clap: three quick noise flams and a short room tail.
void add_clap(Buffer& b, Rng& rng, float t0, float amp);
// Shaker grain: bright short noise.
void add_shaker(Buffer& b, Rng& rng, float t0, float amp, float len = 0.06f);
// Water bubble: a sine whose pitch rises as it decays ("bloop").
void add_bubble(Buffer& b, float t0, float hz, float amp, float len, float rise = 1.8f);
// Band-passed noise whose centre glides from c0 to c1 Hz (log), with a
// smooth envelope peaking at `peak_at` (fraction of len).
void add_noise_sweep(Buffer& b, Rng& rng, float t0, float len, float c0, float c1, float q, float amp,
                     float peak_at = 0.5f);
// Metallic blade snip: sharp click plus two ringing steel modes.
void add_snip(Buffer& b, Rng& rng, float t0, float amp, float pitch = 1.0f);

}  // namespace saund
