/*
 * Drives the hair-washing tools and the bubble ring they share, from single components up to whole
 * strokes. The ring and trail tests mostly build a small world and call the components directly,
 * so a check right after a call sees what that call did at once, and the world must be stepped
 * before a routine's result can be read. The tool tests start a salon, choose tool 0 (shampoo), 1
 * (shower) or 2 (towel), and then send presses, moves and releases. Results are read from the live
 * objects, such as parents, scales, running routines and the ring's counter, and from the sounds
 * and triggers a recorder collects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/frame/C_Saund.hpp"
#include "game/hair/C_Buble.hpp"
#include "game/hair/C_BubleController.hpp"
#include "game/hair/C_Hair.hpp"
#include "game/hair/C_HairController.hpp"
#include "game/hair/C_Shampoo.hpp"
#include "game/hair/C_Shower.hpp"
#include "game/hair/C_StrokeTrail.hpp"
#include "game/hair/C_Towel.hpp"
#include "game/salon/C_Player.hpp"
#include "platform/core/Animator.hpp"
#include "platform/draw/Assets.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/draw/Emitter.hpp"
#include "platform/draw/SpriteView.hpp"
#include "tests/SalonHarness.hpp"

using namespace testing_game;
using eng::Vec2;
using eng::Vec3;

namespace {

// A bubble pool of `slots` bubbles on its own, with a head to put them on.
struct Pool {
  // The objects behind the raw pointers below belong to this world, so the pointers are good only
  // while this Pool exists.
  eng::World world{config()};
  C_BubleController* pool = nullptr;
  eng::Emitter* foam = nullptr;
  eng::GameObject* head = nullptr;
  std::vector<eng::GameObject*> bubles;
  explicit Pool(int slots) {
    auto& p = world.create("Bubles");
    p.node().set_position({0.0f, -6.0f, -0.5f});
    pool = &p.add<C_BubleController>();
    foam = &world.create("Foam", &p).add<eng::Emitter>();
    pool->mp_particle = foam;
    pool->ms_bubleSprite.push_back(eng::Assets::instance().sprite("bubble_0"));
    pool->ms_bubleSprite.push_back(eng::Assets::instance().sprite("bubble_1"));
    // The bubbles start under a parent other than the pool's node. That is what lets a test see
    // that f_Init moved them: a bubble found under the pool afterwards can only have been put
    // there by it.
    auto& parked = world.create("Parked");
    for (int i = 0; i < slots; ++i) {
      auto& b = world.create("Buble_" + std::to_string(i), &parked);
      b.set_tag("Buble");
      b.node().set_local_scale({0.0f, 0.0f, 1.0f});
      auto& view = b.add<eng::SpriteView>();
      b.add<eng::CircleCollider2D>(0.08f);
      b.add<C_Buble>();
      // The transform list, the renderer list and `bubles` are filled in the same order, so one
      // index means the same bubble in all three. The tests rely on this when they compare a slot
      // number with an object.
      pool->mt_bubleTransform.push_back(&b.node());
      pool->ms_bubleSpriteRenderer.push_back(&view);
      bubles.push_back(&b);
    }
    head = &world.create("Head");
    head->node().set_position({0.0f, 0.4f, 0.0f});
    world.step(1.0f / 60.0f);
    pool->f_Init();
  }
  void seconds(float s) {
    // Adding a half makes the cast round to the nearest frame instead of cutting down: 0.8 s gives
    // 48 steps even if the product comes out a little under 48.
    for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) world.step(1.0f / 60.0f);
  }
  C_Buble& buble(int i) { return *bubles[static_cast<std::size_t>(i)]->get<C_Buble>(); }
  bool collider(int i) { return bubles[static_cast<std::size_t>(i)]->get<eng::CircleCollider2D>()->enabled(); }
};

// A strand's length is the y scale of its own transform, and m_yScaleHair is the value it has at
// rest. Turning is separate: it happens on mt_transParent.
float length(const C_Hair& h) { return h.mt_trans->local_scale().y; }

}  // namespace

TEST(BubleRing, InitParksEveryBubbleAndSwitchesTheFoamOff) {
  Pool p(3);
  EXPECT_EQ(p.pool->m_countBuble, 0);
  EXPECT_FALSE(p.foam->emission_enabled());
  for (auto* b : p.bubles) EXPECT_EQ(b->node().parent(), &p.pool->node());
}

// m_countBuble is the slot the next bubble will take, not the number of bubbles on the head. With
// three slots it reads 1, 2 and then 0, so the fourth bubble reuses slot 0.
TEST(BubleRing, ThreeSlotsWrapAndTheFourthTakesSlotZero) {
  Pool p(3);
  const int expect[3] = {1, 2, 0};
  for (int i = 0; i < 3; ++i) {
    p.pool->f_ActivBuble(p.head->node(), {0.1f * static_cast<float>(i), 0.5f});
    EXPECT_EQ(p.pool->m_countBuble, expect[i]);
    EXPECT_TRUE(p.foam->emission_enabled());
  }
  const float z0 = p.bubles[0]->node().position().z;
  // Switched off by hand, because the earlier bubbles left the foam on and the check after the
  // next call would otherwise pass without that call doing anything.
  p.foam->set_emission_enabled(false);
  p.pool->f_ActivBuble(p.head->node(), {0.5f, 0.7f});
  EXPECT_EQ(p.pool->m_countBuble, 1);
  EXPECT_TRUE(p.foam->emission_enabled());
  const eng::Node& b0 = p.bubles[0]->node();
  EXPECT_EQ(b0.parent(), &p.head->node());
  EXPECT_NEAR(b0.position().x, 0.5f, 1e-5f);
  EXPECT_NEAR(b0.position().y, 0.7f, 1e-5f);
  EXPECT_NEAR(b0.position().z, z0, 1e-5f);  // keeps the depth it had
  EXPECT_NEAR(b0.local_scale().x, 1.0f, 0.01f);  // its first breath has begun
  // Reusing the slot must not leave the earlier breathing routine running beside the new one, as
  // two of them would both write the scale.
  EXPECT_EQ(p.buble(0).running_routines("IEWork"), 1);
}

// The call that wraps the counter to 0 does not switch the foam on. In the test before this one
// the foam is still on after the third bubble only because the first two had switched it on.
TEST(BubleRing, TheWrapOnTheLastSlotLeavesTheFoamUntouched) {
  Pool p(3);
  p.pool->f_ActivBuble(p.head->node(), {0.0f, 0.5f});
  p.pool->f_ActivBuble(p.head->node(), {0.1f, 0.5f});
  p.foam->set_emission_enabled(false);
  p.pool->f_ActivBuble(p.head->node(), {0.2f, 0.5f});
  EXPECT_EQ(p.pool->m_countBuble, 0);
  EXPECT_FALSE(p.foam->emission_enabled());
}

TEST(BubleRing, BubblesBreatheBetweenFullAndNinetyFivePercent) {
  Pool p(3);
  p.pool->f_ActivBuble(p.head->node(), {0.0f, 0.5f});
  // Both start outside the range the scale can take, so the first sample replaces them. The 120
  // steps cover two seconds.
  float lo = 2.0f, hi = 0.0f;
  for (int i = 0; i < 120; ++i) {
    p.world.step(1.0f / 60.0f);
    const float s = p.bubles[0]->node().local_scale().x;
    lo = std::min(lo, s);
    hi = std::max(hi, s);
  }
  EXPECT_NEAR(lo, 0.95f, 0.01f);
  EXPECT_NEAR(hi, 1.0f, 0.01f);
  // The two checks above allow 0.01 either way; these narrow the outer side, so a breath may not
  // dip below 0.945 or swell past 1.004.
  EXPECT_GE(lo, 0.945f);
  EXPECT_LE(hi, 1.004f);
}

// Two finished pops take the counter from 2 to 0 and leave the foam on. It takes one more pop,
// finishing with the counter already at 0, to switch the foam off, and the counter does not go
// below 0.
TEST(BubleRing, PopsEndAtZeroWithTheFoamOnAndAThirdPopSwitchesItOff) {
  Pool p(4);
  p.pool->f_ActivBuble(p.head->node(), {0.0f, 0.5f});
  p.pool->f_ActivBuble(p.head->node(), {0.1f, 0.5f});
  ASSERT_EQ(p.pool->m_countBuble, 2);
  p.buble(0).f_Shower();
  p.buble(1).f_Shower();
  // The collider goes off as soon as the pop begins and is on again once it has finished, when the
  // bubble is also back under the pool.
  EXPECT_FALSE(p.collider(0));
  EXPECT_EQ(p.buble(0).running_routines("IEWorkClear"), 1);
  p.seconds(0.8f);
  EXPECT_EQ(p.pool->m_countBuble, 0);
  EXPECT_TRUE(p.foam->emission_enabled());
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(p.collider(i));
    EXPECT_EQ(p.bubles[static_cast<std::size_t>(i)]->node().parent(), &p.pool->node());
    // Checked as at most zero rather than equal to it, so a last shrinking step that goes a little
    // past zero still passes.
    EXPECT_LE(p.bubles[static_cast<std::size_t>(i)]->node().local_scale().x, 0.0f);
    EXPECT_FLOAT_EQ(p.bubles[static_cast<std::size_t>(i)]->node().local_position().y, 0.0f);
  }
  // Slot 2 was never placed on the head, yet its pop runs to the end like the others and counts as
  // the third one.
  p.buble(2).f_Shower();
  p.seconds(0.8f);
  EXPECT_EQ(p.pool->m_countBuble, 0);
  EXPECT_FALSE(p.foam->emission_enabled());
}

// Each call lowers the counter first and blows the slot it then points to: from 2 to 1 sends slot
// 1 off, from 1 to 0 sends slot 0. Reaching 0 switches the foam off.
TEST(BubleRing, DryerFramesBlowTheLastPlacedFirstThenOnlySwitchTheFoamOff) {
  Pool p(4);
  p.pool->f_ActivBuble(p.head->node(), {-0.2f, 0.5f});
  p.pool->f_ActivBuble(p.head->node(), {0.2f, 0.5f});
  const Vec3 dryer{1.0f, 0.5f, -1.0f};
  p.pool->f_Hairbray(dryer);
  EXPECT_EQ(p.pool->m_countBuble, 1);
  EXPECT_EQ(p.buble(1).running_routines("IEHairbray"), 1);
  EXPECT_EQ(p.buble(0).running_routines("IEHairbray"), 0);
  EXPECT_TRUE(p.foam->emission_enabled());
  p.pool->f_Hairbray(dryer);
  EXPECT_EQ(p.pool->m_countBuble, 0);
  EXPECT_EQ(p.buble(0).running_routines("IEHairbray"), 1);
  EXPECT_FALSE(p.foam->emission_enabled());
  // Switched on by hand so that the next call, made with the counter at 0, has something to switch
  // off. That call blows no bubble and leaves the counter where it is.
  p.foam->set_emission_enabled(true);
  p.pool->f_Hairbray(dryer);
  EXPECT_EQ(p.pool->m_countBuble, 0);
  EXPECT_FALSE(p.foam->emission_enabled());
}

TEST(BubleRing, ABlownBubbleFliesAwayFromTheDryerAndStops) {
  Pool p(3);
  p.pool->f_ActivBuble(p.head->node(), {0.0f, 0.5f});
  const Vec3 start = p.bubles[0]->node().position();
  // The dryer has the bubble's own y and z, so the push is purely along x. The flight then covers
  // 10 units to the left with y unchanged.
  p.pool->f_Hairbray({1.0f, 0.5f, start.z});  // dryer to the right: it flies left
  p.seconds(6.0f);
  const Vec3 end = p.bubles[0]->node().position();
  EXPECT_NEAR(end.x - start.x, -10.0f, 0.1f);
  EXPECT_NEAR(end.y, start.y, 1e-3f);
  EXPECT_EQ(p.buble(0).running_routines("IEHairbray"), 0);
  // The routine has ended by now, so another second must not move the bubble any further.
  p.seconds(1.0f);
  EXPECT_NEAR(p.bubles[0]->node().position().x, end.x, 1e-5f);
}

TEST(BubleRing, ASlotReusedMidPopStartsOverAndItsPopNeverCompletes) {
  Pool p(3);
  p.pool->f_ActivBuble(p.head->node(), {0.0f, 0.5f});
  p.buble(0).f_Shower();
  // 0.2 s is 12 frames, well inside the pop, which the test above gives 0.8 s to finish.
  p.seconds(0.2f);
  // Two more bubbles move the counter from 1 to 2 and on to 0, which makes slot 0 the next to be
  // taken while its pop is still under way.
  p.pool->f_ActivBuble(p.head->node(), {0.1f, 0.5f});
  p.pool->f_ActivBuble(p.head->node(), {0.2f, 0.5f});
  ASSERT_EQ(p.pool->m_countBuble, 0);
  p.pool->f_ActivBuble(p.head->node(), {0.3f, 0.6f});  // slot 0 again, mid-pop
  EXPECT_EQ(p.pool->m_countBuble, 1);
  p.seconds(2.0f);
  EXPECT_EQ(p.buble(0).running_routines("IEWork"), 1);
  EXPECT_EQ(p.buble(0).running_routines("IEWorkClear"), 0);
  // A pop that finishes switches the collider on and lowers the counter. The collider still off
  // and the counter still at 1 show that the old pop was stopped rather than left to run out.
  EXPECT_FALSE(p.collider(0));
  EXPECT_EQ(p.pool->m_countBuble, 1);
  EXPECT_GT(p.bubles[0]->node().local_scale().x, 0.9f);
}

TEST(StrokeTrail, KeepsTheLastNPointsAndFeedsNPlusOneToTheCollider) {
  eng::World world(config());
  auto& o = world.create("Edge");
  auto& edge = o.add<eng::EdgeCollider2D>();
  C_StrokeTrail trail(5);
  trail.f_Prime(edge);
  EXPECT_FALSE(edge.enabled());
  EXPECT_TRUE(trail.f_Add({0.0f, 0.0f}, edge));
  EXPECT_FALSE(edge.enabled());  // one point makes no collider
  EXPECT_FALSE(trail.f_Add({0.0f, 0.0f}, edge));  // the same point: skipped
  for (int i = 1; i < 40; ++i) {
    EXPECT_TRUE(trail.f_Add({0.1f * static_cast<float>(i), 0.0f}, edge));
    EXPECT_TRUE(edge.enabled());
    EXPECT_LE(trail.f_Count(), 5u);
    // A new point reaches the collider together with the points already kept, before the oldest is
    // dropped. With a limit of 5, the second point gives 2 collider points, the sixth gives 6, and
    // it stays at 6 from then on while the trail itself holds 5.
    EXPECT_EQ(edge.point_count(), std::min(i + 1, 6));
  }
  // The last point added is 3.9, so the five that are kept run from 3.5 to 3.9.
  EXPECT_FLOAT_EQ(trail.f_Points().front().x, 3.5f);
  // A point is compared with the whole trail, not just with the newest one: 3.7 is the middle of
  // the five and is refused.
  EXPECT_FALSE(trail.f_Add({3.7f, 0.0f}, edge));  // still in the trail
  trail.f_Release(edge);
  EXPECT_EQ(trail.f_Count(), 0u);
  EXPECT_FALSE(edge.enabled());
}

TEST(Shower, DoesNothingWhileTheWaterIsAtOrBelowTheMiddle) {
  SalonGame s;
  s.choose(1);
  s.frame();
  C_Shower& shower = *s.tool(1).get<C_Shower>();
  C_Hair& h = *s.strands().front();
  eng::Collider2D& hairBox = *h.gameObject().get<eng::BoxCollider2D>();
  // Kept for an exact comparison: while the water is too low the strand must not turn at all, not
  // even by a rounding error.
  const eng::Quat before = h.mt_transParent->local_rotation();
  const Vec2 c = s.centre(h);
  // A bubble on that strand.
  C_BubleController::mc_this->f_ActivBuble(*h.mt_transParent->parent(), c);
  eng::GameObject& b = C_BubleController::mc_this->mt_bubleTransform[0]->object();
  eng::Collider2D& bubleCircle = *b.get<eng::CircleCollider2D>();
  // 0.0 is the edge case: the water has to be strictly above the middle to work, so standing
  // exactly on it does nothing.
  for (float y : {0.0f, -0.4f}) {
    shower.mt_trans->set_position({c.x, y, shower.mt_trans->position().z});
    // The trigger method is called by hand, so the water's height is the only thing that differs
    // between the calls that do nothing and the ones that work.
    shower.OnTriggerStay2D(hairBox);
    shower.OnTriggerStay2D(bubleCircle);
    EXPECT_EQ(h.mt_transParent->local_rotation(), before);
    EXPECT_EQ(b.get<C_Buble>()->running_routines("IEWorkClear"), 0);
  }
  shower.mt_trans->set_position({c.x, 0.3f, shower.mt_trans->position().z});
  shower.OnTriggerStay2D(hairBox);
  shower.OnTriggerStay2D(bubleCircle);
  const eng::Quat after = h.mt_transParent->local_rotation();
  // A half turn about z is the quaternion with z = sin(90°) = 1 and w = 0. The sign is dropped
  // because q and -q are the same rotation.
  EXPECT_NEAR(std::fabs(after.z), 1.0f, 1e-5f);  // a half turn about the view axis
  EXPECT_EQ(b.get<C_Buble>()->running_routines("IEWorkClear"), 1);
}

TEST(Shower, WaterFollowsTheStrokeTurnsTheStrandsUnderItAndGoesBackAtTheRelease) {
  SalonGame s;
  s.choose(1);
  s.frame();
  s.still();
  C_Shower& shower = *s.tool(1).get<C_Shower>();
  C_Hair& h = *s.strands().front();
  const Vec2 c = s.centre(h);
  Recorder rec;
  s.down({c.x + 0.05f, c.y});
  EXPECT_TRUE(shower.mg_particle->emission_enabled());
  EXPECT_NEAR(shower.mt_trans->position().x, c.x + 0.05f, 1e-4f);
  s.move(c);
  s.move(c);
  EXPECT_NEAR(shower.mt_trans->position().y, c.y, 1e-4f);
  // The press and two moves give one start of the sound: it begins once for the stroke, not once
  // per frame.
  EXPECT_EQ(rec.count_sound("Saund/WorkInstrument/Shower"), 1);
  EXPECT_NEAR(std::fabs(h.mt_transParent->local_rotation().z), 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(length(h), h.m_yScaleHair);
  s.up();
  EXPECT_FALSE(shower.mg_particle->emission_enabled());
  // The release puts the water back at x 0, y -1, which is below the middle, where the shower has
  // no effect.
  EXPECT_NEAR(shower.mt_trans->position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(shower.mt_trans->position().y, -1.0f, 1e-5f);
  EXPECT_EQ(rec.sounds("stop").size(), 1u);
  // rfind with position 0 can match only at the very start, so a result of 0 means the trigger's
  // name begins with this prefix.
  EXPECT_EQ(rec.triggers().back().rfind("Reaction_", 0), 0u);
}

// The press adds one point and the ten moves repeat it, so the trail refuses them. One point makes
// no collider, and without a collider no strand can be caught, pulled or heard.
TEST(Towel, AStrokeThatDoesNotMovePullsNothingAndStartsNoSound) {
  SalonGame s;
  s.choose(2);
  s.frame();
  s.still();
  C_Hair& h = *s.strands().front();
  const Vec2 c = s.centre(h);
  Recorder rec;
  const float rest = h.m_yScaleHair;
  s.down(c);
  for (int i = 0; i < 10; ++i) s.move(c);
  C_Towel& towel = *s.tool(2).get<C_Towel>();
  EXPECT_EQ(towel.l_pointsList.f_Count(), 1u);
  EXPECT_FALSE(towel.e_dge->enabled());
  EXPECT_TRUE(towel.l_hairList.empty());
  EXPECT_EQ(rec.count_sound("Saund/WorkInstrument/Towel"), 0);
  EXPECT_FLOAT_EQ(length(h), rest);
}

TEST(Towel, AGrabbedStrandFollowsAfterTheTrailLeftItAndTheReleaseRestoresTheHead) {
  SalonGame s;
  s.choose(2);
  s.frame();
  s.still();
  C_Hair& h = *s.strands().front();
  const Vec2 c = s.centre(h);
  Recorder rec;
  // The stroke crosses the strand from 0.15 on its left to 0.2 on its right, giving the trail
  // several different points and so a collider that touches the strand.
  s.down({c.x - 0.15f, c.y});
  s.move({c.x, c.y});
  s.move({c.x + 0.15f, c.y});
  s.move({c.x + 0.2f, c.y + 0.02f});
  C_Towel& towel = *s.tool(2).get<C_Towel>();
  ASSERT_FALSE(towel.l_hairList.empty());
  EXPECT_TRUE(h.m_used);
  EXPECT_LE(towel.l_pointsList.f_Count(), C_Towel::kTrail);
  // Far from the strand now: the trail has left it, it keeps turning to the pointer.
  const Vec2 far{c.x + 1.2f, c.y - 0.5f};
  // Twelve equal steps lead from the last pointer position, 0.2 right and 0.02 up from the centre,
  // to `far`; at i = 12 the pointer is exactly there.
  for (int i = 1; i <= 12; ++i) s.move({c.x + 0.2f + (far.x - c.x - 0.2f) * static_cast<float>(i) / 12.0f,
                                        c.y + 0.02f + (far.y - c.y - 0.02f) * static_cast<float>(i) / 12.0f});
  const Vec3 pivot = h.mt_transParent->position();
  // The pivot's own up axis turned into world space gives the direction the strand points in. A
  // dot product above 0.95 with the unit vector to the pointer means they are within about 18
  // degrees.
  const Vec3 up = h.mt_transParent->rotation() * Vec3(0.0f, 1.0f, 0.0f);
  const Vec2 toPointer = glm::normalize(Vec2(far.x - pivot.x, far.y - pivot.y));
  // (the body's working wiggle turns the head a little after the towel turned the strand)
  EXPECT_GT(glm::dot(Vec2(up.x, up.y), toPointer), 0.95f);
  EXPECT_TRUE(h.m_used);
  EXPECT_GE(rec.count_sound("Saund/WorkInstrument/Towel"), 1);
  // Pull a few strands long, then let go: every strand of the head is back at rest.
  for (C_Hair* o : s.strands()) o->mt_trans->set_local_scale({o->mt_trans->local_scale().x, o->m_yScaleHair + 0.1f, 1.0f});
  s.up();
  EXPECT_TRUE(towel.l_hairList.empty());
  EXPECT_FALSE(towel.e_dge->enabled());
  for (C_Hair* o : s.strands()) {
    EXPECT_FLOAT_EQ(length(*o), o->m_yScaleHair);
    EXPECT_FALSE(o->m_used);
  }
  EXPECT_GE(rec.sounds("stop").size(), 1u);
}

// Unlike the towel's trail, the shampoo does not skip a repeated point: the press places one
// bubble and each of the five moves another, so the counter goes from 1 to 6.
TEST(Shampoo, HeldStillOverAStrandPlacesABubbleEveryFrameAtThatPoint) {
  SalonGame s;
  s.choose(0);
  s.frame();
  s.still();
  C_Hair& h = *s.strands().front();
  const Vec2 c = s.centre(h);
  C_BubleController& pool = *C_BubleController::mc_this;
  Recorder rec;
  // The character's working wiggle would move the strand under the finger: held at rest here.
  s.down(c);
  s.still();
  const int first = pool.m_countBuble;
  EXPECT_EQ(first, 1);
  for (int i = 0; i < 5; ++i) {
    s.move(c);
    s.still();
    EXPECT_EQ(pool.m_countBuble, first + i + 1);
  }
  // Slot 0 was filled by the press, so slots 1 to 5 are the ones filled by the moves.
  for (int i = 1; i < 6; ++i) {
    const eng::Node& b = *pool.mt_bubleTransform[static_cast<std::size_t>(i)];
    EXPECT_NEAR(b.position().x, c.x, 1e-4f);
    EXPECT_NEAR(b.position().y, c.y, 1e-4f);
    // The bubbles hang on the parent of the strand's pivot, not on the pivot, so turning that one
    // strand does not carry them along.
    EXPECT_EQ(b.parent(), h.mt_transParent->parent());
  }
  EXPECT_EQ(rec.count_sound("Saund/WorkInstrument/Buble"), 1);
  EXPECT_TRUE(pool.mp_particle->emission_enabled());
  // Beside the hair nothing is placed; the release makes the character happy.
  s.move({c.x, -0.9f});
  EXPECT_EQ(pool.m_countBuble, first + 5);
  s.up();
  EXPECT_EQ(rec.sounds("stop").size(), 1u);
  EXPECT_EQ(rec.triggers().back().rfind("Reaction_", 0), 0u);
}

TEST(Shampoo, ARingOfBubblesWrapsUnderALongStroke) {
  SalonGame s;
  s.choose(0);
  s.frame();
  C_BubleController& pool = *C_BubleController::mc_this;
  const C_Hair& h = *s.strands().front();
  const Vec2 c = s.centre(h);
  s.down(c);
  for (int i = 0; i < 100; ++i) s.move(c);
  EXPECT_GE(pool.m_countBuble, 0);
  EXPECT_LT(pool.m_countBuble, static_cast<int>(pool.mt_bubleTransform.size()));
  // The press and 100 moves place 101 bubbles, and the counter is that number wrapped at the
  // pool's size: a pool of 40 would give 21.
  EXPECT_EQ(pool.m_countBuble, 101 % static_cast<int>(pool.mt_bubleTransform.size()));
}

// Strokes that start, move or end off the screen, a tool chosen mid-stroke
// (its first phase is a release with no press), and the washing tools in turn.
TEST(WashingBadInput, OffScreenStrokesAndAReleaseWithoutPressStayConsistent) {
  SalonGame s;
  Recorder rec;
  for (int id : {0, 1, 2}) {
    // The pointer goes down before the tool is chosen, so the tool never gets a press for the
    // release that follows.
    s.down({-6.0f, 3.0f});
    s.choose(id);  // chosen while the pointer is down
    s.up();        // the tool's first phase: a release
    s.stroke({{-6.0f, 3.0f}, {-0.3f, 0.5f}, {0.0f, 0.55f}, {0.3f, 0.5f}, {9.0f, -4.0f}, {40.0f, 30.0f}});
    s.stroke({{0.2f, 0.5f}, {-0.2f, 0.6f}, {-7.0f, -5.0f}});
    s.stroke({{8.0f, 8.0f}, {0.1f, 0.5f}});
    EXPECT_LE(s.active_tools(), 1);
    for (C_Hair* h : s.strands()) {
      EXPECT_TRUE(std::isfinite(length(*h)));
      EXPECT_FALSE(h->m_used);
    }
  }
  EXPECT_EQ(rec.errors(), 0);
  const C_Towel& towel = *s.tool(2).get<C_Towel>();
  EXPECT_LE(towel.l_pointsList.f_Count(), C_Towel::kTrail);
}

// Presses and releases in quick turns (one every frame) over the hair: each
// tool ends every stroke cleanly and nothing stays held.
TEST(WashingBadInput, RapidPressesEveryFrameLeaveNothingHeld) {
  SalonGame s;
  Recorder rec;
  for (int id : {0, 1, 2}) {
    s.choose(id);
    s.frame();
    for (int i = 0; i < 60; ++i) {
      // The points lie on an ellipse around (0, 0.5), with x within 0.3 and y from 0.3 to 0.7. One
      // radian per step makes each release land away from its press.
      const Vec2 p{0.3f * std::sin(static_cast<float>(i)), 0.5f + 0.2f * std::cos(static_cast<float>(i))};
      if (i % 2 == 0) {
        s.down(p);
      } else {
        s.at(p);
        s.up();
      }
    }
    // The last turn of the loop, i = 59, was already a release, so this one comes with nothing
    // pressed and must change nothing.
    s.up();
    EXPECT_EQ(s.active_tools(), 1);
    for (C_Hair* h : s.strands()) {
      EXPECT_FALSE(h->m_used);
      EXPECT_FLOAT_EQ(length(*h), h->m_yScaleHair);
    }
  }
  const C_Towel& towel = *s.tool(2).get<C_Towel>();
  EXPECT_TRUE(towel.l_hairList.empty());
  EXPECT_FALSE(towel.e_dge->enabled());
  EXPECT_FALSE(s.tool(1).get<C_Shower>()->mg_particle->emission_enabled());
  EXPECT_EQ(rec.errors(), 0);
}

TEST(BubleRing, EveryBubbleIsHeardOnceAsItBursts) {
  Recorder rec;
  SalonGame s;
  C_BubleController& pool = *C_BubleController::mc_this;
  eng::Node& head = C_HairController::mc_this->l_usedHair.front()->mt_transParent->parent()->object().node();
  for (int i = 0; i < 3; ++i) pool.f_ActivBuble(head, {0.1f * static_cast<float>(i), 0.5f});
  // Drops what was recorded while the salon started and the bubbles were placed, so that only the
  // bursts are counted.
  rec.clear();
  for (int i = 0; i < 3; ++i) {
    C_Buble& b = *pool.mt_bubleTransform[static_cast<std::size_t>(i)]->object().get<C_Buble>();
    b.f_Shower();
    b.f_Shower();  // touched again before it is gone: no second burst
  }
  EXPECT_EQ(rec.count_sound("Saund/Effect/Pop_0") + rec.count_sound("Saund/Effect/Pop_1"), 3);
  EXPECT_GE(rec.count_sound("Saund/Effect/Pop_1"), 1);  // the pitches take turns
}
