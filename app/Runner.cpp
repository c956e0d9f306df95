#include "app/Runner.hpp"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/CostReport.hpp"
#include "app/Dump.hpp"
#include "platform/ads/AdNetworkConfig.hpp"
#include "platform/base/AssetError.hpp"
#include "platform/draw/Assets.hpp"
#include "platform/core/Camera.hpp"
#include "platform/draw/Gui.hpp"
#include "platform/sound/Audio.hpp"
#include "platform/window/GuiInspector.hpp"
#include "platform/native/Analytics.hpp"
#include "platform/native/DesktopNative.hpp"
#include "platform/native/NativeDialogs.hpp"
#include "platform/native/UrlOpener.hpp"
#include "platform/draw/Renderer.hpp"
#include "platform/base/Report.hpp"
#include "platform/window/Window.hpp"
#include "platform/core/World.hpp"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace app {

namespace {

constexpr double kMaxFrameTime = 1.0 / 3.0;
constexpr const char* kNoDisplay = "frizzle: cannot open the game window: no display found; try --headless --frames N\n";

// Counts F1 presses as SDL queues them, whatever else reads the events.
int SDLCALL count_f1(void* userdata, SDL_Event* e) {
  if (e->type == SDL_KEYDOWN && e->key.keysym.sym == SDLK_F1 && !e->key.repeat)
    static_cast<std::atomic<int>*>(userdata)->fetch_add(1);
  return 1;
}

// The first frame's work on a thread of its own: joined once, what it threw
// passed on to the joiner; joined at the latest when it goes.
struct FirstFrame {
  std::thread thread;
  CostReport::Moment stepped{}, made{};
  std::exception_ptr failure;
  void join() {
    if (thread.joinable()) thread.join();
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
  }
  FirstFrame() = default;
  FirstFrame(const FirstFrame&) = delete;
  FirstFrame& operator=(const FirstFrame&) = delete;
  ~FirstFrame() {
    if (thread.joinable()) thread.join();
  }
};

// The window's first frame runs on a thread of its own, where there are threads.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kFirstFrameThread = false;
#else
constexpr bool kFirstFrameThread = true;
#endif

// The sound device opens after the first present; what the first frame
// started plays on it from there.
struct CloseSound {
  CloseSound() = default;
  CloseSound(const CloseSound&) = delete;
  CloseSound& operator=(const CloseSound&) = delete;
  ~CloseSound() { eng::Audio::instance().close_device(); }
};

// Art wanted later (warmed into the disk cache) waits for the first present,
// however the run ends.
struct WarmLater {
  std::ostream& err;
  explicit WarmLater(std::ostream& e) : err(e) {}
  WarmLater(const WarmLater&) = delete;
  WarmLater& operator=(const WarmLater&) = delete;
  ~WarmLater() {
    try {
      eng::Assets::instance().hold_warming(false);
    } catch (const std::exception& e) {
      err << e.what() << "\n";
    }
  }
};

// Undone however the loop ends, an exception from the game included.
struct Teardown {
  eng::Renderer& renderer;
  std::atomic<int>& presses;
  Teardown(eng::Renderer& r, std::atomic<int>& p) : renderer(r), presses(p) {}
  Teardown(const Teardown&) = delete;
  Teardown& operator=(const Teardown&) = delete;
  ~Teardown() {
    SDL_DelEventWatch(count_f1, &presses);
    renderer.gui().set_overlay(nullptr);
  }
};

#if defined(__EMSCRIPTEN__)
// The world a page's test hook dumps (frizzle_web_dump), while the window runs.
eng::World* g_pageWorld = nullptr;
#endif

}  // namespace

#if defined(__EMSCRIPTEN__)
// The page's test hook: the scene tree as JSON into `file`; 1 when written.
extern "C" EMSCRIPTEN_KEEPALIVE int frizzle_web_dump(const char* file) {
  std::string error;
  return g_pageWorld && file && write_dump(*g_pageWorld, file, error) ? 1 : 0;
}

// The page's test hook: `address` goes to the game's opener as a button's
// would (refused or opened in a new tab); 0 with no world running.
extern "C" EMSCRIPTEN_KEEPALIVE int frizzle_web_open(const char* address) {
  if (!g_pageWorld || !address) return 0;
  g_pageWorld->open_url(address);
  return 1;
}
#endif

// Goes in the reverse order of the run's locals it stands for.
struct Runner::WindowRun {
  WindowRun(eng::World& w, std::ostream& err) : world(w), warmLater(err) {}
  eng::World& world;
  CloseSound closeSound;
  WarmLater warmLater;
  FirstFrame first;
  std::unique_ptr<eng::Window> window;
  std::unique_ptr<eng::Renderer> renderer;
  std::unique_ptr<eng::GuiInspector> inspector;
  std::atomic<int> f1Presses{0};
  std::unique_ptr<Teardown> teardown;
  int status = 0;
  bool artShown = false;  // a frame drawn with nothing behind a cover
  double frequency = 1.0;
  Uint64 last = 0;
  std::uint64_t frame = 1;
};

Runner::Runner(RunOptions options, Game game, std::ostream& err)
    : m_options(std::move(options)), m_game(std::move(game)), m_err(err) {}

Runner::~Runner() = default;

int Runner::prepare_input() {
  if (m_options.input.empty()) return 0;
  std::string error;
  if (!m_input.load(m_options.input, error)) {
    m_err << error << "\n";
    return 2;
  }
  if (m_input.empty()) return 0;
  // Check the taps against scene 0 as built, on a world of its own that
  // never runs a frame, so the real run starts exactly as it would without
  // the check. What building reports is not part of the run.
  eng::ReportSink previous = eng::set_report_sink([](const eng::Json&) {});
  bool ok = false;
  try {
    eng::World scratch(m_options.app_config());
    if (m_game.install) m_game.install(scratch);
    if (m_game.build) m_game.build(scratch, 0);
    ok = m_input.check_targets(scratch, error);
  } catch (...) {
    eng::set_report_sink(std::move(previous));
    throw;
  }
  eng::set_report_sink(std::move(previous));
  if (!ok) {
    m_err << error << "\n";
    return 2;
  }
  return 0;
}

int Runner::prepare_ad_network() {
  if (m_options.adNetwork.empty()) return 0;
  std::string error;
  // Read once: what was checked is what the run uses.
  if (!eng::ads::AdNetworkConfig::load(m_options.adNetwork, error, &m_options.adNetworkJson)) {
    m_err << error << "\n";
    return 2;
  }
  return 0;
}

int Runner::end_run(int status) {
  m_window.reset();
  m_pictures.reset();
  m_world.reset();
  if (!m_trace.close() && status == 0) {
    m_err << m_trace.failure() << "\n";
    status = kExitOutputFailed;
  }
  return status;
}

int Runner::run() {
  const eng::LogLevel printLevel = m_options.logLevel == "info"      ? eng::LogLevel::Info
                                   : m_options.logLevel == "warning" ? eng::LogLevel::Warning
                                   : m_options.logLevel == "none"    ? eng::LogLevel::None
                                                                     : eng::LogLevel::Error;
  eng::set_log_print_level(printLevel);
  try {
    if (const int status = prepare_ad_network(); status != 0) return status;
    if (const int status = prepare_input(); status != 0) return status;
    if (!m_options.trace.empty()) {
      std::string error;
      if (!m_trace.open(m_options.trace, error)) {
        m_err << error << "\n";
        return kExitOutputFailed;
      }
    }
    int status = 0;
    // A headless run writes an analytics log only when given one, never the
    // player's own; a window run writes the player's unless given another.
    struct AnalyticsLog {
      explicit AnalyticsLog(const RunOptions& o) {
        if (o.headless || !o.analytics.empty()) eng::Analytics::log_to(o.analytics);
      }
      ~AnalyticsLog() { eng::Analytics::log_to_data_folder(); }
    } analyticsLog{m_options};
    // The native side of this machine: our own support dialogs and quit.
    eng::DesktopNative::install();
    eng::NativeDialogs::instance().reset();
    // The world goes before the catch below runs, however the run ends.
    struct DropWorld {
      Runner& runner;
      ~DropWorld() {
        runner.m_window.reset();
        runner.m_pictures.reset();
        runner.m_world.reset();
      }
    } dropWorld{*this};
    m_world = std::make_unique<eng::World>(m_options.app_config());
    eng::World& world = *m_world;
    // A window run hands addresses to the system opener; a headless one
    // only traces them.
    if (!m_options.headless) world.set_url_opener([](std::string_view address) { eng::UrlOpener::open(address); });
    if (m_game.install) m_game.install(world);
    status = m_options.headless ? run_headless(world) : run_window(world);
    return end_run(status);
  } catch (const eng::AssetError& e) {
    m_trace.close();
    m_err << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    m_trace.close();
    m_err << "frizzle: " << e.what() << "\n";
    return 1;
  }
}

bool Runner::write_outputs(eng::World& world, std::uint64_t frame, eng::Renderer* renderer) {
  if (m_trace.failed()) {
    m_err << m_trace.failure() << "\n";
    return false;
  }
  std::string error;
  for (const FrameFile& d : m_options.dumps) {
    if (d.frame != frame) continue;
    if (!write_dump(world, d.file, error)) {
      m_err << error << "\n";
      return false;
    }
  }
  for (const FrameFile& s : m_options.shots) {
    if (s.frame != frame) continue;
    if (!renderer) {
      if (!m_pictures) {
        m_pictures = std::make_unique<eng::Renderer>(world.screen_width(), world.screen_height());
        m_pictures->set_output_size(m_options.width, m_options.height);
      }
      renderer = m_pictures.get();
    }
    try {
      renderer->save_png(world, s.file);
    } catch (const eng::AssetError&) {
      throw;
    } catch (const std::runtime_error& e) {
      m_err << e.what() << "\n";
      return false;
    }
  }
  return true;
}

void Runner::step_frame(eng::World& world, std::uint64_t frame, float dt) {
  m_input.apply(world, frame);
  eng::NativeDialogs::instance().update(world);
  world.step(dt);
}

bool Runner::picture_due(std::uint64_t frame) const {
  return std::any_of(m_options.shots.begin(), m_options.shots.end(),
                     [frame](const FrameFile& s) { return s.frame == frame; });
}

int Runner::run_headless(eng::World& world) {
  const float dt = static_cast<float>(m_options.dt);
  const std::uint64_t frames = *m_options.frames;
  // The GUI runs every frame, as in the window: its windows take the presses
  // they are under and their buttons act whether or not a picture is saved.
  if (!m_pictures) {
    m_pictures = std::make_unique<eng::Renderer>(world.screen_width(), world.screen_height());
    // A portrait size is the phone's screen: the pictures show the landscape
    // band in it, as a window of that size does.
    m_pictures->set_output_size(m_options.width, m_options.height);
  }
  for (std::uint64_t f = 1; f <= frames; ++f) {
    step_frame(world, f, dt);
    if (!picture_due(f)) m_pictures->step_gui(world);
    if (!write_outputs(world, f, nullptr)) return kExitOutputFailed;
    if (world.quit_requested()) break;
  }
  return 0;
}

int Runner::run_window(eng::World& world) {
#if defined(__linux__)
  if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
    m_err << kNoDisplay;
    return 1;
  }
#endif
  m_window = std::make_unique<WindowRun>(world, m_err);
  if (const int status = start_window(*m_window); status >= 0) {
    m_window.reset();
    return status;
  }
#if defined(__EMSCRIPTEN__)
  // The browser calls the frames from its own loop: this does not return,
  // and the run ends in page_frame.
  g_pageWorld = &world;
  emscripten_set_main_loop_arg(page_frame, this, 0, 1);
#endif
  while (window_frame(*m_window)) {
  }
  CostReport::memory(m_err);
  const int status = m_window->status;
  m_window.reset();
  return status;
}

#if defined(__EMSCRIPTEN__)
void Runner::page_frame(void* runner) {
  Runner& r = *static_cast<Runner*>(runner);
  int status = 0;
  try {
    if (r.window_frame(*r.m_window)) return;
    CostReport::memory(r.m_err);
    status = r.end_run(r.m_window->status);
  } catch (const eng::AssetError& e) {
    r.m_err << e.what() << "\n";
    status = 1;
  } catch (const std::exception& e) {
    r.m_err << "frizzle: " << e.what() << "\n";
    status = 1;
  }
  g_pageWorld = nullptr;
  emscripten_cancel_main_loop();
  r.m_window.reset();
  r.m_world.reset();
  r.m_trace.close();
  emscripten_force_exit(status);
}
#endif

int Runner::start_window(WindowRun& run) {
  eng::World& world = run.world;
  FirstFrame& first = run.first;
  // Making the window's renderer is mostly loading the graphics driver, on
  // this thread alone. Meanwhile another steps the first frame and makes the
  // art and the letters it shows; nothing else touches the world or the art
  // until it is joined, just before the renderer takes the art over.
  // Art wanted later (warmed into the disk cache) waits for the first
  // present too.
  eng::Assets::instance().hold_warming(true);
  auto firstFrame = [this, &world, &first] {
    try {
      step_frame(world, 1, m_options.fixedDt ? static_cast<float>(m_options.dt) : 1.0f / 60.0f);
      first.stepped = CostReport::now();
      std::vector<eng::Sprite*> art;
      eng::Renderer::art_in_view(world, art);
      const eng::Camera* cam = world.main_camera();
      const float halfHeight = cam && cam->m_halfHeight > 0.0f ? cam->m_halfHeight : 1.25f;
      eng::Assets::instance().make_ahead(art, static_cast<float>(world.screen_height()) / (2.0f * halfHeight));
      eng::Gui::prepare_fonts(world.screen_height());
      first.made = CostReport::now();
    } catch (...) {
      first.failure = std::current_exception();
    }
  };
  if (kFirstFrameThread) first.thread = std::thread(firstFrame);
  else firstFrame();
  try {
    eng::WindowConfig wc;
    wc.width = m_options.width;
    wc.height = m_options.height;
    run.window = std::make_unique<eng::Window>(wc);
  } catch (const std::exception& e) {
    first.join();
    m_err << "frizzle: cannot open the game window (" << e.what() << "); try --headless --frames N\n";
    return 1;
  }
  // With no display SDL falls back to a driver that shows nothing; only
  // take that when asked for by name (SDL_VIDEODRIVER).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    first.join();
    run.window.reset();
    m_err << kNoDisplay;
    return 1;
  }
  CostReport::step(m_err, "window open");
  run.renderer = std::make_unique<eng::Renderer>(run.window->sdl(), [&first] { first.join(); });
  CostReport::step(m_err, "first frame stepped", first.stepped);
  CostReport::step(m_err, "first art made", first.made);
  CostReport::step(m_err, "renderer made");
  // While a file replays the pointer, the mouse leaves it alone, and the GUI
  // reads the replayed pointer as a headless run's does.
  if (!m_input.empty()) {
    run.window->set_event_hook([](const SDL_Event&, eng::World&) {});
    run.renderer->set_gui_world_pointer(true);
  }
  // A player's window has no inspector; a developer's reads, or edits when asked.
  run.inspector = std::make_unique<eng::GuiInspector>();
  run.inspector->set_editable(m_options.inspector == Inspector::Edit);
  if (m_options.inspector != Inspector::Off)
    run.renderer->gui().set_overlay([inspector = run.inspector.get()](eng::World& w) { inspector->draw(w); });
  SDL_AddEventWatch(count_f1, &run.f1Presses);
  run.teardown = std::make_unique<Teardown>(*run.renderer, run.f1Presses);
  run.frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  run.last = SDL_GetPerformanceCounter();
  return -1;
}

bool Runner::window_frame(WindowRun& run) {
  eng::World& world = run.world;
  eng::Window& window = *run.window;
  eng::Renderer& renderer = *run.renderer;
  const std::uint64_t f = run.frame;
  if (m_options.frames && f > *m_options.frames) return false;
  if (!window.poll_events(world)) return false;
  if (run.f1Presses.exchange(0) % 2 == 1 && m_options.inspector != Inspector::Off) run.inspector->toggle();
  const Uint64 now = SDL_GetPerformanceCounter();
  double dt = f == 1 ? 1.0 / 60.0 : static_cast<double>(now - run.last) / run.frequency;
  run.last = now;
  dt = m_options.fixedDt ? m_options.dt : std::clamp(dt, 0.0, kMaxFrameTime);
  if (f > 1) step_frame(world, f, static_cast<float>(dt));  // the first was stepped as the window opened
  renderer.draw(world);
  if (f == 1) CostReport::step(m_err, "first frame drawn");
  window.present();
  if (!run.artShown && renderer.stats().hidden == 0) {
    run.artShown = true;
    CostReport::step(m_err, "first present with nothing hidden");
  }
  if (f == 1) {
    CostReport::step(m_err, "first present");
    eng::Audio::instance().open_device(world.play_time());
    CostReport::step(m_err, "sound device");
    eng::Assets::instance().hold_warming(false);
    CostReport::step(m_err, "art for later warmed");
#if defined(__EMSCRIPTEN__)
    emscripten_run_script("if (Module.onFirstFrame) Module.onFirstFrame()");
#endif
  }
  m_trace.flush();
  if (!write_outputs(world, f, &renderer)) {
    run.status = kExitOutputFailed;
    return false;
  }
  run.frame = f + 1;
  return !world.quit_requested();
}

}  // namespace app
