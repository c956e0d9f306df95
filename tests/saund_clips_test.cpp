// Checks the synthesised sound clips written at build time: format, length,
// level, seamless loops, distinct content, voice pitch and that the
// generator is deterministic.
#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "Loudness.hpp"

namespace {

namespace fs = std::filesystem;

// The header fields stay 0 when the file has no usable "fmt " chunk, so a format check on them
// fails by itself. `bytes` keeps the whole file, header included, for the tests that compare
// content byte by byte.
struct Wav {
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<std::int16_t> samples;
  std::string bytes;
};

// Going through unsigned char matters where char is signed: a byte of 0xFF would otherwise widen
// to -1 and set all the higher bits. There is no bounds check here, so the caller must make sure
// that at + 3 is inside the string.
std::uint32_t le32(const std::string& s, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 3])) << 24;
}
std::uint16_t le16(const std::string& s, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1]) << 8);
}

// Reads a RIFF/WAVE file chunk by chunk; an empty sample list means unreadable.
Wav read_wav(const fs::path& file) {
  Wav w;
  std::ifstream in(file, std::ios::binary);
  w.bytes.assign(std::istreambuf_iterator<char>(in), {});
  const std::string& s = w.bytes;
  // A file that cannot be opened ends here too, because its `bytes` are empty.
  if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) return w;
  for (std::size_t at = 12; at + 8 <= s.size();) {
    const std::string id = s.substr(at, 4);
    const std::uint32_t len = le32(s, at + 4);
    const std::size_t body = at + 8;
    // A chunk that claims more bytes than the file holds stops the walk. Whatever earlier chunks
    // gave is kept, so a truncated "data" chunk leaves the sample list empty.
    if (body + len > s.size()) break;
    if (id == "fmt " && len >= 16) {
      w.format = le16(s, body);
      w.channels = le16(s, body + 2);
      w.rate = static_cast<int>(le32(s, body + 4));
      w.bits = le16(s, body + 14);
    } else if (id == "data") {
      // The i + 1 < len bound drops an odd last byte instead of reading half a sample.
      for (std::size_t i = 0; i + 1 < len; i += 2) w.samples.push_back(static_cast<std::int16_t>(le16(s, body + i)));
    }
    // RIFF pads chunks to an even size without counting the pad in the length: a 5-byte chunk
    // moves the walk on by 6. Without this the next id would be read one byte early.
    at = body + len + (len & 1);
  }
  return w;
}

fs::path asset_dir() { return fs::path(FRIZZLE_BIN_DIR) / "assets"; }

// The kind picks the allowed length, the loudness target and whether a clip's ends are checked as
// a fade or as a loop seam.
enum class Kind { Music, Click, Work, Voice };

struct Entry {
  std::string path;
  Kind kind;
};

// The single list behind the per-clip, file set, content and loudness tests: 1 music, 17 UI
// clicks, 4 effects, 8 work loops and 2 x 12 voices make 54. A new clip has to be added here and
// to the counts the tests spell out.
std::vector<Entry> all_clips() {
  std::vector<Entry> v = {{"Saund/BG", Kind::Music}};
  for (const char* c : {"ButtonClick", "Scroll", "ShampooClick", "InstrumentClik", "ScissorClick", "HairGrowClick",
                        "SprayClick", "Decor_0", "Decor_1", "Decor_2", "Decor_3", "Decor_4", "Photo", "ResaultCamera",
                        "IconMuve", "Cat_0", "Cat_1"})
    v.push_back({std::string("Saund/UI/") + c, Kind::Click});
  // The effects (a bubble bursting, a dress going on, a piece landing) are
  // one-shots levelled with the clicks.
  for (const char* c : {"Pop_0", "Pop_1", "DressOn", "DecorLand"})
    v.push_back({std::string("Saund/Effect/") + c, Kind::Click});
  for (const char* w : {"Buble", "Shower", "Towel", "Hairdryer", "Combo", "Scissors", "Spray", "Curl"})
    v.push_back({std::string("Saund/WorkInstrument/") + w, Kind::Work});
  for (const char* set : {"Gerl", "Boy"})
    for (int e = 0; e < 12; ++e)
      v.push_back({std::string("Saund/Player/") + set + "/Emotion_" + std::to_string(e), Kind::Voice});
  return v;
}

// The floor of 1e-12 turns silence into -240 dB instead of minus infinity.
double db(double x) { return 20.0 * std::log10(std::max(x, 1e-12)); }

// Full scale is 32768, so a sample of -32768 reads exactly 0 dB. Widening to int first leaves room
// for its absolute value, which 16 bits cannot hold.
double peak_db(const Wav& w) {
  int p = 0;
  for (auto s : w.samples) p = std::max(p, std::abs(static_cast<int>(s)));
  return db(p / 32768.0);
}

// The divisor is at least 1, so an empty clip reads as -240 dB rather than dividing zero by zero.
double rms_db(const Wav& w) {
  double sum = 0;
  for (auto s : w.samples) sum += (s / 32768.0) * (s / 32768.0);
  return db(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, w.samples.size()))));
}

// Holds for mono at 44100 Hz, which the per-clip test checks; the rate in the header is not
// consulted.
double seconds(const Wav& w) { return static_cast<double>(w.samples.size()) / 44100.0; }

std::vector<float> as_float(const Wav& w) {
  std::vector<float> f;
  f.reserve(w.samples.size());
  for (auto s : w.samples) f.push_back(static_cast<float>(s) / 32768.0f);
  return f;
}

// The integrated loudness each group is levelled to.
double target_lufs(Kind k) {
  switch (k) {
    case Kind::Music: return -23.0;
    case Kind::Work: return -25.0;
    default: return -20.0;
  }
}

// Fundamental of one 2048-sample stretch by normalised autocorrelation.
double window_pitch_hz(const Wav& w, std::size_t best) {
  constexpr std::size_t kWin = 2048;
  const int lo = 44100 / 1100, hi = 44100 / 120;
  std::vector<double> r(static_cast<std::size_t>(hi + 2), 0.0);
  for (int lag = 0; lag <= hi + 1; ++lag) {
    double s = 0;
    // A lag leaves kWin - lag overlapping pairs, which is the count the sums are divided by below.
    for (std::size_t i = 0; i + static_cast<std::size_t>(lag) < kWin; ++i)
      s += static_cast<double>(w.samples[best + i]) * w.samples[best + i + static_cast<std::size_t>(lag)];
    r[static_cast<std::size_t>(lag)] = s;
  }
  // unbiased, so longer lags are not penalised; then prefer the shortest
  // sub-multiple of the best lag that is nearly as strong (octave check)
  for (int lag = 0; lag <= hi + 1; ++lag)
    r[static_cast<std::size_t>(lag)] /= static_cast<double>(kWin - static_cast<std::size_t>(lag));
  int best_lag = lo;
  for (int lag = lo; lag <= hi; ++lag)
    if (r[static_cast<std::size_t>(lag)] > r[static_cast<std::size_t>(best_lag)]) best_lag = lag;
  // Trying k = 4 first finds the shortest lag first. With a best lag of 300 the first candidate is
  // 75; if the correlation there reaches 90% of the best, the result is 588 Hz instead of 147 Hz.
  for (int k = 4; k >= 2; --k) {
    const int cand = static_cast<int>(std::lround(static_cast<double>(best_lag) / k));
    // Besides keeping to the pitch range, this keeps cand - 2 from becoming a negative index
    // below.
    if (cand < lo) continue;
    double local = 0;
    int at = cand;
    // The true peak may sit beside the rounded quotient, so two lags on either side are searched
    // too, and the strongest one gives the pitch.
    for (int d = -2; d <= 2; ++d)
      if (r[static_cast<std::size_t>(cand + d)] > local) local = r[static_cast<std::size_t>(cand + d)], at = cand + d;
    if (local >= 0.9 * r[static_cast<std::size_t>(best_lag)]) return 44100.0 / at;
  }
  return 44100.0 / best_lag;
}

// Median of the stretch pitches over the loud part of a clip, so a stray
// octave slip in one stretch does not decide.
double pitch_hz(const Wav& w) {
  constexpr std::size_t kWin = 2048;
  std::vector<std::pair<std::size_t, double>> energy;
  double top = 0;
  // Stretches overlap by three quarters. A clip under 2048 samples, about 46 ms, yields none, and
  // the function then returns 0.
  for (std::size_t at = 0; at + kWin <= w.samples.size(); at += 512) {
    double e = 0;
    for (std::size_t i = 0; i < kWin; ++i) e += static_cast<double>(w.samples[at + i]) * w.samples[at + i];
    energy.emplace_back(at, e);
    top = std::max(top, e);
  }
  std::vector<double> f;
  // Energy is squared amplitude, so 0.3 of the top means within about 5 dB of the loudest stretch.
  // Quiet fades and tails, where the pitch is unreliable, get no vote.
  for (const auto& [at, e] : energy)
    if (e >= 0.3 * top) f.push_back(window_pitch_hz(w, at));
  if (f.empty()) return 0;
  std::sort(f.begin(), f.end());
  return f[f.size() / 2];
}

class SaundClip : public ::testing::TestWithParam<Entry> {};

TEST_P(SaundClip, IsMonoPcmWithSensibleLengthAndLevel) {
  const Entry& e = GetParam();
  const fs::path file = asset_dir() / (e.path + ".wav");
  ASSERT_TRUE(fs::exists(file)) << file;
  const Wav w = read_wav(file);
  EXPECT_EQ(w.format, 1);
  EXPECT_EQ(w.channels, 1);
  EXPECT_EQ(w.rate, 44100);
  EXPECT_EQ(w.bits, 16);
  ASSERT_FALSE(w.samples.empty());

  const double len = seconds(w);
  switch (e.kind) {
    case Kind::Music: EXPECT_GE(len, 30.0); EXPECT_LE(len, 120.0); break;
    // The extra 0.0005 s lets a 0.4 s clip run over by up to 22 samples, for example from
    // rounding.
    case Kind::Click: EXPECT_GE(len, 0.05); EXPECT_LE(len, 0.4005); break;
    case Kind::Work: EXPECT_GE(len, 1.0); EXPECT_LE(len, 3.0); break;
    case Kind::Voice: EXPECT_GE(len, 0.25); EXPECT_LE(len, 1.5); break;
  }
  // -0.99 dB is a sample value of about 29,240, which leaves headroom below full scale.
  EXPECT_LE(peak_db(w), -0.99) << "clipped or too hot";
  EXPECT_NEAR(saund::integrated_lufs(as_float(w)), target_lufs(e.kind), 0.2) << "not levelled with its group";
  EXPECT_GE(rms_db(w), -35.0) << "nearly silent";

  // The limit of 330 used for one-shots is about 1% of full scale.
  const int first = std::abs(static_cast<int>(w.samples.front()));
  const int last = std::abs(static_cast<int>(w.samples.back()));
  if (e.kind == Kind::Click || e.kind == Kind::Voice) {
    // one-shots fade in and out: no click at either end
    EXPECT_LT(first, 330);
    EXPECT_LT(last, 330);
  } else {
    // loops: the jump from the last sample to the first is no bigger than
    // the ordinary sample-to-sample steps inside the clip
    std::vector<int> steps;
    for (std::size_t i = 1; i < w.samples.size(); ++i)
      steps.push_back(std::abs(static_cast<int>(w.samples[i]) - static_cast<int>(w.samples[i - 1])));
    // Puts just the 99.9th percentile in its place, without a full sort. A one-second loop has
    // 44099 steps and uses index 44054, so a few rare large jumps cannot raise the limit for the
    // seam.
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 999 / 1000), steps.end());
    const int p999 = steps[steps.size() * 999 / 1000];
    EXPECT_LE(std::abs(static_cast<int>(w.samples.front()) - static_cast<int>(w.samples.back())), p999);
  }
}

// gtest allows only letters, digits and underscores in these names. Dropping the six characters of
// "Saund/" and replacing slashes turns "Saund/UI/Cat_0" into "UI_Cat_0".
INSTANTIATE_TEST_SUITE_P(AllClips, SaundClip, ::testing::ValuesIn(all_clips()), [](const ::testing::TestParamInfo<Entry>& p) {
  std::string n = p.param.path.substr(6);
  std::replace(n.begin(), n.end(), '/', '_');
  return n;
});

// Comparing whole sets catches both a clip that was not written and a stray file left in the
// folder. generic_string gives forward slashes, matching the list's paths.
TEST(SaundClips, ExactlyTheGameClipsAreGenerated) {
  std::set<std::string> expected, found;
  for (const auto& e : all_clips()) expected.insert(e.path + ".wav");
  for (const auto& f : fs::recursive_directory_iterator(asset_dir() / "Saund"))
    if (f.is_regular_file()) found.insert(fs::relative(f.path(), asset_dir()).generic_string());
  EXPECT_EQ(found, expected);
  EXPECT_EQ(expected.size(), 54u);  // 50 by the sound board's ids, 4 effects
}

TEST(SaundClips, EveryClipSoundsDifferent) {
  std::map<std::string, std::string> by_content;
  for (const auto& e : all_clips()) {
    const Wav w = read_wav(asset_dir() / (e.path + ".wav"));
    // 44 bytes is the length of a plain PCM header with one "fmt " and one "data" chunk. Files too
    // short for that share the empty key, so a second one is reported as a copy.
    const std::string body = w.bytes.size() > 44 ? w.bytes.substr(44) : std::string();
    const auto [it, fresh] = by_content.emplace(body, e.path);
    EXPECT_TRUE(fresh) << e.path << " is a copy of " << it->second;
  }
}

// Clips of one group sound equally loud: the spread of their integrated
// loudness is small, whatever their peaks.
TEST(SaundClips, EachGroupIsLevelledToOneLoudness) {
  std::map<Kind, std::pair<double, double>> range;
  for (const auto& e : all_clips()) {
    const double l = saund::integrated_lufs(as_float(read_wav(asset_dir() / (e.path + ".wav"))));
    // The first clip of a kind opens the range at its own loudness; for later ones emplace returns
    // the existing entry, which is then widened.
    auto [it, fresh] = range.emplace(e.kind, std::make_pair(l, l));
    it->second.first = std::min(it->second.first, l);
    it->second.second = std::max(it->second.second, l);
  }
  // Stricter than the per-clip test, whose 0.2 on either side of the target would allow a spread
  // of 0.4.
  for (const auto& [kind, r] : range) EXPECT_LE(r.second - r.first, 0.3) << static_cast<int>(kind);
}

// Voices are soft, breathy sounds with swells and onsets, never a steady buzz.
TEST(SaundClips, VoicesAreNeverBuzzy) {
  std::vector<double> crest;
  for (const auto& e : all_clips()) {
    if (e.kind != Kind::Voice) continue;
    const double c = saund::crest_factor(as_float(read_wav(asset_dir() / (e.path + ".wav"))));
    EXPECT_GE(c, 2.5) << e.path;
    crest.push_back(c);
  }
  std::sort(crest.begin(), crest.end());
  // With 24 voices this is index 12 of the sorted list, so at least 12 of them must reach 3.8,
  // while 2.5 is the floor for single clips.
  EXPECT_GE(crest[crest.size() / 2], 3.8);
}

TEST(SaundClips, TheMeterReadsKnownLevels) {
  // A full-scale 1 kHz sine reads -3.01 LUFS; 20 dB down reads 20 LU lower;
  // silence around a short tone does not pull the tone down (gating).
  std::vector<float> sine(44100 * 2);
  for (std::size_t i = 0; i < sine.size(); ++i)
    sine[i] = static_cast<float>(std::sin(2.0 * 3.14159265358979 * 1000.0 * static_cast<double>(i) / 44100.0));
  EXPECT_NEAR(saund::integrated_lufs(sine), -3.01, 0.05);
  std::vector<float> quiet = sine;
  for (float& x : quiet) x *= 0.1f;
  EXPECT_NEAR(saund::integrated_lufs(quiet), -23.01, 0.05);
  // The tone fills seconds 2 to 4 of 6. A plain average over all six would read about 4.8 dB too
  // low, well outside the tolerance of 1.0.
  std::vector<float> padded(44100 * 6, 0.0f);
  std::copy(quiet.begin(), quiet.end(), padded.begin() + 44100 * 2);
  EXPECT_NEAR(saund::integrated_lufs(padded), -23.01, 1.0);  // blocks over the edges count too
  // Changes `sine` in place, which is why `quiet` was copied from it earlier.
  saund::level_to(sine, -20.0);
  EXPECT_NEAR(saund::integrated_lufs(sine), -20.0, 0.1);
}

TEST(SaundClips, GirlVoicesArePitchedClearlyAboveBoyVoices) {
  std::vector<double> gerl, boy;
  int higher = 0;
  for (int e = 0; e < 12; ++e) {
    const double g = pitch_hz(read_wav(asset_dir() / ("Saund/Player/Gerl/Emotion_" + std::to_string(e) + ".wav")));
    const double b = pitch_hz(read_wav(asset_dir() / ("Saund/Player/Boy/Emotion_" + std::to_string(e) + ".wav")));
    EXPECT_GT(g, 150.0) << "Gerl " << e << " has no clear pitch";
    EXPECT_GT(b, 150.0) << "Boy " << e << " has no clear pitch";
    gerl.push_back(g);
    boy.push_back(b);
    // Pairs are compared emotion by emotion: 330 Hz against 270 Hz counts, as the limit is 324.
    // Two of the twelve may miss it, and the medians above 1.3 cover the sets as a whole.
    if (g > 1.2 * b) ++higher;
  }
  std::sort(gerl.begin(), gerl.end());
  std::sort(boy.begin(), boy.end());
  EXPECT_GT(gerl[6], 1.3 * boy[6]);
  EXPECT_GE(higher, 10);
}

TEST(SaundClips, GeneratorIsDeterministic) {
  const fs::path tool = fs::path(FRIZZLE_BIN_DIR) / "tools" / "saundgen" / "saundgen";
  ASSERT_TRUE(fs::exists(tool)) << tool;
  // The process id keeps test runs going on side by side out of each other's folder; clearing it
  // first removes leftovers that would be compared as fresh output.
  const fs::path out = fs::temp_directory_path() / ("saundgen_check_" + std::to_string(::getpid()));
  fs::remove_all(out);
  const std::string cmd = "\"" + tool.string() + "\" --only Saund/UI/ \"" + out.string() + "\"";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  int compared = 0;
  for (const auto& f : fs::recursive_directory_iterator(out)) {
    if (!f.is_regular_file()) continue;
    const fs::path rel = fs::relative(f.path(), out);
    EXPECT_EQ(read_wav(f.path()).bytes, read_wav(asset_dir() / rel).bytes) << rel;
    ++compared;
  }
  // The loop looks only at files the tool wrote, so without this count a run that wrote too few
  // would pass. 17 is the number of UI clips.
  EXPECT_EQ(compared, 17);
  fs::remove_all(out);
}

}  // namespace

namespace {

// Share of a clip's energy below `hz`, from one FFT over the whole clip
// (zero-padded to a power of two).
double energy_below(const Wav& w, double hz) {
  std::size_t n = 1;
  while (n < w.samples.size()) n <<= 1;
  std::vector<std::complex<double>> a(n);
  for (std::size_t i = 0; i < w.samples.size(); ++i) a[i] = w.samples[i] / 32768.0;
  // Reorders the input by bit-reversed index, as the in-place passes below need; with n = 8, entry
  // 1 trades places with entry 4. The i < j test stops a pair from being swapped back.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Each pass joins pairs of half-length transforms into one of length `len`, with wk stepping
  // through the roots of unity.
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const double ang = -2.0 * 3.14159265358979323846 / static_cast<double>(len);
    const std::complex<double> wl(std::cos(ang), std::sin(ang));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> wk(1.0, 0.0);
      for (std::size_t k = 0; k < len / 2; ++k) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        wk *= wl;
      }
    }
  }
  double below = 0, all = 0;
  // Bin 0 is the constant offset, not sound, and for real input the bins above n / 2 mirror those
  // below, so both are left out.
  for (std::size_t k = 1; k < n / 2; ++k) {
    const double e = std::norm(a[k]);
    all += e;
    if (static_cast<double>(k) * 44100.0 / static_cast<double>(n) < hz) below += e;
  }
  return all > 0 ? below / all : 0;
}

// Returns a fraction of full scale, not dB. The divisor is the requested length even where the
// clip ends sooner, so a range past the end reads too low, and `to` must lie at least one sample
// after `from`.
double rms_between(const Wav& w, double from, double to) {
  const auto a = static_cast<std::size_t>(from * 44100.0), b = static_cast<std::size_t>(to * 44100.0);
  double e = 0;
  for (std::size_t i = a; i < b && i < w.samples.size(); ++i) e += static_cast<double>(w.samples[i]) * w.samples[i];
  return std::sqrt(e / static_cast<double>(b - a)) / 32768.0;
}

}  // namespace

TEST(SaundClips, TheSprayIsAMistMostlyBelowSixKilohertz) {
  const Wav w = read_wav(asset_dir() / "Saund/WorkInstrument/Spray.wav");
  ASSERT_FALSE(w.samples.empty());
  EXPECT_GE(energy_below(w, 6000.0), 0.7);
  EXPECT_GE(energy_below(w, 8000.0), 0.85);
}

// The curl tool's loop plays as long as the tool works: no loud start, no
// swell once a loop. Its level in every tenth of a second stays within a
// few dB of the loop's own.
TEST(SaundClips, TheCurlLoopIsEven) {
  const Wav w = read_wav(asset_dir() / "Saund/WorkInstrument/Curl.wav");
  ASSERT_FALSE(w.samples.empty());
  const double len = seconds(w), whole = rms_between(w, 0.0, len);
  EXPECT_LE(rms_between(w, 0.0, 0.01), 2.0 * whole);
  double lo = 1e9, hi = 0;
  // Adding 0.1 repeatedly gathers rounding error; the 1e-9 keeps the last full window from being
  // lost to it. A remainder shorter than 0.1 s is not measured.
  for (double t = 0; t + 0.1 <= len + 1e-9; t += 0.1) {
    const double r = rms_between(w, t, t + 0.1);
    lo = std::min(lo, r);
    hi = std::max(hi, r);
  }
  // 6 dB is about a factor of two between the loudest and quietest window. One silent window makes
  // `lo` zero and the ratio infinite, which fails.
  EXPECT_LE(db(hi / lo), 6.0);
}
