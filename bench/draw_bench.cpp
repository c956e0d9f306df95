/*
 * Measures the drawing of one crowded, unmoving scene, once into a picture and once into a real
 * window. Both benchmarks build the same kind of world, step it a single time and then only draw
 * it, so game logic stays out of the timings. The strand sprites are recoloured variants that must
 * be registered under their names before the scene asks for them.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocCounter.hpp"
#include "platform/draw/Assets.hpp"
#include "platform/core/Camera.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/draw/Renderer.hpp"
#include "platform/draw/SpriteView.hpp"
#include "platform/window/Window.hpp"
#include "platform/core/World.hpp"

using namespace eng;

namespace {

// Three strand forms in eight colours, as the game makes them.
void register_strands() {
  static const char* const kBase[8] = {"#2b2220", "#7a4a2a", "#f2cf6b", "#e2752e",
                                       "#ff7fc0", "#6cc6f2", "#5ec46a", "#9a6ae0"};
  static const char* const kShade[8] = {"#151010", "#4f2e18", "#c9a040", "#b0531b",
                                        "#d8559c", "#3b97c7", "#3a9446", "#6e44b3"};
  static const char* const kLight[8] = {"#5a4a46", "#a8744c", "#fff0b0", "#f7a66a",
                                        "#ffc4e2", "#b8e6fb", "#a6e8ae", "#c7a8f5"};
  // Each variant swaps three marker colours in the form's picture for a base, a shade and a light
  // tone. Form D in colour 0 becomes "D_0_2", made from "hair_D"; build_scene puts together the
  // same names, so the two must change together.
  for (const char* form : {"D", "S", "W"})
    for (int c = 0; c < 8; ++c)
      Assets::instance().register_variant(std::string(form) + "_" + std::to_string(c) + "_2",
                                          std::string("hair_") + form,
                                          {{"#ff00ff", kBase[c]}, {"#b000b0", kShade[c]}, {"#ff99ff", kLight[c]}});
}

// 600 views of mixed sizes: the room, 300 strands, 150 bubbles, 149 particles.
void build_scene(World& w) {
  auto& cam = w.create("Camera");
  cam.node().set_local_position(Vec3(0, 0, -10));
  auto& camera = cam.add<Camera>();
  // The view is 2.5 units high, and at 1280 by 720 about 4.44 wide, so the random places below, at
  // most 2.2 from the middle, keep every centre in view.
  camera.m_halfHeight = 1.25f;
  w.set_main_camera(&camera);
  register_strands();
  Random rnd(7);
  auto add = [&](const std::string& sprite, Vec3 pos, float scale, float turn, Color tint) {
    auto& o = w.create(sprite);
    o.node().set_local_position(pos);
    o.node().set_local_scale(Vec3(scale, scale, 1));
    o.node().set_local_rotation(rotation_z(turn));
    o.add<SpriteView>(Assets::instance().sprite(sprite), tint);
  };
  // Depths are kept in bands towards the camera at z -10: the room at 10, strands from 5 to 0,
  // bubbles from 0 to -1, particles from -1 to -2.
  add("menu_room", Vec3(0, 0, 10), 1.0f, 0.0f, Color());
  const char* forms[3] = {"D", "S", "W"};
  // 3 and 8 share no factor, so the strands run through all 24 form and colour pairs before
  // repeating. Strand 10, for example, is "S_2_2".
  for (int i = 0; i < 300; ++i)
    add(std::string(forms[i % 3]) + "_" + std::to_string(i % 8) + "_2",
        Vec3(rnd.range(-2.0f, 2.0f), rnd.range(-1.0f, 1.0f), rnd.range(0.0f, 5.0f)), rnd.range(0.8f, 1.6f),
        rnd.range(-40.0f, 40.0f), Color());
  for (int i = 0; i < 150; ++i)
    add("bubble", Vec3(rnd.range(-2.0f, 2.0f), rnd.range(-1.2f, 1.2f), rnd.range(-1.0f, 0.0f)), rnd.range(0.5f, 2.5f),
        0.0f, Color(1, 1, 1, 0.8f));
  const char* bits[4] = {"spark", "dot", "star", "heart"};
  for (int i = 0; i < 149; ++i)
    add(bits[i % 4], Vec3(rnd.range(-2.2f, 2.2f), rnd.range(-1.2f, 1.2f), rnd.range(-2.0f, -1.0f)),
        rnd.range(0.6f, 1.5f), rnd.range(0.0f, 360.0f), Color(1, 0.9f, 0.6f, rnd.range(0.4f, 1.0f)));
}

AppConfig hd() {
  AppConfig c;
  c.width = 1280;
  c.height = 720;
  return c;
}

}  // namespace

static void BM_DrawSoftware_600Sprites(benchmark::State& state) {
  World w(hd());
  build_scene(w);
  Renderer r(1280, 720);
  w.step(1.0f / 60.0f);
  bench::draw_picture_frames(state, w, r);
  state.counters["sprites"] = r.stats().items;
  state.counters["batches"] = r.stats().batches;
}
BENCHMARK(BM_DrawSoftware_600Sprites)->Unit(benchmark::kMillisecond);

// The same scene in a real window (vsync on), for frames per second held.
// Needs a display; run under `xvfb-run -s "-screen 0 1280x720x24"`.
// state.range(0): 1 with vsync (frames per second held), 0 without (headroom).
static void BM_DrawWindow_600Sprites(benchmark::State& state) {
  // have_display() has already marked the benchmark as skipped and run its loop, so nothing is
  // left to do here.
  if (!bench::have_display(state)) return;
  World w(hd());
  build_scene(w);
  Window win(WindowConfig{"Frizzle bench", 1280, 720, false});
  // Made from the window's SDL handle and declared after the window, so it is destroyed first.
  Renderer r(win.sdl());
  if (state.range(0) == 0) SDL_RenderSetVSync(r.sdl(), 0);
  w.step(1.0f / 60.0f);
  const std::int64_t frames = bench::draw_window_frames(state, w, win, r);
  SDL_RendererInfo info;
  SDL_GetRendererInfo(r.sdl(), &info);
  // The label names the SDL driver in use and says vsync only when the renderer reports it, so a
  // result can be read with the mode it really ran in.
  state.SetLabel(std::string(info.name) + ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " vsync" : ""));
  // A rate counter is divided by the elapsed time: 180 timed frames in 3 seconds give 60. The
  // warm-up frames are not in the number.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
// Real time is used because waiting for vsync takes hardly any processor time, which would make
// the rate look far too high.
BENCHMARK(BM_DrawWindow_600Sprites)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
