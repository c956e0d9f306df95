/*
 * Plays clips on a small three-node character and checks that nodes move while a clip runs and are
 * back at rest when it is over. Each test adds clips under a name, fires that name with
 * set_trigger and then advances the Rig's world in 1/60 s frames, since time passes for a clip
 * only through World::step. Poses are taken in local space before and after and compared with a
 * small tolerance. The later tests cover interruptions: an outside move, another clip and the same
 * clip again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Animator.hpp"
#include "platform/core/AnimatorClips.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"

using namespace eng;

namespace {
constexpr float kDt = 1.0f / 60.0f;

// Members are built in the order declared: world must come first, and each parent before its
// child.
struct Rig {
  World world;
  GameObject& root = world.create("Char");
  GameObject& body = world.create("Body", &root);
  GameObject& head = world.create("Head", &body);
  Animator& anim = root.add<Animator>();
  Rig() {
    root.node().set_local_position(Vec3(1, 2, 0));
    body.node().set_local_position(Vec3(0, 0.5f, 0));
    head.node().set_local_position(Vec3(0, 0.4f, 0));
    // The head rests turned and scaled, so a clip that ended at identity instead of the rest pose
    // would be noticed.
    head.node().set_local_rotation(rotation_z(5.0f));
    head.node().set_local_scale(Vec3(1.2f, 1.2f, 1));
    // Runs a first frame so that the tests begin with the components already in play.
    world.step(kDt);
  }
};

struct Pose {
  Vec3 p;
  Quat r;
  Vec3 s;
};
Pose pose(const GameObject& o) { return {o.node().local_position(), o.node().local_rotation(), o.node().local_scale()}; }
// A quaternion and its negative are the same turn, hence the absolute dot product. The limit 1 -
// 1e-6 lets through a difference of about 0.16 degrees.
bool same(const Pose& a, const Pose& b) {
  return glm::all(glm::epsilonEqual(a.p, b.p, 1e-5f)) && glm::all(glm::epsilonEqual(a.s, b.s, 1e-5f)) &&
         std::abs(glm::dot(a.r, b.r)) > 1.0f - 1e-6f;
}

struct ClipCase {
  const char* name;
  Animator::Clip clip;
  const char* target;  // object the clip moves
};
}  // namespace

TEST(DrawAnimator, TriggerPlaysReportsAndReturnsToRest) {
  Rig rig;
  std::vector<Json> events;
  auto old = set_report_sink([&](const Json& j) { events.push_back(j); });
  rig.anim.add_clip("Reaction_0", clips::bounce(0.3f, 0.5f, "Body"));
  const Pose rest = pose(rig.body);
  rig.anim.set_trigger("Reaction_0");
  // The report comes from set_trigger itself, before any frame has run.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["ev"], "trigger");
  EXPECT_EQ(events[0]["object"], "Char");
  EXPECT_EQ(events[0]["trigger"], "Reaction_0");
  EXPECT_TRUE(rig.anim.is_playing());
  EXPECT_EQ(rig.anim.current_clip(), "Reaction_0");
  float highest = 0.0f;
  // 20 frames are a third of a second, so the 0.5 s clip is still playing. The peak is tracked
  // because the height at one chosen frame could be low.
  for (int i = 0; i < 20; ++i) {
    rig.world.step(kDt);
    highest = std::max(highest, rig.body.node().local_position().y - rest.p.y);
  }
  EXPECT_GT(highest, 0.25f);
  // This makes 40 frames, about 0.67 s, which is past the end of the clip.
  for (int i = 0; i < 20; ++i) rig.world.step(kDt);
  EXPECT_FALSE(rig.anim.is_playing());
  EXPECT_TRUE(same(pose(rig.body), rest));
  // An unknown trigger is reported and moves nothing.
  rig.anim.set_trigger("Nope");
  EXPECT_EQ(events.back()["trigger"], "Nope");
  EXPECT_FALSE(rig.anim.is_playing());
  // The lambda refers to the local events list, so it must not stay installed after the test.
  set_report_sink(old);
}

TEST(DrawAnimator, EveryReadyClipMovesItsNodeAndEndsAtRest) {
  std::vector<ClipCase> cases = {
      {"bounce", clips::bounce(0.2f, 0.6f), "Char"},
      {"bounce of many hops", clips::bounce(0.2f, 0.6f, "", 40), "Char"},
      {"wiggle", clips::wiggle(15.0f, 0.6f, "Body/Head"), "Head"},
      {"squash", clips::squash(0.2f, 0.5f, "Body"), "Body"},
      {"lean", clips::lean(12.0f, 0.6f, "Body"), "Body"},
      {"nod", clips::nod(10.0f, 0.6f, "Body/Head"), "Head"},
      {"hop", clips::hop(0.3f, 0.7f), "Char"},
      {"tap", clips::tap(0.15f, 0.3f, "Body"), "Body"},
      {"together", clips::together({clips::lean(8.0f, 0.4f, "Body"), clips::bounce(0.1f, 0.7f)}), "Body"},
      {"keyed curve",
       Animator::Clip{0.5f, {}, {{"Body/Head", Animator::Channel::RotationZ, Curve::smooth({{0, 0}, {0.25f, 30}, {0.5f, 0}})}}},
       "Head"},
  };
  // A new Rig for each case keeps one clip's leftovers from reaching the next.
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    GameObject* target = rig.world.find(c.target);
    ASSERT_NE(target, nullptr);
    const Pose rest = pose(*target);
    const Pose others[] = {pose(rig.root), pose(rig.body), pose(rig.head)};
    rig.anim.add_clip("Go", c.clip);
    rig.anim.set_trigger("Go");
    bool moved = false;
    // Ten frames are about 0.17 s, shorter than the shortest clip at 0.3 s. One frame away from
    // rest is enough, as a swinging clip may pass through rest on others.
    for (int i = 0; i < 10; ++i) {
      rig.world.step(kDt);
      moved = moved || !same(pose(*target), rest);
    }
    EXPECT_TRUE(moved);
    // One more second outlasts the longest clip, 0.7 s.
    for (int i = 0; i < 60; ++i) rig.world.step(kDt);
    EXPECT_FALSE(rig.anim.is_playing());
    // All three nodes are compared, so a clip that disturbed a node other than its target fails
    // too.
    EXPECT_TRUE(same(pose(rig.root), others[0]));
    EXPECT_TRUE(same(pose(rig.body), others[1]));
    EXPECT_TRUE(same(pose(rig.head), others[2]));
  }
}

TEST(DrawAnimator, PlacementSetElsewhereDuringAClipIsKept) {
  Rig rig;
  rig.anim.add_clip("Hop", clips::hop(0.3f, 0.5f));
  rig.anim.set_trigger("Hop");
  for (int i = 0; i < 10; ++i) rig.world.step(kDt);
  // Someone slides the character while it hops.
  rig.root.node().set_local_position(Vec3(-3, 2, 0));
  for (int i = 0; i < 40; ++i) rig.world.step(kDt);
  EXPECT_FALSE(rig.anim.is_playing());
  // The placement set mid-hop becomes the new rest. Going back to the pose saved at the trigger
  // would give x = 1, and taking off the hop's current height would leave y below 2.
  EXPECT_TRUE(glm::all(glm::epsilonEqual(rig.root.node().local_position(), Vec3(-3, 2, 0), 1e-5f)));
}

TEST(DrawAnimator, NewTriggerTakesOverWithoutAJump) {
  Rig rig;
  rig.anim.add_clip("Lean", clips::lean(20.0f, 1.0f, "Body"));
  rig.anim.add_clip("Nod", clips::nod(10.0f, 0.5f, "Body/Head"));
  const Pose bodyRest = pose(rig.body);
  const Pose headRest = pose(rig.head);
  rig.anim.set_trigger("Lean");
  for (int i = 0; i < 20; ++i) rig.world.step(kDt);
  const Pose leaning = pose(rig.body);
  EXPECT_FALSE(same(leaning, bodyRest));
  rig.anim.set_trigger("Nod");
  EXPECT_TRUE(same(pose(rig.body), leaning));  // nothing moves at the trigger itself
  EXPECT_EQ(rig.anim.current_clip(), "Nod");
  // Frame by frame the lean eases out: small steps, never past rest.
  float lastTurn = rig.body.node().rotation_z_degrees() - rig.root.node().rotation_z_degrees();
  const float leanTurn = lastTurn;
  for (int i = 0; i < 12; ++i) {
    rig.world.step(kDt);
    const float turn = rig.body.node().rotation_z_degrees() - rig.root.node().rotation_z_degrees();
    // No frame may take more than 35 percent of the starting lean. Spread evenly over 12 frames it
    // would be about 8 percent each.
    EXPECT_LE(std::abs(turn - lastTurn), 0.35f * std::abs(leanTurn)) << "frame " << i;
    // The product turns negative if the body swings to the other side of rest.
    EXPECT_GE(turn * leanTurn, -1e-6f) << "frame " << i;
    lastTurn = turn;
  }
  // 12 frames are 0.2 s, so the blend must be over by then while the 0.5 s nod is not.
  EXPECT_TRUE(same(pose(rig.body), bodyRest));  // the lean is gone once the blend is over
  EXPECT_FALSE(same(pose(rig.head), headRest));  // while the nod plays on
  for (int i = 0; i < 40; ++i) rig.world.step(kDt);
  EXPECT_TRUE(same(pose(rig.body), bodyRest));
  EXPECT_TRUE(same(pose(rig.head), headRest));
}

TEST(DrawAnimator, RetriggeringTheSameClipMidwayDoesNotJump) {
  Rig rig;
  rig.anim.add_clip("Hop", clips::hop(0.3f, 0.6f, "Body"));
  rig.anim.set_trigger("Hop");
  for (int i = 0; i < 15; ++i) rig.world.step(kDt);
  const float before = rig.body.node().local_position().y;
  rig.anim.set_trigger("Hop");
  // Firing the trigger must not move the node before the next frame.
  EXPECT_FLOAT_EQ(rig.body.node().local_position().y, before);
  rig.world.step(kDt);
  // The hop is 0.25 s in and well off the ground, so starting again from rest would show as a
  // large drop. The limit is a fifth of the hop's height.
  EXPECT_LT(std::abs(rig.body.node().local_position().y - before), 0.06f);
  for (int i = 0; i < 60; ++i) rig.world.step(kDt);
  // Repeated triggers must not leave an offset behind; the body ends at its rest height.
  EXPECT_FLOAT_EQ(rig.body.node().local_position().y, 0.5f);
}
