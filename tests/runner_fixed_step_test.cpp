// A window run given --dt steps every frame by it, the first included, so its
// frames keep the times of a headless run's (the web page's tests compare
// the two pictures of one frame).
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.hpp"
#include "platform/core/World.hpp"
#include "runner_fixture.hpp"

using namespace eng;

namespace {

// Keeps the play time each frame ended with.
std::vector<double>& seen_times() {
  // A static inside the function gives each caller the same list, so PlayClock appends to what the
  // test clears before a run and copies after it.
  static std::vector<double> times;
  return times;
}

class PlayClock : public Component {
  ENG_COMPONENT(PlayClock)
 public:
  void Update() override { seen_times().push_back(world().play_time()); }
};

TEST(RunnerFixedStep, TheOptionSaysWhetherTheClockOrTheStepRules) {
  struct Case {
    std::vector<const char*> args;
    bool fixed;
    double dt;
  };
  // The flag follows --dt alone: --headless without it leaves fixedDt false, while dt still holds
  // the default of 1/60.
  const Case cases[] = {
      {{}, false, 1.0 / 60.0},
      {{"--dt", "0.05"}, true, 0.05},
      {{"--headless", "--frames", "2", "--dt", "0.02"}, true, 0.02},
      {{"--headless", "--frames", "2"}, false, 1.0 / 60.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.args.size()) + " args");
    // The parser gets a program name in argv[0], as main would, so the options start at index 1.
    std::vector<const char*> argv{"frizzle"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::ostringstream out, err;
    const app::ParseResult p = app::parse_options(static_cast<int>(argv.size()), argv.data(), out, err);
    ASSERT_TRUE(p.options) << err.str();
    EXPECT_EQ(p.options->fixedDt, c.fixed);
    EXPECT_DOUBLE_EQ(p.options->dt, c.dt);
  }
}

TEST(RunnerFixedStep, AWindowGivenAStepTakesItEveryFrameAsAHeadlessRunDoes) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  app::Game game = runner_test::fixture_game();
  game.build = [](World& w, int i) {
    runner_test::build_fixture(w, i);
    w.create("Clock").add<PlayClock>();
  };
  // The lambda copies game, so build has to be replaced first; a copy taken earlier would install
  // the plain fixture without the clock.
  game.install = [game](World& w) { w.set_scene_builder(game.build); };
  std::vector<std::vector<double>> runs;
  for (const bool headless : {false, true}) {
    SCOPED_TRACE(headless ? "headless" : "window");
    runner_test::reset_fixture();
    seen_times().clear();
    std::vector<std::string> args{"--frames", "5", "--dt", "0.05", "--size", "320x180"};
    if (headless) args.insert(args.begin(), "--headless");
    const runner_test::RunResult r = runner_test::run(args, game);
    ASSERT_EQ(r.status, 0) << r.err;
    runs.push_back(seen_times());
  }
  ASSERT_EQ(runs[0].size(), 5u);
  // Exact equality of all five times, the window's in runs[0] and the headless run's in runs[1];
  // close values are not enough.
  EXPECT_EQ(runs[0], runs[1]);
  // Five steps of 0.05 make 0.25; a window that took no step in its first frame would end at 0.20.
  EXPECT_NEAR(runs[0].back(), 0.25, 1e-5);
}

}  // namespace
