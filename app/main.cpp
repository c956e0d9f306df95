// The `frizzle` program: the game in its window, or a headless run.
#include <iostream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/CostReport.hpp"
#include "app/Options.hpp"
#include "app/Runner.hpp"
#include "scene/Scene0.hpp"

int main(int argc, char** argv) {
  app::CostReport::start();
#if defined(__GLIBC__)
  // Big blocks (pictures being made, read from the cache or uploaded) are
  // mapped for themselves and go back to the system when freed. Left to
  // itself malloc raises this bound to the biggest block freed so far, and
  // the next pictures then stay in the arenas after they are freed.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  app::ParseResult parsed = app::parse_options(argc, argv, std::cout, std::cerr);
  if (!parsed.options) return parsed.exitCode;
  const app::Game game = parsed.options->scene == "sdk-panel" ? app::Game{scene::install_sdk_panel, scene::build_sdk_panel}
                                                               : app::Game{scene::install, scene::build};
  app::Runner runner(std::move(*parsed.options), game, std::cerr);
  return runner.run();
}
