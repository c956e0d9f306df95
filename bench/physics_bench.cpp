#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/AllocCounter.hpp"
#include "platform/BoxCollider2D.hpp"
#include "platform/EdgeCollider2D.hpp"
#include "platform/GameObject.hpp"
#include "platform/Physics2D.hpp"
#include "platform/World.hpp"

using namespace eng;

namespace {
class CallbackCounter : public Component {
  ENG_COMPONENT(CallbackCounter)
 public:
  std::int64_t enters = 0, stays = 0, exits = 0;
  void OnTriggerEnter2D(Collider2D&) override { ++enters; }
  void OnTriggerStay2D(Collider2D&) override { ++stays; }
  void OnTriggerExit2D(Collider2D&) override { ++exits; }
};
}  // namespace

// One fixed step of a salon head: 150 strand boxes hanging from pivots in an
// arc, and a 31-point stroke trail (a trigger edge) that moves every step.
static void BM_PhysicsStep_Salon(benchmark::State& state) {
  World w;
  auto& head = w.create("Hair");
  head.node().set_position(Vec3(0.0f, 0.4f, 0.0f));
  for (int i = 0; i < 150; ++i) {
    const float a = 3.14159265f * (0.1f + 0.8f * static_cast<float>(i) / 149.0f);
    auto& pivot = w.create("Pivot", &head);
    pivot.node().set_local_position(Vec3(0.7f * std::cos(a), 0.5f * std::sin(a), 0.0f));
    pivot.node().set_local_rotation(rotation_z(static_cast<float>(i % 7) * 4.0f - 12.0f));
    auto& strand = w.create("Strand", &pivot);
    strand.set_tag("Hair");
    strand.node().set_local_scale(Vec3(1.0f, 0.6f + 0.004f * static_cast<float>(i), 1.0f));
    strand.add<BoxCollider2D>(Vec2(0.06f, 0.5f), Vec2(0.0f, -0.25f));
    strand.add<CallbackCounter>();
  }
  auto& tool = w.create("Comb");
  auto& edge = tool.add<EdgeCollider2D>();
  edge.set_trigger(true);
  auto& counter = tool.add<CallbackCounter>();
  std::vector<Vec2> trail(31);
  int step = 0;
  auto move_trail = [&] {
    // A wavy stroke sweeping left and right across the head.
    const float sweep = std::sin(static_cast<float>(step) * 0.05f) * 1.2f;
    for (int k = 0; k < 31; ++k) {
      const float t = static_cast<float>(k) / 30.0f;
      trail[static_cast<std::size_t>(k)] =
          Vec2(sweep + 0.15f * std::sin(t * 6.0f + static_cast<float>(step) * 0.1f), -0.6f + 1.6f * t);
    }
    edge.set_points(trail);
    ++step;
  };
  for (int i = 0; i < 200; ++i) {
    move_trail();
    w.physics().fixed_step();
  }
  const auto before = bench::allocations();
  const std::int64_t callbacksBefore = counter.enters + counter.stays + counter.exits;
  std::int64_t steps = 0;
  for (auto _ : state) {
    move_trail();
    w.physics().fixed_step();
    ++steps;
  }
  const double n = steps ? static_cast<double>(steps) : 1.0;
  state.counters["allocs_per_step"] = static_cast<double>(bench::allocations() - before) / n;
  state.counters["tool_callbacks_per_step"] =
      static_cast<double>(counter.enters + counter.stays + counter.exits - callbacksBefore) / n;
}
BENCHMARK(BM_PhysicsStep_Salon)->Unit(benchmark::kMicrosecond);
