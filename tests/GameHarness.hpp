#pragma once
// Drives scene 0 (or a fixture) headlessly and records what the game reports.
#include <string>
#include <vector>

#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"
#include "scene/Scene0.hpp"

namespace testing_game {

struct Recorder {
  std::vector<eng::Json> lines;
  eng::ReportSink previous;
  Recorder() {
    previous = eng::set_report_sink([this](const eng::Json& j) { lines.push_back(j); });
  }
  ~Recorder() { eng::set_report_sink(std::move(previous)); }
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Sounds played, as "channel:clip", in order.
  std::vector<std::string> sounds(const std::string& op = "play") const {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l["ev"] == "sound" && l["op"] == op)
        out.push_back(l["channel"].get<std::string>() + ":" + l["clip"].get<std::string>());
    return out;
  }
  int count_sound(const std::string& clip) const {
    int n = 0;
    for (const auto& l : lines)
      if (l["ev"] == "sound" && l["op"] == "play" && l["clip"] == clip) ++n;
    return n;
  }
  std::vector<std::string> triggers() const {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l["ev"] == "trigger") out.push_back(l["trigger"].get<std::string>());
    return out;
  }
  int errors() const {
    int n = 0;
    for (const auto& l : lines)
      if (l["ev"] == "log" && l["level"] == "error") ++n;
    return n;
  }
  void clear() { lines.clear(); }
};

inline eng::AppConfig config(int w = 1280, int h = 720, std::uint32_t seed = 1) {
  eng::AppConfig c;
  c.width = w;
  c.height = h;
  c.seed = seed;
  c.headless = true;
  // The game's own tests run with banners and interstitials that never
  // finish loading: nothing covers the game, a fade never waits for an ad,
  // and no retry draws from the random source (the services' tests set
  // their own answers).
  c.adNetwork = R"({"banner": {"default": {"delay": 3600}}, "interstitial": {"default": {"delay": 3600}}})";
  return c;
}

// A world running scene 0.
struct Game {
  eng::World world;
  explicit Game(eng::AppConfig c = config()) : world(std::move(c)) { scene::install(world); }
  void frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) world.step(dt);
  }
  void seconds(float s, float dt = 1.0f / 60.0f) {
    const int n = static_cast<int>(s / dt + 0.5f);
    frames(n, dt);
  }
};

}  // namespace testing_game
