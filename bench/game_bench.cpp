#include <benchmark/benchmark.h>

#include "bench/AllocCounter.hpp"
#include "platform/World.hpp"
#include "scene/Scene0.hpp"

// One frame of the menu in steady play: the carousel waiting with its arrows
// bobbing, the scenery moving and the music playing (headless, no drawing).
static void BM_GameFrame_Menu(benchmark::State& state) {
  eng::AppConfig config;
  config.headless = true;
  eng::World w(config);
  scene::install(w);
  // Past the spider's first descent, whose tap box is built on first use.
  for (int i = 0; i < 1200; ++i) w.step(1.0f / 60.0f);
  const auto before = bench::allocations();
  std::int64_t frames = 0;
  for (auto _ : state) {
    w.step(1.0f / 60.0f);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      frames ? static_cast<double>(bench::allocations() - before) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_GameFrame_Menu)->Unit(benchmark::kMillisecond);
