#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "bench/AllocCounter.hpp"
#include "game/frame/C_GameMananger.hpp"
#include "game/hair/C_HairBend.hpp"
#include "game/hair/C_InstrumentController.hpp"
#include "game/menu/C_Meny.hpp"
#include "platform/core/Camera.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/draw/Renderer.hpp"
#include "platform/window/Window.hpp"
#include "scene/Scene0.hpp"

namespace {

// The salon with Pampkin, the comb drawn back and forth over the hair for
// five seconds so that the strands stand turned and bent.
void combed_salon(eng::World& w) {
  scene::install(w);
  for (int i = 0; i < 2; ++i) w.step(1.0f / 60.0f);
  C_Meny::mc_this->m_idPlayerActive = 3;
  C_GameMananger::mc_this->OnFaderChange(0);
  for (int i = 0; i < 180; ++i) w.step(1.0f / 60.0f);
  C_InstrumentController::mc_this->f_ChoiseInstrument(3, nullptr);
  for (int k = 0; k < 300; ++k) {
    const float t = static_cast<float>(k) / 60.0f;
    const eng::Vec3 p{0.5f * std::sin(2.3f * t), 0.5f + 0.22f * std::cos(3.1f * t), 0.0f};
    const eng::Vec3 s = w.main_camera()->world_to_screen(p);
    w.pointer().rawDown = true;
    w.pointer().rawScreen = {s.x, s.y};
    w.step(1.0f / 60.0f);
  }
}

// Every strand drawn straight, as before the strands bent.
void straighten(eng::World& w) {
  w.for_each_object([](eng::GameObject& o) {
    if (auto* b = o.get<C_HairBend>(); b && b->ms_hair) b->ms_hair->clear_bend();
  });
}

int bent_strands(eng::World& w) {
  int n = 0;
  w.for_each_object([&n](eng::GameObject& o) {
    if (auto* b = o.get<C_HairBend>(); b && b->ms_hair && b->ms_hair->bent()) ++n;
  });
  return n;
}

}  // namespace

// One salon frame drawn, the combed strands bent (argument 1) or drawn
// straight (0, the frame as it was before): headless, by the software
// renderer.
static void BM_DrawSoftware_Salon(benchmark::State& state) {
  eng::AppConfig c;
  eng::World w(c);
  combed_salon(w);
  if (state.range(0) == 0) straighten(w);
  eng::Renderer r(w.screen_width(), w.screen_height());
  bench::draw_picture_frames(state, w, r);
  state.counters["bent"] = bent_strands(w);
}
BENCHMARK(BM_DrawSoftware_Salon)->ArgName("bent")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same in a window without vsync. Needs a display; run under
// `xvfb-run -s "-screen 0 1280x720x24"`.
static void BM_DrawWindow_Salon(benchmark::State& state) {
  if (!bench::have_display(state)) return;
  eng::AppConfig c;
  c.headless = false;
  eng::World w(c);
  combed_salon(w);
  if (state.range(0) == 0) straighten(w);
  eng::Window win(eng::WindowConfig{"Frizzle bench", 1280, 720, false});
  eng::Renderer r(win.sdl());
  SDL_RenderSetVSync(r.sdl(), 0);
  bench::draw_window_frames(state, w, win, r);
  state.counters["bent"] = bent_strands(w);
}
BENCHMARK(BM_DrawWindow_Salon)->ArgName("bent")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
