#include <benchmark/benchmark.h>

#include "bench/SalonBench.hpp"

// The salon after set-up: 600 frames of the shampoo held and moving over the
// hair (a bubble every frame it is over a strand, the ring wrapping), then
// 600 of the shower and 600 of the towel. No drawing.
static void BM_GameFrame_SalonWash(benchmark::State& state) {
  bench::SalonBench salon;
  salon.run(state, {{"shampoo", 0, 600, bench::over_hair},
                    {"shower", 1, 600, bench::over_hair},
                    {"towel", 2, 600, bench::over_hair}});
}
BENCHMARK(BM_GameFrame_SalonWash)->Unit(benchmark::kMillisecond)->Iterations(1);
