// The `frizzle` program: the game in its window, or a headless run.
#include <iostream>

#include "app/CostReport.hpp"
#include "app/Options.hpp"
#include "app/Runner.hpp"
#include "scene/Scene0.hpp"

int main(int argc, char** argv) {
  app::CostReport::start();
  app::ParseResult parsed = app::parse_options(argc, argv, std::cout, std::cerr);
  if (!parsed.options) return parsed.exitCode;
  const app::Game game = parsed.options->scene == "sdk-panel" ? app::Game{scene::install_sdk_panel, scene::build_sdk_panel}
                                                               : app::Game{scene::install, scene::build};
  app::Runner runner(std::move(*parsed.options), game, std::cerr);
  return runner.run();
}
