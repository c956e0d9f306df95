#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "bench/AllocCounter.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/core/World.hpp"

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
  // Out of line in both benchmarks, so an instruction profile names one step.
  auto one_step = [&]() __attribute__((noinline)) {
    move_trail();
    w.physics().fixed_step();
  };
  for (int i = 0; i < 200; ++i) one_step();
  const auto before = bench::allocations();
  const std::int64_t callbacksBefore = counter.enters + counter.stays + counter.exits;
  const std::int64_t staysBefore = counter.stays;
  std::int64_t steps = 0;
  for (auto _ : state) {
    one_step();
    ++steps;
  }
  const double n = steps ? static_cast<double>(steps) : 1.0;
  state.counters["allocs_per_step"] = static_cast<double>(bench::allocations() - before) / n;
  state.counters["tool_callbacks_per_step"] =
      static_cast<double>(counter.enters + counter.stays + counter.exits - callbacksBefore) / n;
  state.counters["overlaps_per_step"] = static_cast<double>(counter.stays - staysBefore) / n;
}
BENCHMARK(BM_PhysicsStep_Salon)->Unit(benchmark::kMicrosecond);

// The lower bound for the step above: raw Box2D doing only what the step
// must, on the same shapes in the same broad phase (a Box2D dynamic tree, as
// the step uses: the strands' boxes inserted once, in world space, then the
// same moving 30-segment trail without skin): rewrite the trail's segments
// and move their leaves, query the tree with each segment's box and run the
// exact overlap test on every candidate whose box meets the segment's.
static void BM_PhysicsStep_Salon_RawBox2D(benchmark::State& state) {
  World nodes;  // the same node tree, for the strands' world matrices
  auto& head = nodes.create("Hair");
  head.node().set_position(Vec3(0.0f, 0.4f, 0.0f));
  const b2Transform identity(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
  b2DynamicTree tree;
  struct Strand {
    b2PolygonShape poly;
    b2AABB box;
    std::int64_t hit = -1;  // the last step that found it touching the trail
  };
  std::vector<Strand> strands(150);
  for (int i = 0; i < 150; ++i) {
    const float a = 3.14159265f * (0.1f + 0.8f * static_cast<float>(i) / 149.0f);
    auto& pivot = nodes.create("Pivot", &head);
    pivot.node().set_local_position(Vec3(0.7f * std::cos(a), 0.5f * std::sin(a), 0.0f));
    pivot.node().set_local_rotation(rotation_z(static_cast<float>(i % 7) * 4.0f - 12.0f));
    auto& strand = nodes.create("Strand", &pivot);
    strand.node().set_local_scale(Vec3(1.0f, 0.6f + 0.004f * static_cast<float>(i), 1.0f));
    const Mat4 m = strand.node().local_to_world();
    auto at = [&](float x, float y) {
      const glm::vec4 w = m * glm::vec4(x, y, 0.0f, 1.0f);
      return b2Vec2(w.x, w.y);
    };
    const b2Vec2 v[4] = {at(-0.03f, -0.5f), at(0.03f, -0.5f), at(0.03f, 0.0f), at(-0.03f, 0.0f)};
    Strand& s = strands[static_cast<std::size_t>(i)];
    s.poly.Set(v, 4);
    s.poly.m_radius = 0.0f;
    s.poly.ComputeAABB(&s.box, identity, 0);
    tree.CreateProxy(s.box, &s);
  }
  struct Segment {
    b2EdgeShape edge;
    b2AABB box;
    int proxy = -1;
  };
  std::vector<Segment> segments(30);
  std::vector<b2Vec2> trail(31);
  int step = 0;
  std::int64_t overlaps = 0;
  struct Test {
    const b2DynamicTree* tree;
    const Segment* segment;
    const b2Transform* identity;
    std::int64_t step;
    std::int64_t* overlaps;
    bool QueryCallback(int id) {
      auto* s = static_cast<Strand*>(tree->GetUserData(id));  // null: the trail
      if (!s || s->hit == step) return true;
      if (!b2TestOverlap(segment->box, s->box)) return true;
      if (!b2TestOverlap(&segment->edge, 0, &s->poly, 0, *identity, *identity)) return true;
      s->hit = step;
      ++*overlaps;
      return true;
    }
  };
  auto one_step = [&]() __attribute__((noinline)) {
    const float sweep = std::sin(static_cast<float>(step) * 0.05f) * 1.2f;
    for (int k = 0; k < 31; ++k) {
      const float t = static_cast<float>(k) / 30.0f;
      trail[static_cast<std::size_t>(k)] =
          b2Vec2(sweep + 0.15f * std::sin(t * 6.0f + static_cast<float>(step) * 0.1f), -0.6f + 1.6f * t);
    }
    for (std::size_t k = 0; k < 30; ++k) {
      Segment& g = segments[k];
      g.edge.SetTwoSided(trail[k], trail[k + 1]);
      g.edge.m_radius = 0.0f;
      g.edge.ComputeAABB(&g.box, identity, 0);
      if (g.proxy < 0)
        g.proxy = tree.CreateProxy(g.box, nullptr);
      else
        tree.MoveProxy(g.proxy, g.box, b2Vec2(0.0f, 0.0f));
    }
    // A strand already found touching the trail this step is not tested again.
    Test test{&tree, nullptr, &identity, step, &overlaps};
    for (const Segment& g : segments) {
      test.segment = &g;
      tree.Query(&test, g.box);
    }
    ++step;
  };
  for (int i = 0; i < 200; ++i) one_step();
  std::int64_t steps = 0;
  overlaps = 0;
  for (auto _ : state) {
    one_step();
    ++steps;
  }
  benchmark::DoNotOptimize(overlaps);
  state.counters["overlaps_per_step"] = steps ? static_cast<double>(overlaps) / static_cast<double>(steps) : 0.0;
}
BENCHMARK(BM_PhysicsStep_Salon_RawBox2D)->Unit(benchmark::kMicrosecond);
