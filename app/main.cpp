// The `frizzle` program: the game in its window, or a headless run.
#include <iostream>

#include "app/Options.hpp"
#include "app/Runner.hpp"
#include "scene/Scene0.hpp"

int main(int argc, char** argv) {
  app::ParseResult parsed = app::parse_options(argc, argv, std::cout, std::cerr);
  if (!parsed.options) return parsed.exitCode;
  app::Runner runner(std::move(*parsed.options), app::Game{scene::install, scene::build}, std::cerr);
  return runner.run();
}
