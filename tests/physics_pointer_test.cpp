/*
 * Checks which component hears a pointer press, drag and release when colliders overlap, move, are
 * switched off or have not started yet. A test builds a scene in a Stage, feeds it one pointer
 * state per frame and compares the shared log with an expected list. The log keeps the order of
 * events and names the object of each, so a lost, doubled or misdirected event shows as a
 * mismatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/Camera.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/core/World.hpp"

using namespace eng;

namespace {

// Logs what it hears to a vector it does not own, so several objects can share one log and keep
// their events in order. With handles false it declares itself deaf, and a call that still reached
// it would show in the log.
class Presses : public Component {
  ENG_COMPONENT(Presses)
 public:
  explicit Presses(std::vector<std::string>* log, bool handles = true) : m_log(log), m_handles(handles) {}
  bool has_pointer_handler() const override { return m_handles; }
  void OnPointerDown() override { m_log->push_back("down:" + gameObject().name()); }
  void OnPointerDrag() override { m_log->push_back("drag:" + gameObject().name()); }
  void OnPointerUp() override { m_log->push_back("up:" + gameObject().name()); }

 private:
  std::vector<std::string>* m_log;
  bool m_handles;
};

struct Stage {
  World w{AppConfig{}};
  std::vector<std::string> log;
  Camera* cam = nullptr;
  Stage() {
    auto& c = w.create("Main Camera");
    c.node().set_position(Vec3(0.0f, 0.0f, -10.0f));
    cam = &c.add<Camera>();
    w.set_main_camera(cam);
  }
  // A first frame without a press: the handlers start (a press in the
  // frame that starts them is not theirs to hear).
  void start() { frame(false, Vec2(0.0f)); }
  // One frame with the pointer at a world point.
  void frame(bool down, Vec2 world) {
    w.pointer().rawDown = down;
    // The pointer takes screen coordinates, so the world point goes through the camera first and
    // the tests can name places in the units of their colliders.
    w.pointer().rawScreen = Vec2(cam->world_to_screen(Vec3(world, 0.0f)));
    w.step(1.0f / 60.0f);
  }
};

}  // namespace

// The camera stands at z -10, so the smaller z is nearer. The press at (0.1, 0) lies in both
// shapes and goes to the circle at z -0.5, which keeps the drag at (0.5, 0.5) although that is
// 0.71 from its centre and its radius is 0.3.
TEST(PhysicsPointer, PressReachesNearestHandlerDragsAndReleasesWhereverThePointerIs) {
  Stage s;
  auto& back = s.w.create("Back");
  back.node().set_position(Vec3(0.0f, 0.0f, 0.5f));
  back.add<BoxCollider2D>(Vec2(1.0f));
  back.add<Presses>(&s.log);
  auto& front = s.w.create("Front");
  front.node().set_position(Vec3(0.0f, 0.0f, -0.5f));
  front.add<CircleCollider2D>(0.3f);
  front.add<Presses>(&s.log);

  s.start();
  s.frame(true, Vec2(0.1f, 0.0f));
  s.frame(true, Vec2(0.5f, 0.5f));
  s.frame(true, Vec2(2.0f, 1.0f));  // off both colliders
  s.frame(false, Vec2(2.0f, 1.0f));
  s.frame(false, Vec2(0.0f, 0.0f));  // nothing while up
  const std::vector<std::string> expected = {"down:Front", "drag:Front", "drag:Front", "up:Front"};
  EXPECT_EQ(s.log, expected);
  EXPECT_EQ(s.w.physics().pressed(), nullptr);

  // Outside the front circle but on the back box.
  s.log.clear();
  s.frame(true, Vec2(0.45f, -0.45f));
  s.frame(false, Vec2(0.45f, -0.45f));
  EXPECT_EQ(s.log, (std::vector<std::string>{"down:Back", "up:Back"}));
}

// Back is the farthest of the three under the origin, yet it gets the press: the search must pass
// over the deaf cover and the edge instead of stopping at the nearest object.
TEST(PhysicsPointer, ObjectsWithoutHandlerAndEdgesDoNotTakePresses) {
  Stage s;
  auto& back = s.w.create("Back");
  back.node().set_position(Vec3(0.0f, 0.0f, 0.5f));
  back.add<BoxCollider2D>(Vec2(1.0f));
  back.add<Presses>(&s.log);
  auto& cover = s.w.create("Cover");  // nearer, but nothing on it listens
  cover.node().set_position(Vec3(0.0f, 0.0f, -1.0f));
  cover.add<BoxCollider2D>(Vec2(3.0f));
  cover.add<Presses>(&s.log, false);
  auto& stroke = s.w.create("Stroke");
  stroke.node().set_position(Vec3(0.0f, 0.0f, -2.0f));
  stroke.add<EdgeCollider2D>().set_points({Vec2(-1.0f, 0.0f), Vec2(1.0f, 0.0f)});
  stroke.add<Presses>(&s.log);

  s.start();
  s.frame(true, Vec2(0.0f, 0.0f));
  s.frame(false, Vec2(0.0f, 0.0f));
  EXPECT_EQ(s.log, (std::vector<std::string>{"down:Back", "up:Back"}));
  s.log.clear();
  s.frame(true, Vec2(1.0f, 0.0f));  // on the cover and the edge's end only
  s.frame(false, Vec2(1.0f, 0.0f));
  EXPECT_TRUE(s.log.empty());
}

TEST(PhysicsPointer, ReleaseStillReachesADisabledOrMovedCollider) {
  Stage s;
  auto& button = s.w.create("Button");
  auto& box = button.add<BoxCollider2D>(Vec2(0.5f));
  button.add<Presses>(&s.log);
  s.start();
  s.frame(true, Vec2(0.0f, 0.0f));
  // Both changes fall between press and release. The later events must go to the object remembered
  // from the press, since a new search at the pointer would find nothing there.
  box.set_enabled(false);
  button.node().set_position(Vec3(3.0f, 0.0f, 0.0f));
  s.frame(true, Vec2(0.0f, 0.0f));
  s.frame(false, Vec2(0.0f, 0.0f));
  EXPECT_EQ(s.log, (std::vector<std::string>{"down:Button", "drag:Button", "up:Button"}));
  // A destroyed one hears nothing.
  s.log.clear();
  box.set_enabled(true);
  button.node().set_position(Vec3(0.0f));
  s.frame(true, Vec2(0.0f, 0.0f));
  s.w.destroy(button);
  s.frame(true, Vec2(0.0f, 0.0f));
  s.frame(false, Vec2(0.0f, 0.0f));
  EXPECT_EQ(s.log, (std::vector<std::string>{"down:Button"}));
}

TEST(PhysicsPointer, APressBeforeTheHandlerStartedIsIgnoredWithItsDragAndRelease) {
  struct Case {
    const char* what;
    int quietFrames;  // frames before the press
    std::vector<std::string> expected;
  };
  const Case cases[] = {{"press in the first frame", 0, {}},
                        {"press once started", 1, {"start", "down:Pad", "drag:Pad", "up:Pad"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s;
    // Records its Start; a press before it would read unset state.
    class Starts : public Presses {
     public:
      using Presses::Presses;
      void Start() override { m_startLog->push_back("start"); }
      std::vector<std::string>* m_startLog = nullptr;
    };
    auto& pad = s.w.create("Pad");
    pad.add<BoxCollider2D>(Vec2(1.0f));
    auto& handler = pad.add<Starts>(&s.log);
    // Must be set before the first frame, because Start writes through it.
    handler.m_startLog = &s.log;
    for (int i = 0; i < c.quietFrames; ++i) s.frame(false, Vec2(0.0f));
    // With no quiet frame, this step both sees the press and starts the handler. The two frames
    // after it show that an ignored press yields no late drag or release, even with the handler
    // running by then.
    s.frame(true, Vec2(0.1f, 0.0f));
    s.frame(true, Vec2(0.2f, 0.0f));
    s.frame(false, Vec2(0.2f, 0.0f));
    std::vector<std::string> expected = c.expected;
    if (expected.empty()) expected = {"start"};  // it starts in the pressed frame, after the press
    EXPECT_EQ(s.log, expected);
    EXPECT_EQ(s.w.physics().pressed(), nullptr);
  }
}
