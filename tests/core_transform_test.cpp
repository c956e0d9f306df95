#include <gtest/gtest.h>

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"

using namespace eng;

namespace {

void expect_near(const Vec3& a, const Vec3& b, const char* what, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps) << what;
  EXPECT_NEAR(a.y, b.y, eps) << what;
  EXPECT_NEAR(a.z, b.z, eps) << what;
}

struct Placement {
  Vec3 pos;
  float rotZ;
  Vec3 scale;
};

struct TransformCase {
  const char* name;
  std::vector<Placement> chain;  // root first; the last one is the node under test
  Vec3 localPoint;               // a point in the last node's space
  Vec3 expectedWorld;            // where that point lands
};

const std::vector<TransformCase> kCases = {
    {"single translate", {{{1, 2, 3}, 0, {1, 1, 1}}}, {0, 0, 0}, {1, 2, 3}},
    {"rotate 90", {{{0, 0, 0}, 90, {1, 1, 1}}}, {1, 0, 0}, {0, 1, 0}},
    {"non-uniform scale", {{{0, 0, 0}, 0, {2, 3, 1}}}, {1, 1, 0}, {2, 3, 0}},
    {"negative x scale mirrors", {{{0, 0, 0}, 0, {-1, 1, 1}}}, {0.5f, 0.25f, 0}, {-0.5f, 0.25f, 0}},
    {"parent rotate child translate",
     {{{1, 0, 0}, 90, {1, 1, 1}}, {{1, 0, 0}, 0, {1, 1, 1}}},
     {0, 0, 0},
     {1, 1, 0}},
    {"parent scale applies to child offset",
     {{{0, 0, 0}, 0, {2, 0.5f, 1}}, {{1, 1, 0}, 0, {1, 1, 1}}},
     {0, 0, 0},
     {2, 0.5f, 0}},
    {"deep chain",
     {{{0, 0, 1}, 30, {1, 1, 1}}, {{1, 0, 0}, 60, {2, 2, 1}}, {{0.5f, 0, 0}, -90, {1, -1, 1}}, {{0, 1, 0}, 0, {1, 1, 1}}},
     {0, 0, 0},
     // (cos30, sin30) after the root; +2 x (0.5, 0) turned by 90; then (0, 1) under scale (2, -2)
     {0.8660254f, -0.5f, 1.0f}},
};

}  // namespace

TEST(Transform, WorldAndLocalRoundTripsAndReparentKeepsPlacement) {
  for (const auto& tc : kCases) {
    SCOPED_TRACE(tc.name);
    World w;
    GameObject* parent = nullptr;
    GameObject* last = nullptr;
    for (const auto& p : tc.chain) {
      auto& o = w.create("n", parent);
      o.node().set_local_position(p.pos);
      o.node().set_local_rotation(rotation_z(p.rotZ));
      o.node().set_local_scale(p.scale);
      parent = last = &o;
    }
    Node& n = last->node();
    // The last chain entry's position is a point in its parent's space; the
    // expected value is the world place of `localPoint` under the whole chain
    // when localPoint is zero, i.e. the node's world position.
    if (tc.localPoint == Vec3(0.0f)) expect_near(n.position(), tc.expectedWorld, "world position");
    expect_near(n.transform_point(tc.localPoint), tc.expectedWorld, "transform_point");
    expect_near(n.inverse_transform_point(tc.expectedWorld), tc.localPoint, "inverse_transform_point");

    // Setting the world position gives back the same world position.
    const Vec3 target(0.3f, -0.7f, 2.0f);
    const Vec3 oldLocal = n.local_position();
    n.set_position(target);
    expect_near(n.position(), target, "set_position round trip");
    n.set_local_position(oldLocal);

    // Setting the world rotation likewise.
    const Quat wr = rotation_z(37.0f);
    n.set_rotation(wr);
    EXPECT_NEAR(n.rotation_z_degrees(), 37.0f, 1e-3f);

    // Reparenting to the root and to a new transformed parent keeps the placement.
    const Vec3 wp = n.position();
    const float wz = n.rotation_z_degrees();
    const Vec3 ws = n.lossy_scale();
    n.set_parent(nullptr);
    expect_near(n.position(), wp, "reparent to root: position");
    EXPECT_NEAR(n.rotation_z_degrees(), wz, 1e-3f);
    expect_near(n.lossy_scale(), ws, "reparent to root: scale");
    auto& other = w.create("other");
    other.node().set_local_position({-2, 1, 0.5f});
    other.node().set_local_rotation(rotation_z(180.0f));
    other.node().set_local_scale({0.5f, 0.5f, 1});
    n.set_parent(&other.node());
    expect_near(n.position(), wp, "reparent to new parent: position");
    EXPECT_NEAR(std::remainder(n.rotation_z_degrees() - wz, 360.0f), 0.0f, 1e-3f);
    expect_near(n.lossy_scale(), ws, "reparent to new parent: scale");
  }
}

TEST(Transform, OwnAxisMovesAndTurnsAndNormalisedQuaternions) {
  World w;
  auto& o = w.create("o");
  o.node().set_local_rotation(rotation_z(90.0f));
  o.node().set_local_scale({3, 3, 1});  // ignored by translate
  o.node().translate({1, 0, 0});
  expect_near(o.node().position(), {0, 1, 0}, "translate along own x");
  o.node().rotate_z(90.0f);
  EXPECT_NEAR(std::abs(o.node().rotation_z_degrees()), 180.0f, 1e-3f);
  o.node().set_local_rotation(Quat(2.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_NEAR(glm::length(o.node().local_rotation()), 1.0f, 1e-6f);
}

TEST(Transform, LossyScaleCarriesNegativeAndNonUniformScale) {
  World w;
  auto& p = w.create("p");
  p.node().set_local_scale({-1, 2, 1});
  auto& c = w.create("c", &p);
  c.node().set_local_scale({0.5f, 0.3f, 1});
  expect_near(c.node().lossy_scale(), {-0.5f, 0.6f, 1}, "lossy scale");
}
