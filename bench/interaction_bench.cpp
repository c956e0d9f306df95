#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/AllocCounter.hpp"
#include "platform/core/Camera.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/core/World.hpp"
#include "scene/Scene0.hpp"

namespace {

// A press and release on an object's collider centre, then `frames` frames
// to let what it started play out. Returns the heap allocations it took.
std::uint64_t tap(eng::World& w, const char* path, int frames) {
  const std::uint64_t before = bench::allocations();
  eng::GameObject* o = w.find(path);
  if (!o) return 0;
  eng::Vec3 at = o->node().position();
  for (const auto& c : o->components())
    if (const auto* col = dynamic_cast<const eng::Collider2D*>(c.get())) {
      w.physics().sync();
      at = col->world_center();
      break;
    }
  const eng::Vec3 s = w.main_camera()->world_to_screen(at);
  w.pointer().rawScreen = {s.x, s.y};
  w.pointer().rawDown = true;
  w.step(1.0f / 60.0f);
  w.pointer().rawDown = false;
  for (int i = 0; i < frames; ++i) w.step(1.0f / 60.0f);
  return bench::allocations() - before;
}

}  // namespace

// The menu's interactions once warmed up: a swap to the next monster (with
// its burst, reaction and voice), a tap on the cat and a press on a menu
// button, each with the frames it plays out over. Counters: heap
// allocations per interaction of each kind (0 is the goal).
static void BM_MenuInteractions_Allocs(benchmark::State& state) {
  eng::AppConfig config;
  config.headless = true;
  eng::World w(config);
  scene::install(w);
  for (int i = 0; i < 1200; ++i) w.step(1.0f / 60.0f);
  auto round = [&](std::uint64_t& swap, std::uint64_t& cat, std::uint64_t& button) {
    swap += tap(w, "Meny/Arrows/ArrowForward", 120);
    cat += tap(w, "Meny/BG/Cat", 90);
    button += tap(w, "Meny/Buttons/ButtonRate", 90);
  };
  std::uint64_t swap = 0, cat = 0, button = 0;
  // Every monster three times over: each of its reactions, clips, routine
  // frames and colliders met at least once.
  for (int i = 0; i < 24; ++i) round(swap, cat, button);
  swap = cat = button = 0;
  std::int64_t rounds = 0;
  for (auto _ : state) {
    round(swap, cat, button);
    ++rounds;
  }
  const double n = rounds ? static_cast<double>(rounds) : 1.0;
  const double s = static_cast<double>(swap) / n, c = static_cast<double>(cat) / n,
               b = static_cast<double>(button) / n;
  state.counters["allocs_per_swap"] = s;
  state.counters["allocs_per_cat_tap"] = c;
  state.counters["allocs_per_button"] = b;
}
BENCHMARK(BM_MenuInteractions_Allocs)->Unit(benchmark::kMillisecond)->Iterations(16);
