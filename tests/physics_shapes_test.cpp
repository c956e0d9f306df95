/*
 * Checks how 2D colliders turn node placement and shape data into overlaps, point hits and rebuild
 * counts. The tests change a node or a shape, let the physics catch up through a world step, a
 * fixed step or a sync, and then ask the physics or the collider what it covers. Many run a table
 * of cases on one scene without resetting it, so a later case starts from the state the earlier
 * ones left, and the order of the rows matters there. Expected values follow from the sizes and
 * positions given in each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"

using namespace eng;

namespace {
// Collects the text of warning log lines while alive.
struct Warnings {
  std::vector<std::string> lines;
  ReportSink previous;
  Warnings() {
    // The sink captures this, so it must not outlive the object; the destructor puts the previous
    // sink back. Entries other than warning log lines are dropped here and are not passed on to
    // the previous sink.
    previous = set_report_sink([this](const Json& e) {
      if (e.value("ev", "") == "log" && e.value("level", "") == "warning") lines.push_back(e.value("text", ""));
    });
  }
  ~Warnings() { set_report_sink(previous); }
};
}  // namespace

// At full length the strand's box spans y 0 to 1 and x 0.2 to 0.4, and the probe sits on the
// tested point at y 0.08. At y-scale 0.95 the tip is at 0.05 and still covers it; at 0.9 the tip
// is at 0.1, just above the probe's upper end at 0.09.
TEST(PhysicsShapes, ShortenedStrandStopsCoveringAPointNearItsTip) {
  World w;
  auto& pivot = w.create("Pivot");
  pivot.node().set_position(Vec3(0.3f, 1.0f, 0.0f));
  auto& strand = w.create("Strand", &pivot);
  strand.set_tag("Hair");
  // A strand hangs down from its pivot: 1 unit long at y-scale 1.
  auto& box = strand.add<BoxCollider2D>(Vec2(0.2f, 1.0f), Vec2(0.0f, -0.5f));
  auto& probe = w.create("Probe").add<CircleCollider2D>(0.01f);
  probe.set_trigger(true);
  const Vec2 nearTip(0.3f, 0.08f);  // 0.08 above the tip of the full strand
  probe.node().set_position(Vec3(nearTip, 1.0f));  // behind the strand
  w.step(Physics2D::kFixedStep);
  EXPECT_EQ(w.physics().overlap_point(nearTip), &box);
  EXPECT_TRUE(w.physics().overlapping(box, probe));
  EXPECT_TRUE(box.compare_tag("Hair"));

  for (float sy : {1.0f, 0.95f, 0.9f, 0.6f, 0.3f}) {
    strand.node().set_local_scale(Vec3(1.0f, sy, 1.0f));
    w.step(Physics2D::kFixedStep);
    const bool covers = sy > 0.92f;  // the tip is at y = 1 - sy
    // The probe lies farther back in z, so it is the answer only once the strand has let go of the
    // point. The cast gives both branches of the conditional one pointer type.
    EXPECT_EQ(w.physics().overlap_point(nearTip), covers ? static_cast<Collider2D*>(&box) : &probe) << sy;
    EXPECT_EQ(w.physics().overlapping(box, probe), covers) << sy;
  }
  // Still covering higher up, where the short strand is.
  EXPECT_EQ(w.physics().overlap_point(Vec2(0.3f, 0.8f)), &box);
}

// Both shapes hang from one parent, so turning or scaling it moves the circle's offset centre as
// well as the outlines. With scale (2, 0.5) the centre goes to x 2 and the radius becomes 1, which
// puts 2.9 inside; the box then has half sizes 1 and 0.25 and holds (0.9, 0.2).
TEST(PhysicsShapes, ShapesFollowRotationScaleAndOffset) {
  World w;
  auto& parent = w.create("Parent");
  auto& child = w.create("Child", &parent);
  auto& box = child.add<BoxCollider2D>(Vec2(1.0f, 1.0f));
  auto& circleObj = w.create("CircleObj", &parent);
  auto& circle = circleObj.add<CircleCollider2D>(0.5f, Vec2(1.0f, 0.0f));
  struct Case {
    float parentDeg;
    Vec3 parentScale;
    Vec2 point;
    bool inBox, inCircle;
  };
  const Case cases[] = {
      {0.0f, Vec3(1.0f), Vec2(0.45f, 0.45f), true, false},
      {0.0f, Vec3(1.0f), Vec2(0.6f, 0.0f), false, true},
      {45.0f, Vec3(1.0f), Vec2(0.6f, 0.0f), true, false},       // the corner turned onto the x axis
      {45.0f, Vec3(1.0f), Vec2(0.707f, 0.707f), false, true},  // the circle's centre turned with it
      {0.0f, Vec3(2.0f, 0.5f, 1.0f), Vec2(0.9f, 0.2f), true, false},
      {0.0f, Vec3(2.0f, 0.5f, 1.0f), Vec2(2.9f, 0.0f), false, true},  // radius 0.5 x the larger scale 2
      {0.0f, Vec3(-1.0f, 1.0f, 1.0f), Vec2(-1.4f, 0.0f), false, true},  // mirrored
      {0.0f, Vec3(-1.0f, 1.0f, 1.0f), Vec2(-0.4f, 0.4f), true, false},
  };
  for (const Case& k : cases) {
    // Rotation and scale are both set for each case, so nothing is left over from the one before.
    parent.node().set_local_rotation(rotation_z(k.parentDeg));
    parent.node().set_local_scale(k.parentScale);
    // Places the shapes for the new transform without running a step.
    w.physics().sync();
    EXPECT_EQ(box.contains(k.point), k.inBox) << k.parentDeg << " " << k.point.x << "," << k.point.y;
    EXPECT_EQ(circle.contains(k.point), k.inCircle) << k.parentDeg << " " << k.point.x << "," << k.point.y;
  }
}

// The point (0.2, 0.1) lies in the box, in the circle and on the edge, so the answer there depends
// on depth, creation order and which colliders are switched on. The circle is a trigger, which
// shows that triggers count in the point test too.
TEST(PhysicsShapes, PointTestPicksTheColliderNearestTheCamera) {
  World w;
  auto& back = w.create("Back");
  auto& front = w.create("Front");
  back.node().set_position(Vec3(0.0f, 0.0f, 1.0f));
  front.node().set_position(Vec3(0.2f, 0.0f, -1.0f));
  auto& backBox = back.add<BoxCollider2D>(Vec2(2.0f));
  auto& frontCircle = front.add<CircleCollider2D>(0.5f);
  frontCircle.set_trigger(true);
  auto& edge = w.create("Edge").add<EdgeCollider2D>();
  edge.set_points({Vec2(-3.0f, 0.1f), Vec2(3.0f, 0.1f)});
  EXPECT_EQ(w.physics().overlap_point(Vec2(0.2f, 0.1f)), &frontCircle);  // on the edge too: edges hold no points
  EXPECT_EQ(w.physics().overlap_point(Vec2(-0.8f, 0.5f)), &backBox);
  EXPECT_EQ(w.physics().overlap_point(Vec2(1.5f, 0.0f)), nullptr);
  EXPECT_EQ(w.physics().overlap_point(Vec2(-3.0f, 0.1f)), nullptr);
  // Moving the back one nearer than the front one swaps them at once.
  back.node().set_position(Vec3(0.0f, 0.0f, -2.0f));
  // No step or sync comes between the move and this query, so the query itself must take account
  // of the new depth.
  EXPECT_EQ(w.physics().overlap_point(Vec2(0.2f, 0.1f)), &backBox);
  // Equal z: the later created wins.
  back.node().set_position(Vec3(0.0f, 0.0f, -1.0f));
  EXPECT_EQ(w.physics().overlap_point(Vec2(0.2f, 0.1f)), &frontCircle);
  frontCircle.set_enabled(false);
  EXPECT_EQ(w.physics().overlap_point(Vec2(0.2f, 0.1f)), &backBox);
  back.set_active(false);
  EXPECT_EQ(w.physics().overlap_point(Vec2(0.2f, 0.1f)), nullptr);
}

// Points closer together than the slop do not make a segment, so an edge counts only if some pair
// is far enough apart. In the fifth case the middle point is 0.0025 from the first and too close,
// but the point at x 0.3 still gives a usable segment. The last case lies wholly inside the box
// and reports as well, so crossing the outline is not required.
TEST(PhysicsShapes, EdgeWithTooFewOrCrowdedPointsReportsNothingUntilUsable) {
  World w;
  auto& box = w.create("Box").add<BoxCollider2D>(Vec2(1.0f));
  auto& edge = w.create("Edge").add<EdgeCollider2D>();
  edge.set_trigger(true);
  const float slop = 0.005f;
  struct Case {
    std::vector<Vec2> points;
    bool reports;
  };
  const std::vector<Case> cases = {
      {{}, false},
      {{Vec2(0.0f, 0.0f)}, false},
      {{Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f)}, false},
      {{Vec2(0.0f, 0.0f), Vec2(slop * 0.5f, 0.0f), Vec2(0.0f, slop * 0.5f)}, false},
      {{Vec2(0.0f, 0.0f), Vec2(slop * 0.5f, 0.0f), Vec2(0.3f, 0.0f)}, true},
      {{Vec2(-2.0f, 0.0f), Vec2(-2.0f, 0.0f), Vec2(2.0f, 0.0f), Vec2(2.0f, 0.0f)}, true},
      {{Vec2(3.0f, 3.0f), Vec2(3.0f, 3.1f)}, false},  // usable, elsewhere
      {{Vec2(0.1f, 0.1f), Vec2(0.2f, 0.2f)}, true},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    edge.set_points(cases[i].points);
    w.step(Physics2D::kFixedStep);
    EXPECT_EQ(w.physics().overlapping(box, edge), cases[i].reports) << "case " << i;
    // Case 6 is a valid edge far from the box: it is in the physics but overlaps nothing. The
    // index is tied to the table, so adding or moving rows above it means changing it here.
    EXPECT_EQ(edge.in_physics(), cases[i].reports || i == 6) << "case " << i;
  }
}

TEST(PhysicsShapes, NonFiniteOrZeroPlacementIsIgnoredWithOneWarning) {
  // Declared before the world, so it is destroyed after it and collects warnings for the world's
  // whole life.
  Warnings warnings;
  World w;
  auto& box = w.create("Box").add<BoxCollider2D>(Vec2(1.0f));
  auto& bad = w.create("Bad");
  auto& badCircle = bad.add<CircleCollider2D>(0.5f);
  auto& badBox = bad.add<BoxCollider2D>(Vec2(1.0f));
  badCircle.set_trigger(true);
  badBox.set_trigger(true);
  w.step(Physics2D::kFixedStep);
  EXPECT_TRUE(w.physics().overlapping(box, badCircle));
  const float nan = std::nanf("");
  const float inf = INFINITY;
  bad.node().set_position(Vec3(nan, 0.0f, 0.0f));
  // Several steps on the same bad position, with two colliders on the object, show that the
  // warning is not repeated per step or per collider.
  for (int i = 0; i < 3; ++i) w.step(Physics2D::kFixedStep);
  EXPECT_EQ(w.physics().pair_count(), 0);
  EXPECT_EQ(w.physics().overlap_point(Vec2(0.0f)), &box);
  bad.node().set_position(Vec3(0.0f));
  // The position is finite again by now, so the infinite scale alone has to keep the colliders
  // out.
  bad.node().set_local_scale(Vec3(inf, 1.0f, 1.0f));
  w.step(Physics2D::kFixedStep);
  EXPECT_EQ(w.physics().pair_count(), 0);
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_NE(warnings.lines[0].find("'Bad'"), std::string::npos);
  // Zero scale: the shapes collapse and report nothing, quietly.
  bad.node().set_local_scale(Vec3(0.0f));
  // The good box collapses too, in x only. Otherwise it would still answer the point query at the
  // origin.
  box.node().set_local_scale(Vec3(0.0f, 1.0f, 1.0f));
  w.step(Physics2D::kFixedStep);
  EXPECT_EQ(w.physics().pair_count(), 0);
  EXPECT_EQ(w.physics().overlap_point(Vec2(0.0f)), nullptr);
  EXPECT_EQ(warnings.lines.size(), 1u);
  bad.node().set_local_scale(Vec3(1.0f));
  box.node().set_local_scale(Vec3(1.0f));
  w.step(Physics2D::kFixedStep);
  // The box pairs with the circle and with the box on 'Bad'; those two share an object and do not
  // pair with each other. It also shows that colliders recover once their placement is usable
  // again.
  EXPECT_EQ(w.physics().pair_count(), 2);
}

TEST(PhysicsShapes, ColliderTypesForTheDump) {
  World w;
  auto& o = w.create("O");
  EXPECT_STREQ(o.add<BoxCollider2D>().collider_type(), "box");
  EXPECT_STREQ(o.add<CircleCollider2D>().collider_type(), "circle");
  EXPECT_STREQ(o.add<EdgeCollider2D>().collider_type(), "edge");
  // The short names above are per shape, while type_name gives the class name. The lookup by type
  // also has to pick the box out of three colliders on one object.
  EXPECT_STREQ(o.get<BoxCollider2D>()->type_name(), "BoxCollider2D");
}

// Placements are reused while nothing moved; any change of the collider's
// node or of a node above it (moved, turned, scaled, reparented) places it again.
TEST(PhysicsShapes, AColliderFollowsEveryChangeAboveItAndOnlyThen) {
  World w;
  auto& a = w.create("A");
  auto& b = w.create("B");
  b.node().set_position(Vec3(5.0f, 0.0f, 0.0f));
  auto& mid = w.create("Mid", &a);
  auto& o = w.create("Box", &mid);
  auto& box = o.add<BoxCollider2D>(Vec2(0.2f, 0.2f));
  w.step(Physics2D::kFixedStep);
  // The stamp marks a moment that nodes can be compared with. The step after it must not count as
  // a move, or placements would never be reused.
  const std::uint64_t placed = Node::stamp();
  EXPECT_TRUE(box.contains(Vec2(0.0f, 0.0f)));
  w.step(Physics2D::kFixedStep);
  EXPECT_FALSE(o.node().moved_since(placed));

  struct Change {
    const char* what;
    std::function<void()> apply;
    Vec2 inside, outside;
  };
  // The changes add up. The box goes to x 1 with the grandparent; after the turn its own offset of
  // 1 up points to -x and brings it to 0; scaling the parent by 3 makes that offset 3 and gives 1
  // - 3 = -2. Reparenting with false keeps the local values, so under B at x 5 it lands at 5 - 3 =
  // 2.
  const Change changes[] = {
      {"grandparent moved", [&] { a.node().set_local_position(Vec3(1.0f, 0.0f, 0.0f)); }, {1.0f, 0.0f}, {0.0f, 0.0f}},
      {"parent turned", [&] { mid.node().set_local_rotation(rotation_z(90.0f)); }, {1.0f, 0.0f}, {0.0f, 0.0f}},
      {"own offset", [&] { o.node().set_local_position(Vec3(0.0f, 1.0f, 0.0f)); }, {0.0f, 0.0f}, {1.0f, 0.0f}},  // turned 90: up is -x
      {"parent scaled", [&] { mid.node().set_local_scale(Vec3(3.0f, 3.0f, 1.0f)); }, {-2.0f, 0.0f}, {0.0f, 0.0f}},
      {"reparented", [&] { mid.node().set_parent(&b.node(), false); }, {2.0f, 0.0f}, {-2.0f, 0.0f}},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    const std::uint64_t before = Node::stamp();
    c.apply();
    // Asked before the step: the change alone must mark the box's node as moved, even when it was
    // made to a node above it.
    EXPECT_TRUE(o.node().moved_since(before));
    w.step(Physics2D::kFixedStep);
    EXPECT_TRUE(box.contains(c.inside));
    EXPECT_FALSE(box.contains(c.outside));
  }
}

// The step rebuilds only the colliders whose node (or a node above) or shape
// changed; the others keep their shapes, and switching a collider or its
// object off and on again brings it back without a rebuild.
TEST(PhysicsShapes, OnlyChangedCollidersAreRebuilt) {
  World w;
  auto& head = w.create("Head");
  auto& left = w.create("Left", &head);
  auto& right = w.create("Right", &head);
  right.node().set_position(Vec3(2.0f, 0.0f, 0.0f));
  auto& lone = w.create("Lone");
  lone.node().set_position(Vec3(-3.0f, 0.0f, 0.0f));
  auto& l = left.add<BoxCollider2D>(Vec2(0.5f));
  auto& r = right.add<BoxCollider2D>(Vec2(0.5f));
  auto& c = lone.add<CircleCollider2D>(0.25f);
  Physics2D& ph = w.physics();
  ph.fixed_step();
  // The first step builds each of the three colliders once. The counter keeps running, so the
  // cases below compare differences.
  ASSERT_EQ(ph.rebuilds(), 3u);

  struct Case {
    const char* what;
    std::function<void()> apply;
    std::uint64_t rebuilt;
    Vec2 inside;  // a point each case leaves inside `l`
  };
  // Moving a node back costs a rebuild although the place is an old one, because the move counts
  // and not the distance. The parent's move rebuilds both children but not the lone circle.
  const Case cases[] = {
      {"nothing changed", [] {}, 0, {0.0f, 0.0f}},
      {"one node moved", [&] { left.node().set_position(Vec3(0.0f, 1.0f, 0.0f)); }, 1, {0.0f, 1.0f}},
      {"moved back to where it was", [&] { left.node().set_position(Vec3(0.0f, 0.0f, 0.0f)); }, 1, {0.0f, 0.0f}},
      {"the parent of two moved", [&] { head.node().set_position(Vec3(0.0f, 1.0f, 0.0f)); }, 2, {0.0f, 1.0f}},
      {"one shape changed", [&] { c.set_radius(0.5f); }, 1, {0.0f, 1.0f}},
      {"switched off and on", [&] { l.set_enabled(false); l.set_enabled(true); }, 0, {0.0f, 1.0f}},
      {"object off and on", [&] { lone.set_active(false); ph.fixed_step(); lone.set_active(true); }, 0, {0.0f, 1.0f}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Read before the change is applied, so that the fixed step inside the last case is counted as
    // well.
    const std::uint64_t before = ph.rebuilds();
    k.apply();
    ph.fixed_step();
    EXPECT_EQ(ph.rebuilds() - before, k.rebuilt);
    EXPECT_TRUE(l.contains(k.inside));
    EXPECT_TRUE(r.in_physics());
    EXPECT_TRUE(c.in_physics());
    // Being in the physics is not enough: a point query must find the circle again after it was
    // switched off and on.
    EXPECT_TRUE(ph.overlap_point(Vec2(-3.0f, 0.0f)) == &c);
  }
}

// A stroke that grows, shrinks, empties and grows again while a strand sits
// under its later segments: the overlap follows the segments there are.
TEST(PhysicsShapes, AnEdgeGrowingAndShrinkingKeepsItsSegmentsInStep) {
  World w;
  auto& tool = w.create("Tool");
  auto& e = tool.add<EdgeCollider2D>();
  e.set_trigger(true);
  auto& strand = w.create("Strand");
  strand.node().set_position(Vec3(3.0f, 0.0f, 0.0f));
  auto& box = strand.add<BoxCollider2D>(Vec2(0.4f, 2.0f));
  struct Case {
    int points;  // along x = 0, 1, 2, ...
    bool live, touching;
  };
  // The strand covers x 2.8 to 3.2 and n points reach x = n - 1, so it takes at least 4 points to
  // touch it. Going from 5 to 3 points, or from 4 to 2, fails if segments of the longer stroke
  // stay behind.
  const Case cases[] = {{2, true, false}, {5, true, true}, {3, true, false}, {0, false, false},
                        {1, false, false}, {6, true, true}, {4, true, true}, {2, true, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.points);
    std::vector<Vec2> pts;
    for (int i = 0; i < k.points; ++i) pts.push_back(Vec2(static_cast<float>(i), 0.0f));
    e.set_points(pts);
    w.physics().fixed_step();
    EXPECT_EQ(e.in_physics(), k.live);
    EXPECT_EQ(w.physics().overlapping(e, box), k.touching);
    Vec2 lo, hi;
    // The bounds are filled in only for a live edge, so they are read only in that case. A
    // leftover segment would push the right end past the last point.
    ASSERT_EQ(e.world_bounds(lo, hi), k.live);
    if (k.live) {
      EXPECT_FLOAT_EQ(hi.x, static_cast<float>(k.points - 1));
    }
  }
}
