/*
 * Measures the engine's own frame cost with 2000 small objects under one root, each moved by an
 * Update and turned by a coroutine. The routines are started by hand after a first step, and ten
 * more frames pass before the timed ones, so starting up is not measured.
 */
#include <benchmark/benchmark.h>

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "bench/AllocCounter.hpp"

using namespace eng;

namespace {
// A component that moves its node every frame and runs one endless routine.
class Mover : public Component {
  ENG_COMPONENT(Mover)
 public:
  float phase = 0.0f;
  void Update() override {
    phase += frame_time();
    Vec3 p = node().local_position();
    p.x = phase;
    node().set_local_position(p);
  }
  Routine IESpin() {
    // The loop has no end of its own; the co_await suspends it, giving one turn per frame.
    for (;;) {
      node().rotate_z(frame_time() * 10.0f);
      co_await next_frame();
    }
  }
};
}  // namespace

static void BM_EngineFrame_2000Objects(benchmark::State& state) {
  World w;
  auto& root = w.create("Root");
  for (int i = 0; i < 2000; ++i) {
    auto& o = w.create("Obj", &root);
    o.add<Mover>();
  }
  w.step(1.0f / 60.0f);
  for (auto* c : w.components())
    if (auto* m = dynamic_cast<Mover*>(c)) m->StartRoutine("IESpin", m->IESpin());
  for (int i = 0; i < 10; ++i) w.step(1.0f / 60.0f);
  bench::run_frames(state, w);
}
BENCHMARK(BM_EngineFrame_2000Objects)->Unit(benchmark::kMillisecond);
