#pragma once
#include <cstdint>

namespace benchmark {
class State;
}
namespace eng {
class World;
class Window;
class Renderer;
}

namespace bench {
// Heap allocations made by this process so far (operator new is counted).
std::uint64_t allocations();
// Times one 1/60 s world frame per iteration and reports the heap
// allocations per frame as the counter "allocs_per_frame".
void run_frames(benchmark::State& state, eng::World& world);
// False (and the benchmark skipped) when there is no display to open a
// window on.
bool have_display(benchmark::State& state);
// Draws the world into a headless picture: three frames to warm up, then
// one per iteration. Sets "allocs_per_frame" (before any other counter is
// added: the counters' map allocates).
void draw_picture_frames(benchmark::State& state, eng::World& world, eng::Renderer& renderer);
// Draws the world into the window: five frames to warm up, then one per
// iteration (without stepping it). Returns the frames drawn and sets
// "allocs_per_frame".
std::int64_t draw_window_frames(benchmark::State& state, eng::World& world, eng::Window& window,
                                eng::Renderer& renderer);
}  // namespace bench
