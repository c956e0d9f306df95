// Long headless play with photos: what the art holds follows what was drawn
// lately, so peak memory levels off instead of growing with every visit.
#include <cstdint>
#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "process_fixture.hpp"

namespace {

using process_test::Scratch;

// Random visits: arrows on the menu, a monster chosen, a few table slots,
// instruments and strokes over the salon, then the photo, again and again.
void write_random_play(const std::string& file, std::uint32_t seed, std::uint64_t frames) {
  std::mt19937 r(seed);
  const auto pick = [&r](int lo, int hi) { return lo + static_cast<int>(r() % static_cast<std::uint32_t>(hi - lo + 1)); };
  const auto coord = [&pick] { return std::to_string(pick(-150, 150) / 100.0); };
  std::ofstream out(file);
  std::uint64_t f = 30;
  while (f + 2000 < frames) {
    for (int k = pick(0, 7); k > 0; --k, f += 40)
      out << "{\"f\": " << f << ", \"down\": [1.02, -0.38]}\n{\"f\": " << f + 1 << ", \"up\": [1.02, -0.38]}\n";
    out << "{\"f\": " << f << ", \"down\": [0.0, -0.1]}\n{\"f\": " << f + 1 << ", \"up\": [0.0, -0.1]}\n";
    f += 300;
    for (int k = pick(3, 12); k > 0; --k) {
      const int what = pick(0, 9);
      if (what < 3) {
        out << "{\"f\": " << f << ", \"tap\": \"Game/TableArrowRight\"}\n";
        f += 40;
      } else if (what < 6) {
        out << "{\"f\": " << f << ", \"tap\": \"Instrument_" << pick(0, 3) << "\"}\n";
        f += 20;
      }
      const int n = pick(5, 60);
      out << "{\"f\": " << f << ", \"drag\": {\"from\": [" << coord() << ", " << coord() << "], \"to\": [" << coord()
          << ", " << coord() << "], \"frames\": " << n << "}}\n";
      f += static_cast<std::uint64_t>(n) + 10;
    }
    out << "{\"f\": " << f << ", \"tap\": \"Game/ButtonPhoto\"}\n";
    f += 600;
  }
}

// The sanitizers' build (FRIZZLE_SANITIZE) says so to every source.
#if defined(FRIZZLE_SANITIZED)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

}  // namespace

TEST(RunnerLongPlay, PeakMemoryOverHundredsOfThousandsOfFramesWithPhotosStaysNearTheFirstTenThousand) {
  // The sanitizers' own bookkeeping (freed blocks held in quarantine) is
  // not the game's memory.
  if (kSanitized) GTEST_SKIP() << "peak memory is measured without the sanitizers";
  Scratch dir("long-play");
  ASSERT_FALSE(dir.path().empty());
  constexpr std::uint64_t kLong = 300000;
  write_random_play(dir / "play.jsonl", 777, kLong);
  const auto play = [&dir](std::uint64_t frames) {
    return process_test::run({"--headless", "--frames", std::to_string(frames), "--seed", "777", "--size", "1280x800",
                              "--dt", "0.037", "--input", dir / "play.jsonl", "--trace", dir / "trace.jsonl"},
                             dir.path(), {{"XDG_CACHE_HOME", dir / "cache"}});
  };
  const process_test::Result first = play(10000);
  ASSERT_EQ(first.status, 0) << first.err;
  const process_test::Result whole = play(kLong);
  ASSERT_EQ(whole.status, 0) << whole.err;
  // The play went through many visits and photos.
  const std::string trace = process_test::slurp(dir / "trace.jsonl");
  std::size_t loads = 0;
  for (std::size_t at = trace.find("\"ev\":\"scene\""); at != std::string::npos; at = trace.find("\"ev\":\"scene\"", at + 1))
    ++loads;
  EXPECT_GT(loads, 150u);
  EXPECT_LT(whole.maxRssKb, first.maxRssKb + 40 * 1024)
      << "peak resident memory " << first.maxRssKb / 1024 << " MB after 10000 frames, " << whole.maxRssKb / 1024
      << " MB after " << kLong;
}
