#pragma once
#include <cstdint>

namespace bench {
// Heap allocations made by this process so far (operator new is counted).
std::uint64_t allocations();
}  // namespace bench
