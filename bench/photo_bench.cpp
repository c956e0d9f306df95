#include <benchmark/benchmark.h>

#include "game/frame/C_GameMananger.hpp"
#include "game/frame/C_Variable.hpp"
#include "game/menu/C_Meny.hpp"
#include "game/photo/C_Photo.hpp"
#include "platform/draw/Renderer.hpp"
#include "platform/core/World.hpp"
#include "scene/Scene0.hpp"

// The photo button's frame on the headless path: the salon posed before the
// backdrop and captured by the main camera into a screen-sized picture
// (render, read-back, upload, sprite), at the screen sizes of the arguments.
static void BM_PhotoCapture(benchmark::State& state) {
  eng::AppConfig config;
  config.headless = true;
  config.width = static_cast<int>(state.range(0));
  config.height = static_cast<int>(state.range(1));
  eng::World w(config);
  scene::install(w);
  // A third argument of 1 draws on this thread alone, as before the bands.
  if (state.range(2) == 1) eng::Renderer::ensure_current().set_raster_threads(1);
  for (int i = 0; i < 2; ++i) w.step(1.0f / 60.0f);
  C_Meny::mc_this->m_idPlayerActive = 3;
  C_GameMananger::mc_this->OnFaderChange(2);
  for (int i = 0; i < 180; ++i) w.step(1.0f / 60.0f);
  C_Photo& photo = *C_Photo::mc_this;
  const eng::Vec3 pos = photo.mg_player->node().local_position();
  for (auto _ : state) {
    state.PauseTiming();
    // Back to the salon as it was before the press.
    photo.m_photto = false;
    photo.StopAllRoutines();
    photo.mg_table->set_active(true);
    photo.mg_player->set_active(true);
    photo.mg_player->node().set_local_position(pos);
    photo.mg_player->node().set_local_scale({1.0f, 1.0f, 1.0f});
    photo.mg_ramka->set_active(false);
    photo.mg_photo->set_active(false);
    state.ResumeTiming();
    photo.f_Photo();
    benchmark::DoNotOptimize(photo.ms_sprite);
  }
}
BENCHMARK(BM_PhotoCapture)
    ->Args({1280, 720, 0})
    ->Args({1920, 1080, 0})
    ->Args({1280, 720, 1})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond)->MinTime(2.0);
