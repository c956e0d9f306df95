#pragma once
// The salon with a tool at work, for the per-tool frame benchmarks: the
// chosen character seated, one instrument chosen, the pointer held and
// moving over the hair for a number of frames.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Math.hpp"

namespace benchmark {
class State;
}
namespace eng {
class World;
}

namespace bench {

struct ToolPhase {
  std::string name;  // counter prefix ("shampoo")
  int instrument;    // instrument id chosen for the phase
  int frames;        // frames with the pointer held
  // Pointer place (world units) in frame i of the phase.
  std::function<eng::Vec2(int)> path;
};

class SalonBench {
 public:
  explicit SalonBench(int character = 3);
  ~SalonBench();
  eng::World& world() { return *m_world; }
  // Runs the phases one after another (each: choose, press, held frames,
  // release), twice: the first lap warms what play fills once (every bubble
  // slot used, its routine frame and collider shape made). Reports for the
  // second lap per phase the median frame time in milliseconds
  // ("<name>_median_ms") over its steady part (after `warm` frames), and the
  // heap allocations per frame over all steady parts ("allocs_per_frame").
  void run(benchmark::State& state, const std::vector<ToolPhase>& phases, int warm = 60);

 private:
  void frame();
  void pointer(bool down, eng::Vec2 at);
  std::unique_ptr<eng::World> m_world;
};

// A small loop over the top of the head, where every character has hair.
eng::Vec2 over_hair(int frame);

}  // namespace bench
