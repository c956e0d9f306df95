#include "platform/base/Random.hpp"

namespace eng {

int Random::range(int a, int b) {
  if (b <= a) return a;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  const std::uint64_t r = static_cast<std::uint64_t>(m_gen());
  return static_cast<int>(a + static_cast<std::int64_t>((r * span) >> 32));
}

float Random::range(float a, float b) {
  // 24 bits of the draw over [0, 2^24] inclusive, so both ends can come out.
  constexpr std::uint32_t kSteps = 1u << 24;
  const std::uint32_t r = static_cast<std::uint32_t>(m_gen()) % (kSteps + 1);
  const double u = static_cast<double>(r) / kSteps;
  return static_cast<float>(a + (static_cast<double>(b) - a) * u);
}

}  // namespace eng
