#include <gtest/gtest.h>
#include <malloc.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/core/World.hpp"

using namespace eng;

namespace {

// Records every trigger callback of its object as "<kind>:<self>-<other>".
class TriggerLog : public Component {
  ENG_COMPONENT(TriggerLog)
 public:
  explicit TriggerLog(std::vector<std::string>* log) : m_log(log) {}
  int enters = 0, stays = 0, exits = 0;
  float lastFrameTime = -1.0f;
  void OnTriggerEnter2D(Collider2D& other) override { note("enter", other, enters); }
  void OnTriggerStay2D(Collider2D& other) override { note("stay", other, stays); }
  void OnTriggerExit2D(Collider2D& other) override { note("exit", other, exits); }

 private:
  void note(const char* kind, Collider2D& other, int& counter) {
    ++counter;
    lastFrameTime = frame_time();
    if (m_log) m_log->push_back(std::string(kind) + ":" + gameObject().name() + "-" + other.gameObject().name());
  }
  std::vector<std::string>* m_log;
};

// A vertical stroke at x from y -2 to 2, as a trail of points.
void vertical_stroke(EdgeCollider2D& e, float x) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= 8; ++i) pts.push_back(Vec2(x, -2.0f + 0.5f * static_cast<float>(i)));
  e.set_points(pts);
}

struct Sweep {
  World w;
  GameObject& tool = w.create("Tool");
  GameObject& strand = w.create("Strand");
  EdgeCollider2D& edge = tool.add<EdgeCollider2D>();
  BoxCollider2D& box = strand.add<BoxCollider2D>(Vec2(1.0f, 1.0f));
  TriggerLog& toolLog = tool.add<TriggerLog>(nullptr);
  TriggerLog& strandLog = strand.add<TriggerLog>(nullptr);
  Sweep() {
    edge.set_trigger(true);
    strand.set_tag("Hair");
  }
  // Step k puts the stroke at x = -2.05 + 0.1 k: overlapping for k = 16..25.
  void step(int k) {
    vertical_stroke(edge, -2.05f + 0.1f * static_cast<float>(k));
    w.step(Physics2D::kFixedStep);
  }
};

// A bubble: it disables its own collider when a tool touches it.
class Popper : public Component {
  ENG_COMPONENT(Popper)
 public:
  int stays = 0, exits = 0;
  void OnTriggerStay2D(Collider2D&) override {
    ++stays;
    gameObject().get<CircleCollider2D>()->set_enabled(false);
  }
  void OnTriggerExit2D(Collider2D&) override { ++exits; }
};

}  // namespace

TEST(PhysicsTriggers, EdgeSweptAcrossBoxEntersStaysEachStepAndExitsOnce) {
  Sweep s;
  for (int k = 0; k <= 40; ++k) {
    s.step(k);
    const bool inside = k >= 16 && k <= 25;
    EXPECT_EQ(s.w.physics().overlapping(s.edge, s.box), inside) << "step " << k;
    EXPECT_EQ(s.toolLog.enters, k >= 16 ? 1 : 0) << "step " << k;
    EXPECT_EQ(s.toolLog.exits, k >= 26 ? 1 : 0) << "step " << k;
  }
  EXPECT_EQ(s.toolLog.stays, 10);
  // Both objects hear of the pair, each with the other collider.
  EXPECT_EQ(s.strandLog.enters, 1);
  EXPECT_EQ(s.strandLog.stays, 10);
  EXPECT_EQ(s.strandLog.exits, 1);
}

TEST(PhysicsTriggers, DisablingEndsThePairAtOnceAndReenablingEntersAgain) {
  Sweep s;
  for (int k = 0; k <= 18; ++k) s.step(k);
  ASSERT_EQ(s.toolLog.enters, 1);
  ASSERT_EQ(s.toolLog.stays, 3);
  s.box.set_enabled(false);
  // The exit arrives before set_enabled returns, on both sides.
  EXPECT_EQ(s.toolLog.exits, 1);
  EXPECT_EQ(s.strandLog.exits, 1);
  EXPECT_FALSE(s.w.physics().overlapping(s.edge, s.box));
  s.step(19);
  s.step(20);
  EXPECT_EQ(s.toolLog.stays, 3);
  EXPECT_EQ(s.toolLog.exits, 1);
  s.box.set_enabled(true);
  EXPECT_EQ(s.toolLog.enters, 1);
  s.step(21);
  EXPECT_EQ(s.toolLog.enters, 2);
  EXPECT_EQ(s.toolLog.stays, 4);  // a new pair stays in its first step too
  for (int k = 22; k <= 30; ++k) s.step(k);
  EXPECT_EQ(s.toolLog.exits, 2);
  EXPECT_EQ(s.toolLog.stays, 8);
}

TEST(PhysicsTriggers, DestroyEndsPairAtOnceDeactivateAtTheNextStep) {
  Sweep s;
  for (int k = 0; k <= 17; ++k) s.step(k);
  ASSERT_EQ(s.toolLog.stays, 2);
  s.strand.set_active(false);
  EXPECT_EQ(s.toolLog.exits, 0);
  s.step(18);
  EXPECT_EQ(s.toolLog.exits, 1);
  EXPECT_EQ(s.toolLog.stays, 2);
  s.strand.set_active(true);
  s.step(19);
  EXPECT_EQ(s.toolLog.enters, 2);
  s.w.destroy(s.strand);
  EXPECT_EQ(s.toolLog.exits, 2);
  EXPECT_EQ(s.strandLog.exits, 1);  // the destroyed object hears nothing more
  for (int k = 20; k <= 24; ++k) s.step(k);
  EXPECT_EQ(s.toolLog.stays, 3);
  EXPECT_EQ(s.w.physics().pair_count(), 0);
}

TEST(PhysicsTriggers, FrameTimeReadsTheFixedStepInsideCallbacks) {
  Sweep s;
  vertical_stroke(s.edge, 0.0f);
  s.w.step(0.05f);  // two fixed steps
  EXPECT_EQ(s.toolLog.stays, 2);
  EXPECT_FLOAT_EQ(s.toolLog.lastFrameTime, Physics2D::kFixedStep);
  EXPECT_FLOAT_EQ(s.w.frame_time(), 0.05f);
}

TEST(PhysicsTriggers, CallbacksFollowCreationOrderAndNeedATrigger) {
  std::vector<std::string> log;
  World w;
  auto& a = w.create("A");
  auto& b = w.create("B");
  auto& c = w.create("C");
  auto& d = w.create("D");
  a.add<BoxCollider2D>(Vec2(1.0f));
  b.add<CircleCollider2D>(0.5f).set_trigger(true);
  c.add<BoxCollider2D>(Vec2(1.0f));
  d.add<BoxCollider2D>(Vec2(1.0f)).set_trigger(true);
  for (GameObject* o : {&a, &b, &c, &d}) o->add<TriggerLog>(&log);
  d.node().set_position(Vec3(5.0f, 0.0f, 0.0f));  // far from the others
  w.step(Physics2D::kFixedStep);
  // A-C is not reported: neither is a trigger.
  const std::vector<std::string> first = {"enter:A-B", "enter:B-A", "enter:B-C", "enter:C-B",
                                          "stay:A-B",  "stay:B-A",  "stay:B-C",  "stay:C-B"};
  EXPECT_EQ(log, first);
  log.clear();
  d.node().set_position(Vec3(0.25f, 0.0f, 0.0f));
  a.node().set_position(Vec3(-5.0f, 0.0f, 0.0f));
  w.step(Physics2D::kFixedStep);
  const std::vector<std::string> second = {"exit:A-B",  "exit:B-A",  "enter:B-D", "enter:D-B", "enter:C-D",
                                           "enter:D-C", "stay:B-C",  "stay:C-B",  "stay:B-D",  "stay:D-B",
                                           "stay:C-D",  "stay:D-C"};
  EXPECT_EQ(log, second);
}

TEST(PhysicsTriggers, CollidersOfOneObjectAndTwoEdgesNeverPair) {
  World w;
  auto& o = w.create("O");
  o.add<BoxCollider2D>(Vec2(1.0f)).set_trigger(true);
  o.add<CircleCollider2D>(0.5f);
  auto& e1 = w.create("E1").add<EdgeCollider2D>();
  auto& e2 = w.create("E2").add<EdgeCollider2D>();
  e1.set_trigger(true);
  e2.set_trigger(true);
  e1.set_points({Vec2(-3.0f, -1.0f), Vec2(3.0f, 1.0f)});
  e2.set_points({Vec2(-3.0f, 1.0f), Vec2(3.0f, -1.0f)});
  w.step(Physics2D::kFixedStep);
  // Only the two edges against the box and the circle of O.
  EXPECT_EQ(w.physics().pair_count(), 4);
  EXPECT_FALSE(w.physics().overlapping(e1, e2));
}

TEST(PhysicsTriggers, OverlapIsExactWithoutSkin) {
  World w;
  auto& box = w.create("Box").add<BoxCollider2D>(Vec2(1.0f));
  auto& circle = w.create("Circle").add<CircleCollider2D>(0.25f);
  circle.set_trigger(true);
  auto& edge = w.create("Edge").add<EdgeCollider2D>();
  edge.set_trigger(true);
  struct Case {
    float circleX, edgeX;
    bool circleHits, edgeHits;
  };
  // Box right side at x = 0.5; the circle reaches 0.25 left of its centre.
  const Case cases[] = {{0.74f, 0.49f, true, true},
                        {0.76f, 0.51f, false, false},
                        {0.751f, 0.501f, false, false},
                        {0.749f, 0.499f, true, true}};
  for (const Case& k : cases) {
    circle.node().set_position(Vec3(k.circleX, 0.0f, 0.0f));
    edge.set_points({Vec2(k.edgeX, -2.0f), Vec2(k.edgeX, 2.0f)});
    w.step(Physics2D::kFixedStep);
    EXPECT_EQ(w.physics().overlapping(box, circle), k.circleHits) << k.circleX;
    EXPECT_EQ(w.physics().overlapping(box, edge), k.edgeHits) << k.edgeX;
  }
}

TEST(PhysicsTriggers, ColliderDisabledInsideAStayGetsOneExitAndNoFurtherStays) {
  World w;
  auto& tool = w.create("Tool");
  tool.add<BoxCollider2D>(Vec2(4.0f)).set_trigger(true);
  auto& toolLog = tool.add<TriggerLog>(nullptr);
  std::vector<Popper*> bubbles;
  for (int i = 0; i < 3; ++i) {
    auto& b = w.create("Buble");
    b.set_tag("Buble");
    b.node().set_position(Vec3(static_cast<float>(i) - 1.0f, 0.0f, 0.0f));
    b.add<CircleCollider2D>(0.2f);
    bubbles.push_back(&b.add<Popper>());
  }
  w.step(Physics2D::kFixedStep);
  w.step(Physics2D::kFixedStep);
  EXPECT_EQ(toolLog.enters, 3);
  EXPECT_EQ(toolLog.exits, 3);
  // Each bubble's stay came after the tool's stay with it, then the exit.
  EXPECT_EQ(toolLog.stays, 3);
  for (Popper* p : bubbles) {
    EXPECT_EQ(p->stays, 1);
    EXPECT_EQ(p->exits, 1);
  }
  EXPECT_EQ(w.physics().pair_count(), 0);
}

namespace {
// A tool that destroys whatever stays in its trigger.
class Destroyer : public Component {
  ENG_COMPONENT(Destroyer)
 public:
  int stays = 0, exits = 0;
  void OnTriggerStay2D(Collider2D& other) override {
    ++stays;
    world().destroy(other.gameObject());
  }
  void OnTriggerExit2D(Collider2D&) override { ++exits; }
};
}  // namespace

TEST(PhysicsTriggers, DestroyingThePartnerInsideACallbackIsSafe) {
  World w;
  auto& tool = w.create("Tool");
  tool.add<CircleCollider2D>(2.0f).set_trigger(true);
  auto& destroyer = tool.add<Destroyer>();
  std::vector<std::string> log;  // the strands are freed at the end of the frame
  for (int i = 0; i < 4; ++i) {
    auto& s = w.create("Strand" + std::to_string(i));
    s.node().set_position(Vec3(0.3f * static_cast<float>(i), 0.0f, 0.0f));
    s.add<BoxCollider2D>(Vec2(0.2f));
    s.add<TriggerLog>(&log);
  }
  w.step(Physics2D::kFixedStep);
  // Each strand entered, then was destroyed in the tool's stay before its own stay.
  EXPECT_EQ(destroyer.stays, 4);
  EXPECT_EQ(destroyer.exits, 4);
  const std::vector<std::string> expected = {"enter:Strand0-Tool", "enter:Strand1-Tool", "enter:Strand2-Tool",
                                             "enter:Strand3-Tool"};
  EXPECT_EQ(log, expected);
  w.step(Physics2D::kFixedStep);
  EXPECT_EQ(destroyer.stays, 4);
  EXPECT_EQ(w.physics().pair_count(), 0);
}

// Hours of strokes: a trigger that sweeps every step and a collider switched
// on and off keep the heap where it was once warmed up (nothing piles up per
// move in the broad phase).
TEST(PhysicsTriggers, AStrokeSessionKeepsTheHeapFlat) {
#if defined(FRIZZLE_SANITIZED) || defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator keeps its own books";
#endif
  World w;
  auto& tool = w.create("Tool");
  auto& edge = tool.add<EdgeCollider2D>();
  edge.set_trigger(true);
  for (int i = 0; i < 20; ++i) {
    auto& s = w.create("Strand" + std::to_string(i));
    s.node().set_position(Vec3(-1.0f + 0.1f * static_cast<float>(i), 0.0f, 0.0f));
    s.add<BoxCollider2D>(Vec2(0.05f, 1.0f));
  }
  auto& blink = w.create("Blink").add<CircleCollider2D>(0.2f);
  std::vector<Vec2> pts(9);
  auto run = [&](int from, int steps) {
    for (int k = from; k < from + steps; ++k) {
      const float x = 1.5f * std::sin(static_cast<float>(k) * 0.07f);
      for (std::size_t i = 0; i < pts.size(); ++i)
        pts[i] = Vec2(x + 0.05f * static_cast<float>(i % 2), -1.0f + 0.25f * static_cast<float>(i));
      edge.set_points(pts);
      blink.set_enabled(k % 2 == 0);
      w.physics().fixed_step();
    }
  };
  auto heap = [] {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;  // small blocks and mapped ones
  };
  run(0, 1000);
  const std::size_t before = heap();
  run(1000, 20000);
  EXPECT_EQ(heap(), before);
}
