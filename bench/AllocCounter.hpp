#pragma once
#include <cstdint>

namespace benchmark {
class State;
}
namespace eng {
class World;
}

namespace bench {
// Heap allocations made by this process so far (operator new is counted).
std::uint64_t allocations();
// Times one 1/60 s world frame per iteration and reports the heap
// allocations per frame as the counter "allocs_per_frame".
void run_frames(benchmark::State& state, eng::World& world);
}  // namespace bench
