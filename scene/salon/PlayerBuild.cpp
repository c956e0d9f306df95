#include "scene/salon/PlayerBuild.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/salon/C_Player.hpp"
#include "platform/core/AnimatorClips.hpp"
#include "scene/hair/CharacterArt.hpp"
#include "scene/SceneParts.hpp"

namespace scene {

namespace {

using eng::Animator;
using eng::Vec2;
using eng::Vec3;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

float smooth(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3.0f - 2.0f * x);
}

// Idle: slow breathing, the body swelling a little and swaying.
Animator::Clip breathe(float duration) {
  return {duration, [=](Animator& a, float t) {
            const float u = t / duration;
            const float b = std::sin(kTwoPi * u);
            a.scale("Body", Vec2(1.0f - 0.012f * b, 1.0f + 0.025f * b));
            a.turn("Body", 1.5f * std::sin(kTwoPi * u) * std::sin(kPi * u));
          }, {}};
}

// Work: a busy shiver, quick small rocks with a bob, as if tickled by the tool.
Animator::Clip shiver(float duration) {
  return {duration, [=](Animator& a, float t) {
            const float u = t / duration;
            const float env = std::sin(kPi * u);
            a.turn("Body", 4.0f * env * std::sin(kTwoPi * 5.0f * u));
            a.move("Body", Vec3(0.0f, 0.018f * env * std::abs(std::sin(kTwoPi * 5.0f * u)), 0.0f));
            a.scale("Body", Vec2(1.0f + 0.02f * env, 1.0f - 0.02f * env));
          }, {}};
}

// Dressing: a twirl (the body turns round once, seen as a flip of its width)
// on a little hop, then a proud settle. The width never narrows below
// kTwirlNarrowest: edge-on the body flips side at once, so the monster is
// never a sliver.
constexpr float kTwirlNarrowest = 0.62f;
Animator::Clip twirl(float duration) {
  return {duration, [=](Animator& a, float t) {
            const float u = t / duration;
            const float spin = smooth(std::min(1.0f, u / 0.75f));
            const float width = std::cos(kTwoPi * spin);
            const float shown = std::max(kTwirlNarrowest, std::abs(width));
            a.scale("Body", Vec2(width < 0.0f ? -shown : shown, 1.0f));
            const float up = u < 0.75f ? std::sin(kPi * u / 0.75f) : 0.0f;
            a.move("Body", Vec3(0.0f, 0.09f * up, 0.0f));
            if (u >= 0.75f) {
              const float s = 0.07f * std::sin(kPi * (u - 0.75f) / 0.25f);
              a.scale("Body", Vec2(1.0f + s, 1.0f - s));
            }
          }, {}};
}

// Drag: leans after the table and slides a little that way, then wobbles back.
Animator::Clip drag(float degrees, float shift, float duration) {
  return {duration, [=](Animator& a, float t) {
            const float u = t / duration;
            const float w = u < 0.25f ? smooth(u / 0.25f) : std::cos(0.5f * kPi * (u - 0.25f) / 0.75f);
            const float wobble = u > 0.25f ? std::sin(kTwoPi * 2.0f * (u - 0.25f) / 0.75f) * 0.25f * w : 0.0f;
            a.turn("Body", degrees * (w + wobble));
            a.move("Body", Vec3(shift * w, 0.0f, 0.0f));
          }, {}};
}

}  // namespace

// Idle, Work, Reaction_0, Reaction_1, Reaction_2, Dressing, Drag_Right, Drag_Left.
const float kSalonMotionTime[8] = {2.4f, 0.9f, 0.9f, 1.0f, 0.9f, 1.2f, 0.8f, 0.8f};

void add_salon_motions(Animator& anim) {
  const float* d = kSalonMotionTime;
  anim.add_clip("Idle", breathe(d[0]));
  anim.add_clip("Work", shiver(d[1]));
  // A happy double bounce with a squash at each landing.
  anim.add_clip("Reaction_0", eng::clips::together({eng::clips::bounce(0.17f, d[2], "Body", 2),
                                                    eng::clips::squash(0.06f, d[2], "Body")}));
  // A giggling head shake.
  anim.add_clip("Reaction_1", eng::clips::wiggle(11.0f, d[3], "Body", 3.0f));
  // Crouch, jump up stretched, land squashed.
  anim.add_clip("Reaction_2", eng::clips::hop(0.2f, d[4], "Body"));
  anim.add_clip("Dressing", twirl(d[5]));
  anim.add_clip("Drag_Right", drag(-13.0f, 0.05f, d[6]));
  anim.add_clip("Drag_Left", drag(13.0f, -0.05f, d[7]));
}

C_Player& add_salon_player(BuiltCharacter& c, int index) {
  const CharacterArt& art = characterArt().at(static_cast<std::size_t>(index));
  auto& anim = c.root->add<Animator>();
  add_salon_motions(anim);
  auto& p = c.root->add<C_Player>();
  for (C_Dress* dress : c.dresses) p.c_dress.push_back(dress);
  p.m_workAnimation.assign(kSalonMotionTime, kSalonMotionTime + 8);
  // Into the dress-up pose and out again: two keys (the pose change rewrites
  // both) easing out of the start and into the end.
  p.ac_muveY = eng::Curve::flat({{0.0f, -0.8f}, {1.0f, -0.4f}});
  p.ac_scale = eng::Curve::flat({{0.0f, 1.0f}, {1.0f, 0.7f}});
  p.m_boy = art.boy;
  return p;
}

}  // namespace scene
