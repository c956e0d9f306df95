/*
 * Checks the pop-in animation of the menu monsters and the pieces around it: when components hear
 * OnEnable, how a ring burst places its particles, and whether the real menu uses the animation.
 * Most tests build a small scene and step it by hand at a fixed frame time, so progress can be
 * counted in frames. The pop-in restarts when its object is shown again, which is why the OnEnable
 * rules are tested first. The last test runs the whole game instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/menu/C_Meny.hpp"
#include "game/menu/C_PopIn.hpp"
#include "platform/draw/Emitter.hpp"
#include "platform/core/World.hpp"
#include "tests/GameHarness.hpp"
#include "tests/draw_fixture.hpp"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Counts its callbacks.
class Probe : public eng::Component {
  ENG_COMPONENT(Probe)
 public:
  int starts = 0, enables = 0;
  void Start() override { ++starts; }
  void OnEnable() override { ++enables; }
};

// Makes an object with a pop of 0.4 seconds, which is 24 frames. Its feet are 1 below the pivot at
// full scale. The world owns the object, so the reference is good only as long as the world is.
C_PopIn& pop_in(eng::World& w, const char* name) {
  auto& o = w.create(name);
  auto& p = o.add<C_PopIn>();
  p.mt_trans = &o.node();
  p.m_duration = 0.4f;
  p.m_groundY = -1.0f;
  // Width overshoots to 1.2 halfway, at about frame 12, while height is still 0.8; both curves
  // must end at 1 for the object to rest at normal size.
  p.ac_scaleX = eng::Curve{{0.0f, 0.3f, 0.0f, 0.0f}, {0.5f, 1.2f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
  p.ac_scaleY = eng::Curve{{0.0f, 0.2f, 0.0f, 0.0f}, {0.5f, 0.8f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
  return p;
}

}  // namespace

TEST(CoreOnEnable, RunsWhenAnObjectOrItsParentIsShownAgainNotAtCreation) {
  drawtest::Scene s;
  auto& parent = s.world.create("Parent");
  auto& child = s.world.create("Child", &parent);
  auto& probe = child.add<Probe>();
  s.world.step(kDt);
  EXPECT_EQ(probe.starts, 1);
  EXPECT_EQ(probe.enables, 0);
  parent.set_active(false);
  EXPECT_EQ(probe.enables, 0);
  parent.set_active(true);
  EXPECT_EQ(probe.enables, 1);
  // Already active: nothing happens; a hidden parent keeps the child hidden.
  child.set_active(true);
  EXPECT_EQ(probe.enables, 1);
  parent.set_active(false);
  // Under a hidden parent the child's own flag can go off and on unheard; OnEnable comes only when
  // the parent's return makes the child truly visible.
  child.set_active(false);
  child.set_active(true);
  EXPECT_EQ(probe.enables, 1);
  parent.set_active(true);
  EXPECT_EQ(probe.enables, 2);
}

// OnEnable runs inside set_active, while Start waits for the next step. A component shown late
// therefore gets OnEnable first, and its OnEnable cannot rely on anything Start sets up.
TEST(CoreOnEnable, AnObjectHiddenBeforeItStartedHearsItBeforeItsStart) {
  drawtest::Scene s;
  auto& o = s.world.create("Late");
  auto& probe = o.add<Probe>();
  o.set_active(false);
  s.world.step(kDt);
  EXPECT_EQ(probe.starts, 0);
  o.set_active(true);
  EXPECT_EQ(probe.enables, 1);
  EXPECT_EQ(probe.starts, 0);
  s.world.step(kDt);
  EXPECT_EQ(probe.starts, 1);
}

TEST(MenuPopIn, ShownAgainItStartsSmallWithItsFeetDownAndEndsAtRest) {
  drawtest::Scene s;
  C_PopIn& p = pop_in(s.world, "Monster");
  eng::Node& n = p.gameObject().node();
  n.set_local_position({0.5f, 0.2f, 1.0f});
  for (int i = 0; i < 40; ++i) s.world.step(kDt);  // the first pop is over
  EXPECT_FLOAT_EQ(n.local_scale().x, 1.0f);
  EXPECT_FLOAT_EQ(n.local_position().y, 0.2f);

  p.gameObject().set_active(false);
  p.gameObject().set_active(true);
  // Posed at once (its first step), before the frame is drawn.
  EXPECT_LT(n.local_scale().x, 0.4f);
  // The limits sit just above the curves' first values, 0.3 and 0.2, leaving room for the one step
  // already taken.
  EXPECT_LT(n.local_scale().y, 0.3f);
  // The feet (1 below the pivot at rest) stay where they were: pivot - 1 * scale.
  EXPECT_NEAR(n.local_position().y - 1.0f * n.local_scale().y, 0.2f - 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(n.local_position().x, 0.5f);
  EXPECT_FLOAT_EQ(n.local_position().z, 1.0f);

  float widest = 0.0f;
  for (int i = 0; i < 12; ++i) {
    s.world.step(kDt);
    widest = std::max(widest, n.local_scale().x);
    // The feet stay at 0.2 - 1 = -0.8 throughout, so the pivot must move with the height: at scale
    // 0.8 it is at y = 0.
    EXPECT_NEAR(n.local_position().y - n.local_scale().y, -0.8f, 1e-5f);
  }
  EXPECT_GT(widest, 1.1f);  // the squash
  for (int i = 0; i < 30; ++i) s.world.step(kDt);
  EXPECT_FLOAT_EQ(n.local_scale().x, 1.0f);
  EXPECT_FLOAT_EQ(n.local_scale().y, 1.0f);
  EXPECT_FLOAT_EQ(n.local_position().y, 0.2f);
}

// Six of the 24 frames have run when the object is hidden, so it is still small and its pivot
// lowered. If the restart took that place as its rest, the final y would end below 0.
TEST(MenuPopIn, ShownAgainMidPopItRestartsFromTheRestPlace) {
  drawtest::Scene s;
  C_PopIn& p = pop_in(s.world, "Monster");
  eng::Node& n = p.gameObject().node();
  s.world.step(kDt);
  for (int i = 0; i < 5; ++i) s.world.step(kDt);
  p.gameObject().set_active(false);
  p.gameObject().set_active(true);
  for (int i = 0; i < 40; ++i) s.world.step(kDt);
  EXPECT_FLOAT_EQ(n.local_position().y, 0.0f);
  EXPECT_FLOAT_EQ(n.local_scale().y, 1.0f);
}

TEST(DrawEmitter, ARingStartsParticlesOnTheEllipseFlyingOutwards) {
  drawtest::Scene s;
  auto& o = s.world.create("Burst");
  o.node().set_local_position({1.0f, -0.5f, 0.0f});
  auto& e = o.add<eng::Emitter>();
  e.m_maxParticles = 64;
  e.m_burstCount = 64;
  // With no steady rate and no play on start, all 64 particles come from play(), and since no step
  // follows they are read where they were born.
  e.m_rate = 0.0f;
  e.m_speed = 1.0f;
  e.m_spread = 0.0f;
  e.m_ring = {0.6f, 0.9f};
  e.m_playOnStart = false;
  s.world.step(kDt);
  e.play();
  ASSERT_EQ(e.alive_count(), 64);
  for (int i = 0; i < e.alive_count(); ++i) {
    const auto& q = e.particle(i);
    // Scaled by the radii, a point on the ellipse has length 1: the rightmost, (1.6, -0.5), gives
    // dx = 1 and dy = 0.
    const float dx = (q.position.x - 1.0f) / 0.6f, dy = (q.position.y + 0.5f) / 0.9f;
    EXPECT_NEAR(dx * dx + dy * dy, 1.0f, 1e-3f);
    // Outwards: the velocity points away from the centre.
    EXPECT_GT(q.velocity.x * (q.position.x - 1.0f) + q.velocity.y * (q.position.y + 0.5f), 0.0f);
  }
}

TEST(MenuPopIn, EveryMenuMonsterPopsWhenTheCarouselShowsIt) {
  testing_game::Game game(testing_game::config(1280, 720, 3));
  game.frames(1);
  auto& m = *C_Meny::mc_this;
  for (auto& o : m.mg_player) ASSERT_NE(o->get<C_PopIn>(), nullptr) << o->path();
  // Far longer than a pop, so the monster on show should have settled at full scale.
  game.seconds(3.0f);
  eng::GameObject* shown = nullptr;
  for (auto& o : m.mg_player)
    if (o->active_self()) shown = &*o;
  // Also fails if the list of monsters is empty, a case the loop above would pass over.
  ASSERT_NE(shown, nullptr);
  EXPECT_FLOAT_EQ(shown->node().local_scale().x, 1.0f);
}
