#include <gtest/gtest.h>

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/BoxCollider3D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/core/World.hpp"

using namespace eng;

TEST(PhysicsRaycast, MaximumDistanceDecidesTheHit) {
  struct Case {
    float z;
    Vec3 size;
    bool hit;
    float distance;
  };
  const Case cases[] = {
      {19.99f, Vec3(1.0f, 1.0f, 0.0f), true, 19.99f},
      {20.01f, Vec3(1.0f, 1.0f, 0.0f), false, 0.0f},
      {20.49f, Vec3(1.0f, 1.0f, 1.0f), true, 19.99f},  // the near face counts
      {20.51f, Vec3(1.0f, 1.0f, 1.0f), false, 0.0f},
      {-5.0f, Vec3(1.0f, 1.0f, 1.0f), false, 0.0f},  // behind the origin
      {0.2f, Vec3(1.0f, 1.0f, 1.0f), false, 0.0f},   // around the origin
  };
  for (const Case& k : cases) {
    World w;
    auto& player = w.create("Player");
    player.set_tag("Player");
    player.node().set_position(Vec3(0.3f, -0.2f, k.z));
    player.add<BoxCollider3D>(k.size);
    RaycastHit3D hit;
    const bool got = w.physics().raycast3d(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 20.0f, hit);
    EXPECT_EQ(got, k.hit) << k.z;
    if (got) {
      EXPECT_EQ(hit.tag, "Player");
      EXPECT_EQ(hit.collider, player.get<BoxCollider3D>());
      EXPECT_NEAR(hit.distance, k.distance, 1e-4f);
      EXPECT_NEAR(hit.point.z, k.distance, 1e-4f);
    }
  }
}

TEST(PhysicsRaycast, FirstEnabledBoxOnTheRayFollowingScaleAndCentre) {
  World w;
  auto& far = w.create("Far");
  far.set_tag("Player");
  far.node().set_position(Vec3(0.0f, 0.0f, 10.0f));
  far.add<BoxCollider3D>(Vec3(1.0f));
  auto& near = w.create("Near");
  near.set_tag("Table");
  near.node().set_position(Vec3(5.0f, 0.0f, 5.0f));
  auto& nearBox = near.add<BoxCollider3D>(Vec3(1.0f), Vec3(-1.0f, 0.0f, 0.0f));
  RaycastHit3D hit;
  // The near box sits at x 4..5 (scale 1): the ray along x = 0 misses it.
  ASSERT_TRUE(w.physics().raycast3d(Vec3(0.0f), Vec3(0.0f, 0.0f, 3.0f), 20.0f, hit));
  EXPECT_EQ(hit.tag, "Player");
  EXPECT_NEAR(hit.distance, 9.5f, 1e-5f);
  // Scaled by 10 in x about its node the box spans x -10..0 centred at -5.
  near.node().set_local_scale(Vec3(10.0f, 1.0f, 1.0f));
  ASSERT_TRUE(w.physics().raycast3d(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 20.0f, hit));
  EXPECT_EQ(hit.tag, "Table");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
  nearBox.set_enabled(false);
  ASSERT_TRUE(w.physics().raycast3d(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 20.0f, hit));
  EXPECT_EQ(hit.tag, "Player");
  far.set_active(false);
  EXPECT_FALSE(w.physics().raycast3d(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 20.0f, hit));
  EXPECT_FALSE(w.physics().raycast3d(Vec3(0.0f), Vec3(0.0f), 20.0f, hit));
  EXPECT_STREQ(nearBox.collider_type(), "box3d");
}

// Colliders belong to their object's world, whichever world is current when
// they are made; one that is never attached belongs to none.
TEST(PhysicsRaycast, CollidersJoinTheWorldOfTheirObject) {
  World home;
  World other;  // current from here on
  ASSERT_EQ(World::current(), &other);
  auto& box = home.create("Box");
  box.set_tag("Box");
  box.node().set_position(Vec3(0.0f, 0.0f, 5.0f));
  BoxCollider3D& b = box.add<BoxCollider3D>(Vec3(1.0f));
  RaycastHit3D hit;
  EXPECT_TRUE(home.physics().raycast3d(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 20.0f, hit));
  EXPECT_EQ(hit.collider, &b);
  EXPECT_FALSE(other.physics().raycast3d(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 20.0f, hit));

  auto& area = home.create("Area");
  area.add<BoxCollider2D>(Vec2(1.0f)).set_trigger(true);
  auto& body = home.create("Body");
  body.add<BoxCollider2D>(Vec2(1.0f));
  home.step(0.02f);
  EXPECT_EQ(home.physics().pair_count(), 1);
  other.step(0.02f);
  EXPECT_EQ(other.physics().pair_count(), 0);

  BoxCollider2D loose(Vec2(1.0f));  // made while a world is current, never attached
  home.step(0.02f);
  other.step(0.02f);
  EXPECT_EQ(home.physics().pair_count(), 1);
  EXPECT_EQ(other.physics().overlap_point(Vec2(0.0f)), nullptr);
}
