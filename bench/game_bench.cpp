#include <benchmark/benchmark.h>

#include "bench/AllocCounter.hpp"
#include "platform/core/World.hpp"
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
  bench::run_frames(state, w);
}
BENCHMARK(BM_GameFrame_Menu)->Unit(benchmark::kMillisecond);
