#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/AllocCounter.hpp"
#include "game/frame/C_GameMananger.hpp"
#include "game/hair/C_BubleController.hpp"
#include "game/hair/C_HairController.hpp"
#include "game/hair/C_InstrumentController.hpp"
#include "game/menu/C_Meny.hpp"
#include "platform/core/Camera.hpp"
#include "platform/core/World.hpp"
#include "scene/Scene0.hpp"

namespace {

// The pointer's world point in frame k of a stroke back and forth over the head.
eng::Vec3 stroke_point(int k) {
  const float t = static_cast<float>(k) / 60.0f;
  return {0.5f * std::sin(2.3f * t), 0.5f + 0.22f * std::cos(3.1f * t), 0.0f};
}

void hold(eng::World& w, int k) {
  const eng::Vec3 s = w.main_camera()->world_to_screen(stroke_point(k));
  w.pointer().rawDown = true;
  w.pointer().rawScreen = {s.x, s.y};
}

}  // namespace

// The salon with Pampkin after set-up, one styling tool chosen (instrument id
// as the argument: 3 comb, 5 scissors, 4 hairdryer, 14 the pink spray, 8 the
// curler, 7 the growth tool), and a stroke held over
// the hair: 1200 frames to settle (the physics pools reach their size), then
// the timed frames (no drawing). For the dryer, bubbles are put on the head
// every frame so it has some to blow away.
static void BM_GameFrame_SalonStyle(benchmark::State& state) {
  const int tool = static_cast<int>(state.range(0));
  eng::AppConfig config;
  config.headless = true;
  eng::World w(config);
  scene::install(w);
  for (int i = 0; i < 2; ++i) w.step(1.0f / 60.0f);
  C_Meny::mc_this->m_idPlayerActive = 3;
  C_GameMananger::mc_this->OnFaderChange(0);
  for (int i = 0; i < 180; ++i) w.step(1.0f / 60.0f);
  C_InstrumentController::mc_this->f_ChoiseInstrument(tool, nullptr);
  w.step(1.0f / 60.0f);
  eng::Node& hairGroup = *C_HairController::mc_this->l_usedHair.front()->mt_transParent->parent();
  int k = 0;
  auto frame = [&] {
    hold(w, k);
    if (tool == 4) {
      const eng::Vec3 p = stroke_point(k + 7);
      C_BubleController::mc_this->f_ActivBuble(hairGroup, {p.x, p.y});
    }
    ++k;
    w.step(1.0f / 60.0f);
  };
  for (int i = 0; i < 1200; ++i) frame();
  const auto before = bench::allocations();
  std::int64_t frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      frames ? static_cast<double>(bench::allocations() - before) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_GameFrame_SalonStyle)
    ->ArgName("tool")
    ->Arg(3)
    ->Arg(5)
    ->Arg(4)
    ->Arg(14)
    ->Arg(8)
    ->Arg(7)
    ->Iterations(600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
