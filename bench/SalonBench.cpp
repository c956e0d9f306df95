/*
 * Plays tool strokes in a headless salon and reports what a frame of each costs. The constructor
 * brings the scene up, picks the character and lets things settle; run() then drives the game
 * through its instrument buttons and the raw pointer state, which take effect as frames are
 * stepped. Only the step itself lies between the clock and allocation readings.
 */
#include "bench/SalonBench.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <benchmark/benchmark.h>

#include "bench/AllocCounter.hpp"
#include "game/frame/C_GameMananger.hpp"
#include "game/hair/C_InstrumentButton.hpp"
#include "game/hair/C_InstrumentController.hpp"
#include "game/menu/C_Meny.hpp"
#include "platform/core/Camera.hpp"
#include "platform/core/World.hpp"
#include "scene/Scene0.hpp"

namespace bench {

SalonBench::SalonBench(int character) {
  eng::AppConfig config;
  config.headless = true;
  m_world = std::make_unique<eng::World>(config);
  scene::install(*m_world);
  for (int i = 0; i < 200; ++i) frame();
  // mc_this is used unchecked here and below, so the scene must already be up; the frames above
  // see to that.
  C_Meny::mc_this->m_idPlayerActive = character;
  C_GameMananger::mc_this->OnFaderChange(0);
  // The menu is left out of the strokes.
  m_world->find("Meny")->set_active(false);
  for (int i = 0; i < 120; ++i) frame();
}

SalonBench::~SalonBench() = default;

void SalonBench::frame() { m_world->step(1.0f / 60.0f); }

void SalonBench::pointer(bool down, eng::Vec2 at) {
  const eng::Vec3 s = m_world->main_camera()->world_to_screen({at.x, at.y, 0.0f});
  m_world->pointer().rawScreen = {s.x, s.y};
  m_world->pointer().rawDown = down;
}

void SalonBench::run(benchmark::State& state, const std::vector<ToolPhase>& phases, int warm) {
  using clock = std::chrono::steady_clock;
  std::vector<std::vector<double>> times(phases.size());
  for (std::size_t p = 0; p < phases.size(); ++p) times[p].reserve(static_cast<std::size_t>(phases[p].frames));
  std::uint64_t allocs = 0;
  std::int64_t steady = 0;
  // A first lap of every phase warms what play fills once (every bubble slot
  // used, its routine frame and its collider shape made); the second is measured.
  for (auto _ : state) {
    for (int lap = 0; lap < 2; ++lap) {
      for (std::size_t p = 0; p < phases.size(); ++p) {
        const ToolPhase& ph = phases[p];
        // A button whose _work is already set is not pressed again. One frame then passes before
        // the pointer goes down.
        for (auto& b : C_InstrumentController::mc_this->c_instrumentButton)
          if (b->m_idInstrumet == ph.instrument && !b->_work) b->OnPointerUp();
        frame();
        // Cleared on each lap, so the medians come from the last lap run, while allocs and steady
        // add up over every iteration.
        times[p].clear();
        for (int i = 0; i < ph.frames; ++i) {
          pointer(true, ph.path(i));
          const bool counted = lap == 1 && i >= warm;
          const std::uint64_t a0 = allocations();
          const auto t0 = clock::now();
          frame();
          const auto t1 = clock::now();
          if (counted) {
            allocs += allocations() - a0;
            ++steady;
            times[p].push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
          }
        }
        pointer(false, ph.path(ph.frames));
        frame();
      }
    }
  }
  for (std::size_t p = 0; p < phases.size(); ++p) {
    auto& t = times[p];
    // A phase no longer than the warm-up has no samples and gets no median. With 180 held frames
    // and 60 of warm-up there are 120 samples, and the one at index 60 in sorted order is
    // reported, the upper of the middle two.
    if (t.empty()) continue;
    std::nth_element(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(t.size() / 2), t.end());
    state.counters[phases[p].name + "_median_ms"] = t[t.size() / 2];
  }
  state.counters["allocs_per_frame"] = steady ? static_cast<double>(allocs) / static_cast<double>(steady) : 0.0;
}

// x swings 0.3 either side of 0 and y runs between 0.50 and 0.74. At 0.09 radians a frame one
// sweep in x takes about 70 frames, and y moves 1.7 times as fast, so the path shifts from sweep
// to sweep.
eng::Vec2 over_hair(int frame) {
  const float t = static_cast<float>(frame) * 0.09f;
  return {0.3f * std::sin(t), 0.62f + 0.12f * std::cos(1.7f * t)};
}

}  // namespace bench
