// A component's description read by a reader that edits: values with a
// setter change only through it, and only when the reader changed them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/core/World.hpp"

using namespace eng;

namespace {

// Sets the Vec2 and bool fields named in `edits`; leaves every other value as read.
class Editor : public Fields {
 public:
  std::map<std::string, Vec2> vec2Edits;
  std::map<std::string, bool> boolEdits;
  int seen = 0;
  void value(const char* n, bool& v) override {
    ++seen;
    if (auto it = boolEdits.find(n); it != boolEdits.end()) v = it->second;
  }
  void value(const char*, std::int32_t&) override { ++seen; }
  void value(const char*, float&) override { ++seen; }
  void value(const char*, double&) override { ++seen; }
  void value(const char*, std::string&) override { ++seen; }
  void value(const char* n, Vec2& v) override {
    ++seen;
    if (auto it = vec2Edits.find(n); it != vec2Edits.end()) v = it->second;
  }
  void value(const char*, Vec3&) override { ++seen; }
  void value(const char*, Color&) override { ++seen; }
  void curve(const char*, Curve&, std::size_t) override {}

 protected:
  void reference(const char*, GameObject*, bool) override {}
  void begin_list(const char*, std::size_t, std::size_t, bool) override {}
  void end_list() override {}
};

TEST(CoreFields, AnEditedColliderFieldGoesThroughItsSetterAndReadingChangesNothing) {
  World w;
  auto& o = w.create("Pad");
  auto& box = o.add<BoxCollider2D>(Vec2(0.2f, 0.2f));
  w.step(Physics2D::kFixedStep);
  ASSERT_FALSE(box.contains(Vec2(0.5f, 0.0f)));

  Editor reader;  // reads every field, edits none
  box.Describe(reader);
  EXPECT_EQ(reader.seen, 4);  // enabled, isTrigger, size, offset
  EXPECT_EQ(box.size(), Vec2(0.2f, 0.2f));
  EXPECT_TRUE(box.enabled());

  Editor grow;
  grow.vec2Edits["size"] = Vec2(2.0f, 2.0f);
  box.Describe(grow);
  EXPECT_EQ(box.size(), Vec2(2.0f, 2.0f));
  w.step(Physics2D::kFixedStep);
  EXPECT_TRUE(box.contains(Vec2(0.5f, 0.0f)));  // the shape was rebuilt

  Editor off;
  off.boolEdits["enabled"] = false;
  box.Describe(off);
  EXPECT_FALSE(box.enabled());
  EXPECT_FALSE(box.in_physics());  // set_enabled took it out at once
}

}  // namespace
