// Replayed taps and drags reach the collider's pointer handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.hpp"
#include "runner_fixture.hpp"

using namespace runner_test;

namespace {

// Logs each pointer callback with the frame and screen position the world reports at that moment,
// so a test can compare the whole sequence after the run has ended.
class PadHandler : public eng::Component {
  ENG_COMPONENT(PadHandler)
 public:
  struct Call {
    char what;  // 'd'own, 'g' drag, 'u'p
    // Counted as in the input file's "f": a tap written for frame 2 is expected to log its press
    // with frame 2.
    std::uint64_t frame;
    eng::Vec2 screen;
  };
  // Static because the scene builder creates the component during the run and the tests keep no
  // pointer to it. It outlives a run, so a test that reads it must clear it first.
  static inline std::vector<Call> calls;
  bool has_pointer_handler() const override { return true; }
  void OnPointerDown() override { note('d'); }
  void OnPointerDrag() override { note('g'); }
  void OnPointerUp() override { note('u'); }

 private:
  void note(char what) { calls.push_back({what, world().frame(), world().pointer().screen}); }
};

// The pad's node sits at (0.3, -0.2); its box (0.2 x 0.2) is offset by
// (0.5, 0) so the node's own position lies outside it.
void build_pad(eng::World& w, int) {
  auto& cam = w.create("Main Camera");
  cam.node().set_local_position({0.0f, 0.0f, -10.0f});
  auto& camera = cam.add<eng::Camera>();
  // Half of the 2.5 world units that screen_of spreads over 720 pixels; change both together.
  camera.m_halfHeight = 1.25f;
  w.set_main_camera(&camera);
  auto& table = w.create("Table");
  auto& pad = w.create("Pad", &table);
  pad.node().set_local_position({0.3f, -0.2f, 0.0f});
  pad.add<eng::BoxCollider2D>(eng::Vec2(0.2f, 0.2f), eng::Vec2(0.5f, 0.0f));
  pad.add<PadHandler>();
  auto& off = w.create("Off", &table);
  // Sits at the table's origin with its collider disabled, for the dump test's case of a collider
  // without bounds.
  off.add<eng::BoxCollider2D>(eng::Vec2(0.2f, 0.2f)).set_enabled(false);
}

// World point to screen pixels, y up, for a camera centred on the origin and a 1280x720 screen.
// (0.8, -0.2) gives (640 + 230.4, 360 - 57.6) = (870.4, 302.4).
eng::Vec2 screen_of(eng::Vec2 world) {
  const float upp = 2.5f / 720.0f;
  return {world.x / upp + 640.0f, world.y / upp + 360.0f};
}

TEST(RunnerPointer, TapPressesAndReleasesTheNamedObjectAtItsColliderCentre) {
  PadHandler::calls.clear();
  const auto dir = scratch_dir();
  const std::string input = (dir / "input.jsonl").string();
  write_file(input, "{\"f\": 2, \"tap\": \"Pad\"}\n{\"f\": 5, \"tap\": \"Table/Pad\"}\n");
  const app::Game game{[](eng::World& w) { w.set_scene_builder(build_pad); }, build_pad};
  const RunResult r = run({"--headless", "--frames", "8", "--input", input}, game);
  ASSERT_EQ(r.status, 0) << r.err;
  // Node position plus collider offset: 0.3 + 0.5 = 0.8. A tap aimed at the node itself would miss
  // the box.
  const eng::Vec2 centre = screen_of({0.8f, -0.2f});
  // Fatal on a mismatch, since the loop below indexes four entries. It also shows that a tap
  // produces no drag call.
  ASSERT_EQ(PadHandler::calls.size(), 4u);
  const char what[] = {'d', 'u', 'd', 'u'};
  // Each tap presses on its own frame and releases on the next.
  const std::uint64_t frames[] = {2, 3, 5, 6};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(PadHandler::calls[i].what, what[i]);
    EXPECT_EQ(PadHandler::calls[i].frame, frames[i]);
    EXPECT_NEAR(PadHandler::calls[i].screen.x, centre.x, 1e-2);
    EXPECT_NEAR(PadHandler::calls[i].screen.y, centre.y, 1e-2);
  }
}

TEST(RunnerPointer, DragMovesInAStraightLineAndReleasesAtItsEnd) {
  PadHandler::calls.clear();
  const auto dir = scratch_dir();
  const std::string input = (dir / "input.jsonl").string();
  // From the pad's box to well outside it, over 5 frames.
  write_file(input, "{\"f\": 3, \"drag\": {\"from\": [0.8, -0.2], \"to\": [-0.7, 0.8], \"frames\": 5}}\n");
  const app::Game game{[](eng::World& w) { w.set_scene_builder(build_pad); }, build_pad};
  const RunResult r = run({"--headless", "--frames", "12", "--input", input}, game);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(PadHandler::calls.size(), 7u);  // press, 5 drags, release
  EXPECT_EQ(PadHandler::calls.front().what, 'd');
  EXPECT_EQ(PadHandler::calls.front().frame, 3u);
  const eng::Vec2 from{0.8f, -0.2f}, to{-0.7f, 0.8f};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const auto& c = PadHandler::calls[static_cast<std::size_t>(k)];
    EXPECT_EQ(c.what, 'g');
    EXPECT_EQ(c.frame, 3u + static_cast<std::uint64_t>(k));
    // Step k lies k/5 of the way along: k = 1 gives (0.5, 0.0), already left of the box, whose
    // left edge is at 0.7, and k = 5 gives the end point. The pad that took the press still gets
    // the drags.
    const eng::Vec2 expected = screen_of(from + (to - from) * (static_cast<float>(k) / 5.0f));
    EXPECT_NEAR(c.screen.x, expected.x, 1e-2);
    EXPECT_NEAR(c.screen.y, expected.y, 1e-2);
  }
  // The release has a frame of its own after the last drag: press on 3, drags on 4 to 8, release
  // on 9. It reaches the pad although the pointer is far outside the box.
  const auto& up = PadHandler::calls.back();
  EXPECT_EQ(up.what, 'u');
  EXPECT_EQ(up.frame, 9u);
  EXPECT_NEAR(up.screen.x, screen_of(to).x, 1e-2);
  EXPECT_NEAR(up.screen.y, screen_of(to).y, 1e-2);
}

}  // namespace

namespace {

TEST(RunnerPointer, DumpListsTheColliders) {
  const auto dir = scratch_dir();
  const app::Game game{[](eng::World& w) { w.set_scene_builder(build_pad); }, build_pad};
  const RunResult r = run({"--headless", "--frames", "2", "--dump", "2:" + (dir / "d.json").string()}, game);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto d = nlohmann::ordered_json::parse(read_file(dir / "d.json"));
  // Objects are listed here in the order build_pad creates them: camera 0, Table 1, Pad 2, Off 3.
  // The path check below stops the test if that order changes.
  const auto& pad = d["objects"][2];
  ASSERT_EQ(pad["path"], "Table/Pad");
  ASSERT_TRUE(pad.contains("colliders"));
  ASSERT_EQ(pad["colliders"].size(), 1u);
  const auto& c = pad["colliders"][0];
  EXPECT_EQ(c["type"], "box");
  EXPECT_EQ(c["enabled"], true);
  EXPECT_EQ(c["trigger"], false);
  // The world box of a 0.2 square offset 0.5 to the right of (0.3, -0.2).
  ASSERT_EQ(c["bounds"].size(), 4u);
  // Left, bottom, right, top: the centre (0.8, -0.2) plus and minus half the 0.2 size.
  const double bounds[4] = {0.7, -0.3, 0.9, -0.1};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(c["bounds"][i].get<double>(), bounds[i], 1e-6) << i;
  // A collider out of physics has nothing placed to bound.
  const auto& off = d["objects"][3];
  ASSERT_EQ(off["path"], "Table/Off");
  EXPECT_EQ(off["colliders"][0]["enabled"], false);
  EXPECT_TRUE(off["colliders"][0]["bounds"].is_null());
  // The collider comes first because build_pad adds it before the handler.
  EXPECT_EQ(pad["components"][0]["type"], "BoxCollider2D");
  // Table has no collider, so the key is left out rather than written as an empty list.
  EXPECT_FALSE(d["objects"][1].contains("colliders"));
}

}  // namespace
