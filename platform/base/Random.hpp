#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The one random source of a world. Seedable; a seeded run repeats exactly.
// Built on mt19937's raw output (fixed by the standard) with our own range
// mapping, so the numbers are the same with every standard library.
class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : m_gen(seed) {}
  void seed(std::uint32_t s) { m_gen.seed(s); }

  // Uniform integer in [a, b): b is never drawn. Gives a when b <= a.
  int range(int a, int b);
  // Uniform real between a and b, both ends possible.
  float range(float a, float b);

 private:
  std::mt19937 m_gen;
};

}  // namespace eng
