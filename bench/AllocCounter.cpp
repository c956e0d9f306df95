/*
 * Counts heap allocations by replacing the global operator new, and runs the timed loops that turn
 * the count into a per-frame figure. Each loop takes the count before and after its timed
 * iterations and divides the difference by the frames it ran. The drawing loops warm up before the
 * first reading, so one-time work stays out of the figure. The count is shared by the whole
 * process, so allocations on other threads are included.
 */
#include "bench/AllocCounter.hpp"

#include "platform/core/World.hpp"
#include "platform/draw/Renderer.hpp"
#include "platform/window/Window.hpp"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {
// Relaxed order is enough: the count guards no other data, and atomic increments are not lost
// between threads.
std::atomic<std::uint64_t> g_allocs{0};
}

namespace bench {
std::uint64_t allocations() { return g_allocs.load(std::memory_order_relaxed); }

void run_frames(benchmark::State& state, eng::World& world) {
  const auto before = allocations();
  std::int64_t frames = 0;
  for (auto _ : state) {
    world.step(1.0f / 60.0f);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      frames ? static_cast<double>(allocations() - before) / static_cast<double>(frames) : 0.0;
}
void draw_picture_frames(benchmark::State& state, eng::World& world, eng::Renderer& renderer) {
  for (int i = 0; i < 3; ++i) renderer.draw(world);  // rasterise and upload once
  const auto before = allocations();
  std::int64_t frames = 0;
  for (auto _ : state) {
    renderer.draw(world);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      frames ? static_cast<double>(allocations() - before) / static_cast<double>(frames) : 0.0;
}

bool have_display(benchmark::State& state) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if ((driver && std::string(driver) == "dummy") || !std::getenv("DISPLAY")) {
    state.SkipWithError("no display");
    // After SkipWithError this loop ends without running its body, so a caller can simply return
    // on false.
    for (auto _ : state) {
    }
    return false;
  }
  return true;
}

std::int64_t draw_window_frames(benchmark::State& state, eng::World& world, eng::Window& window,
                                eng::Renderer& renderer) {
  for (int i = 0; i < 5; ++i) {
    window.poll_events(world);
    renderer.draw(world);
    window.present();
  }
  const auto before = allocations();
  std::int64_t frames = 0;
  for (auto _ : state) {
    window.poll_events(world);
    renderer.draw(world);
    window.present();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      frames ? static_cast<double>(allocations() - before) / static_cast<double>(frames) : 0.0;
  return frames;
}
}  // namespace bench

// Counting replacements of the global allocation functions.
void* operator new(std::size_t n) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken for exhaustion here, so a request for zero
  // bytes asks for one.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Forwards to the single-object form, so an array is counted once.
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
