#pragma once
// Runs the game: in the window, or headless at a fixed frame time with
// replayed input, a trace, pictures and scene dumps.
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>

#include "app/InputScript.hpp"
#include "app/Options.hpp"
#include "app/Trace.hpp"

namespace eng {
class World;
class Renderer;
}

namespace app {

// What the runner plays: installs the scene builder and templates on a
// world, and builds scene `index` into a world directly (used to check an
// input file against the scene as built, on a world that never runs).
struct Game {
  std::function<void(eng::World&)> install;
  std::function<void(eng::World&, int index)> build;
};

// The exit status of a run whose output (picture, dump, trace) could not be
// written.
constexpr int kExitOutputFailed = 3;

class Runner {
 public:
  // Problems go to `err`, one line each.
  Runner(RunOptions options, Game game, std::ostream& err);
  ~Runner();
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  // The exit status: 0 when the frames ran out, the window was closed or the
  // game quit; 1 when the window cannot open or an asset is missing or
  // broken; 2 for a bad input file (before any frame runs);
  // kExitOutputFailed (3) when a picture, dump or the trace cannot be
  // written (nothing of that file is left).
  int run();

 private:
  int prepare_input();
  // Reads and checks the ad network's file (--ad-network): 2 when it is bad.
  int prepare_ad_network();
  // One frame: the input and native answers due in it, the dialogs, the
  // world's step. Every run form steps its frames through here.
  void step_frame(eng::World& world, std::uint64_t frame, float dt);
  bool picture_due(std::uint64_t frame) const;
  int run_headless(eng::World& world);
  int run_window(eng::World& world);
  // A window run's state from one frame to the next, kept off the stack (a
  // page's frames are called by the browser, after run_window has left).
  struct WindowRun;
  // Opens the window and makes the renderer: -1 when the frames can run,
  // else the exit status.
  int start_window(WindowRun& run);
  // One frame; false once the run is over (run.status tells how).
  bool window_frame(WindowRun& run);
  // Where the run ends after its frames: the status it returns.
  int end_run(int status);
#if defined(__EMSCRIPTEN__)
  static void page_frame(void* runner);
#endif
  // Pictures and dumps due after `frame`, pictures through `renderer`
  // (made on first use when null). False (and a line on err) when one
  // cannot be written, or when the trace could not be.
  bool write_outputs(eng::World& world, std::uint64_t frame, eng::Renderer* renderer);

  RunOptions m_options;
  Game m_game;
  std::ostream& m_err;
  InputScript m_input;
  Trace m_trace;
  std::unique_ptr<eng::Renderer> m_pictures;  // headless pictures
  std::unique_ptr<eng::World> m_world;
  std::unique_ptr<WindowRun> m_window;
};

}  // namespace app
