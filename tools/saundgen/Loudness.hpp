// Loudness of a clip as a listener hears it: integrated loudness after
// ITU-R BS.1770 (K-weighting, 400 ms blocks stepped by 100 ms, absolute
// gate at -70 LUFS and relative gate 10 LU below), for one mono channel at
// 44.1 kHz. A clip shorter than one block is measured as one block of its
// own length. Header and source depend on nothing but the standard library,
// so the tests measure the written clips with the same meter.
#pragma once

#include <vector>

namespace saund {

// Integrated loudness in LUFS; -100 for silence.
double integrated_lufs(const std::vector<float>& samples, int rate = 44100);

// Peak over RMS of the whole clip (a steady buzz is low, a voice with
// breaths and soft onsets high).
double crest_factor(const std::vector<float>& samples);

// Scales the clip to `lufs` integrated loudness, rounding off peaks above
// about 3 dB under `ceiling_db` so that none passes the ceiling; the scale is
// refined so the result still measures `lufs` within 0.1 LU.
void level_to(std::vector<float>& samples, double lufs, float ceiling_db = -1.0f, int rate = 44100);

}  // namespace saund
