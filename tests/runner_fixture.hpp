#pragma once
// A small scene built in code for the runner's tests, and helpers to run
// the runner on it and read back what it wrote.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "app/Options.hpp"
#include "app/Runner.hpp"
#include "platform/core/Camera.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Fields.hpp"
#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"

namespace runner_test {

// Records what the pointer looked like in each frame it updated in.
class PointerLog : public eng::Component {
  ENG_COMPONENT(PointerLog)
 public:
  struct Sample {
    std::uint64_t frame;
    bool pressed, held, released;
    eng::Vec2 screen;
  };
  static inline std::vector<Sample> samples;
  static inline int updates = 0;
  void Update() override {
    ++updates;
    const eng::Pointer& p = world().pointer();
    samples.push_back({world().frame(), p.pressed, p.held, p.released, p.screen});
  }
};

// Logs and draws random numbers, so traces have content that depends on
// the seed and the options.
class Chatter : public eng::Component {
  ENG_COMPONENT(Chatter)
 public:
  static inline std::int32_t mc_count = 0;  // class-wide
  std::int32_t m_roll = 0;
  float m_speed = 0.1f;
  bool _activ = true;
  std::string m_label = "chat";
  eng::Vec2 m_offset{0.5f, -0.25f};
  eng::Color m_tint{1.0f, 0.5f, 0.25f, 1.0f};
  void Start() override { ++mc_count; }
  void Update() override {
    m_roll = eng::random().range(0, 1000);
    if (world().frame() % 10 == 0) {
      int h = 0, m = 0;
      world().local_time(h, m);
      eng::log_info("roll " + std::to_string(m_roll) + " at " + std::to_string(h) + ":" + std::to_string(m) +
                    " lang " + std::to_string(world().language()));
    }
    node().translate({m_speed * world().frame_time(), 0.0f, 0.0f});
  }
  // References: "Board/Twin", the camera's object, and a list of a node
  // and an unset entry; one left unset.
  eng::Ref<eng::GameObject> mg_twin;
  eng::Ref<eng::Camera> mc_camera;
  std::vector<eng::Ref<eng::Node>> mt_marks;
  eng::Ref<eng::GameObject> mg_none;
  void Describe(eng::Fields& f) override {
    f.value("m_roll", m_roll);
    f.value("m_speed", m_speed);
    f.value("_activ", _activ);
    f.value("m_label", m_label);
    f.value("m_offset", m_offset);
    f.value("m_tint", m_tint);
    f.value("mc_count", mc_count);
    f.ref("mg_twin", mg_twin);
    f.ref("mc_camera", mc_camera);
    f.refs("mt_marks", mt_marks);
    f.ref("mg_none", mg_none, true);
  }
};

// Camera "Main Camera" at z -10, half-height 1.25; "Board/Button" at
// (0.5, 0.25); two objects named "Twin"; "Board/Sleeper" inactive.
inline void build_fixture(eng::World& w, int) {
  auto& cam = w.create("Main Camera");
  cam.node().set_local_position({0.0f, 0.0f, -10.0f});
  auto& camera = cam.add<eng::Camera>();
  camera.m_halfHeight = 1.25f;
  w.set_main_camera(&camera);
  auto& board = w.create("Board");
  auto& button = w.create("Button", &board);
  button.node().set_local_position({0.5f, 0.25f, 0.0f});
  button.add<PointerLog>();
  auto& chatter = button.add<Chatter>();
  chatter.mg_twin = &w.create("Twin", &board);
  chatter.mc_camera = &camera;
  chatter.mt_marks = {&board.node(), nullptr};
  w.create("Twin");
  auto& sleeper = w.create("Sleeper", &board);
  sleeper.set_tag("Player");
  sleeper.set_active(false);
}

inline app::Game fixture_game() {
  return app::Game{[](eng::World& w) { w.set_scene_builder(build_fixture); }, build_fixture};
}

inline void reset_fixture() {
  PointerLog::samples.clear();
  PointerLog::updates = 0;
  Chatter::mc_count = 0;
}

// A fresh directory for one test's files.
inline std::filesystem::path scratch_dir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  auto dir = std::filesystem::temp_directory_path() / ("frizzle_runner_" + std::to_string(::getpid())) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline void write_file(const std::filesystem::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

inline std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct RunResult {
  int status = -1;
  std::string out, err;
};

// Parses `args` as the command line and runs the game on it.
inline RunResult run(const std::vector<std::string>& args, const app::Game& game) {
  std::vector<const char*> argv{"frizzle"};
  for (const auto& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  RunResult r;
  app::ParseResult parsed = app::parse_options(static_cast<int>(argv.size()), argv.data(), out, err);
  if (!parsed.options) {
    r.status = parsed.exitCode;
  } else {
    app::Runner runner(std::move(*parsed.options), game, err);
    r.status = runner.run();
  }
  r.out = out.str();
  r.err = err.str();
  return r;
}

}  // namespace runner_test
