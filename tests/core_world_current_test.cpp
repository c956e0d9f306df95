#include <gtest/gtest.h>

#include <memory>

#include "platform/core/World.hpp"

using namespace eng;

// The current world after worlds go in other orders than they came.
TEST(WorldCurrent, FollowsWorldsDestroyedInAnyOrder) {
  World* const outer = World::current();
  {
    auto a = std::make_unique<World>();
    auto b = std::make_unique<World>();
    auto c = std::make_unique<World>();
    ASSERT_EQ(World::current(), c.get());
    b.reset();  // not current: c now falls back to a
    EXPECT_EQ(World::current(), c.get());
    c.reset();
    EXPECT_EQ(World::current(), a.get());
    a.reset();
    EXPECT_EQ(World::current(), outer);
  }
  {
    auto a = std::make_unique<World>();
    auto b = std::make_unique<World>();
    a.reset();  // the one b would fall back to
    EXPECT_EQ(World::current(), b.get());
    b.reset();
    EXPECT_EQ(World::current(), outer);
  }
  {
    auto a = std::make_unique<World>();
    auto b = std::make_unique<World>();
    a->step(0.02f);  // stepping makes a current
    EXPECT_EQ(World::current(), a.get());
    b.reset();
    EXPECT_EQ(World::current(), a.get());
    a.reset();
    EXPECT_EQ(World::current(), outer);
  }
}
