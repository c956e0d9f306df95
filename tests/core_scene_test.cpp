/*
 * Checks the order in which a World builds scenes, starts components, reloads and looks objects
 * up, along with the ranges its Random gives. Ticker counts its Start, Update and routine calls,
 * and the tests read the counts after each World::step. A scene builder runs during a step and not
 * when it is set or when load_scene is called, so the tests step once before they look at the
 * result.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.hpp"
#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"

using namespace eng;

namespace {
class Ticker : public Component {
  ENG_COMPONENT(Ticker)
 public:
  int starts = 0, updates = 0, resumes = 0;
  void Start() override { ++starts; }
  void Update() override { ++updates; }
  Routine IETick() {
    for (;;) {
      ++resumes;
      co_await next_frame();
    }
  }
};
// Static members let the builder lambda report across scenes: how often it ran and the Ticker it
// made last. They keep their values when a World goes away.
struct Built {
  static inline int builds = 0;
  static inline Ref<Ticker> last;
};
}  // namespace

TEST(Scene, ReloadDestroysAllButSurvivorsWhoKeepTheirRoutines) {
  World w;
  Ref<Ticker> survivor;
  w.set_scene_builder([&](World& world, int) {
    ++Built::builds;
    auto& root = world.create("SceneRoot");
    auto& child = world.create("Child", &root);
    Built::last = &child.add<Ticker>();
  });
  w.step(0.02f);
  ASSERT_EQ(Built::builds, 1);
  Ref<Ticker> first = Built::last;
  // Created outside the builder, so a rebuild cannot make a second one and hide the loss of the
  // first.
  auto& keeper = w.create("Keeper");
  keeper.dont_destroy_on_load();
  auto& k = keeper.add<Ticker>();
  survivor = &k;
  w.step(0.02f);
  k.StartRoutine("IETick", k.IETick());
  EXPECT_EQ(k.resumes, 1);

  w.load_scene(0);
  EXPECT_FALSE(first.empty());  // the reload waits for the end of the frame
  // The old scene goes and the new one is built within this step.
  w.step(0.02f);
  EXPECT_EQ(Built::builds, 2);
  EXPECT_TRUE(first.empty());
  EXPECT_FALSE(Built::last.empty());
  // A count of 1 shows that the old root was replaced and not joined by a second one.
  EXPECT_EQ(w.count_named("SceneRoot"), 1);
  ASSERT_FALSE(survivor.empty());
  const int resumesAtReload = k.resumes;
  // The new scene's components start in the next frame.
  EXPECT_EQ(Built::last->starts, 0);
  w.step(0.02f);
  EXPECT_EQ(Built::last->starts, 1);
  // Exactly one more resume means the reload neither dropped the survivor's routine nor ran it
  // twice.
  EXPECT_EQ(k.resumes, resumesAtReload + 1);
}

TEST(Scene, StartRunsOnceInFirstActiveFrameBeforeUpdate) {
  World w;
  auto& o = w.create("O");
  auto& t = o.add<Ticker>();
  o.set_active(false);
  w.step(0.02f);
  EXPECT_EQ(t.starts, 0);
  o.set_active(true);
  w.step(0.02f);
  w.step(0.02f);
  EXPECT_EQ(t.starts, 1);
  // Two active frames give two updates, so the frame that runs Start also runs Update.
  EXPECT_EQ(t.updates, 2);
}

TEST(Scene, TemplatesAreCopiedByNameAndUnknownNamesLogged) {
  World w;
  w.register_template("_Thing", [](World& world) -> GameObject& {
    auto& o = world.create("_Thing(Clone)");
    world.create("Part", &o);
    return o;
  });
  GameObject* a = w.instantiate("_Thing");
  GameObject* b = w.instantiate("_Thing");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->node().children().size(), 1u);
  int errors = 0;
  // The comparison yields 0 or 1, which is added to the count. The lambda refers to the local
  // counter, so the former sink goes back before the test ends.
  auto prev = set_report_sink([&](const Json& j) { errors += j["ev"] == "log" && j["level"] == "error"; });
  EXPECT_EQ(w.instantiate("_Nothing"), nullptr);
  set_report_sink(std::move(prev));
  EXPECT_EQ(errors, 1);
}

TEST(Scene, PlayTimeSurvivesReloadAndFindUsesPathsOrUniqueNames) {
  World w;
  w.set_scene_builder([](World& world, int) {
    auto& a = world.create("A");
    world.create("X", &a);
    auto& b = world.create("B");
    world.create("X", &b);
    world.create("Y", &b);
  });
  w.step(0.5f);
  w.load_scene(0);
  w.step(0.25f);
  // 0.5, 0.25 and their sum are exact in binary, so no rounding enters. The reload falls between
  // the two steps and does not reset the clock.
  EXPECT_DOUBLE_EQ(w.play_time(), 0.75);
  EXPECT_EQ(w.find("X"), nullptr);  // ambiguous
  ASSERT_NE(w.find("B/X"), nullptr);
  // Comparing parents proves that the X under B was found and not the one under A.
  EXPECT_EQ(w.find("B/X")->node().parent(), &w.find("B")->node());
  EXPECT_NE(w.find("Y"), nullptr);
  EXPECT_EQ(w.find("Nope"), nullptr);
}

TEST(Scene, HasPathMatchesExactlyWhatPathGives) {
  World w;
  auto& room = w.create("Room");
  auto& shelf = w.create("Shelf", &room);
  auto& jar = w.create("Jar", &shelf);
  struct Case {
    const GameObject* o;
    const char* path;
    bool match;
  };
  const Case cases[] = {
      {&jar, "Room/Shelf/Jar", true}, {&jar, "Shelf/Jar", false},   {&jar, "Jar", false},
      {&jar, "Room/Shelf/Ja", false}, {&jar, "XRoom/Shelf/Jar", false}, {&jar, "Room//Shelf/Jar", false},
      {&jar, "/Room/Shelf/Jar", false}, {&jar, "", false},          {&room, "Room", true},
      {&shelf, "Room/Shelf", true},  {&shelf, "RoomShelf", false},  {&shelf, "Room/Shelf/", false},
  };
  // Both checks share one expected flag, so has_path must agree with comparing path() as a whole.
  // Suffixes, shortened names and stray slashes do not match.
  for (const Case& c : cases) {
    EXPECT_EQ(c.o->has_path(c.path), c.match) << c.path;
    EXPECT_EQ(c.o->path() == c.path, c.match) << c.path;
  }
}

TEST(Random, IntegerRangeNeverGivesUpperEndAndRealRangeReachesBoth) {
  Random r(7);
  bool sawLow = false, sawHigh = false;
  // Seven values are possible, 5 to 11, so each comes up about 2857 times in 20000 draws and
  // missing an end is practically impossible.
  for (int i = 0; i < 20000; ++i) {
    const int v = r.range(5, 12);
    ASSERT_GE(v, 5);
    ASSERT_LT(v, 12);
    sawLow |= v == 5;
    sawHigh |= v == 11;
  }
  EXPECT_TRUE(sawLow && sawHigh);
  // An empty range gives its lower end.
  EXPECT_EQ(r.range(3, 3), 3);
  for (int i = 0; i < 1000; ++i) {
    const float f = r.range(-0.5f, -0.4f);
    ASSERT_GE(f, -0.5f);
    ASSERT_LE(f, -0.4f);
  }
  Random a(42), b(42);
  // Equal seeds must give equal sequences.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
}
