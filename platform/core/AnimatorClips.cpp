/*
 * The single-motion makers return a clip whose function turns the time into a share u of the
 * duration and adds the offsets for that instant through move, turn or scale. These functions keep
 * no state between frames and capture their parameters by value, since they outlive the call that
 * made them. Several can be wrapped into one by together.
 */
#include "platform/core/AnimatorClips.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace eng::clips {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// A zero duration counts as finished, which avoids dividing by zero.
float unit(float t, float duration) { return duration > 0.0f ? std::clamp(t / duration, 0.0f, 1.0f) : 1.0f; }
float smooth(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3.0f - 2.0f * x);
}
}  // namespace

Animator::Clip bounce(float height, float duration, std::string path, int hops) {
  const int n = std::max(1, hops);
  return {duration, [=](Animator& a, float t) {
            const float u = unit(t, duration) * static_cast<float>(n);
            // With 2 hops over 0.6 s, t = 0.45 gives u = 1.5, k = 1 and phase 0.5, the top of the
            // second hop. The min keeps the very end in the last hop.
            const int k = std::min(n - 1, static_cast<int>(u));
            const float phase = u - static_cast<float>(k);
            const float amp = std::ldexp(height, -k);  // halved each hop; no int shift to overflow
            a.move(path, Vec3(0.0f, amp * std::sin(kPi * phase), 0.0f));
          }, {}};
}

Animator::Clip wiggle(float degrees, float duration, std::string path, float cycles) {
  return {duration, [=](Animator& a, float t) {
            const float u = unit(t, duration);
            a.turn(path, degrees * std::sin(2.0f * kPi * cycles * u) * (1.0f - u));
          }, {}};
}

Animator::Clip squash(float amount, float duration, std::string path) {
  return {duration, [=](Animator& a, float t) {
            const float u = unit(t, duration);
            // Three half waves, wide, tall and wide again, each weaker: amount 0.2 at u = 1/6
            // gives s = 0.167.
            const float s = amount * std::sin(3.0f * kPi * u) * (1.0f - u);
            a.scale(path, Vec2(1.0f + s, 1.0f - s));
          }, {}};
}

Animator::Clip lean(float degrees, float duration, std::string path) {
  return {duration, [=](Animator& a, float t) {
            const float u = unit(t, duration);
            // For a lean of 20 degrees, u = 0.15 gives w = 0.5 and so 10 degrees.
            const float w = u < 0.3f ? smooth(u / 0.3f) : (u > 0.7f ? smooth((1.0f - u) / 0.3f) : 1.0f);
            a.turn(path, degrees * w);
          }, {}};
}

Animator::Clip nod(float degrees, float duration, std::string path, int times) {
  const float n = static_cast<float>(std::max(1, times));
  return {duration, [=](Animator& a, float t) {
            const float s = std::sin(kPi * n * unit(t, duration));
            // Squaring keeps the nods on one side, where a plain sine would swing the other way on
            // every second one.
            a.turn(path, -degrees * s * s);
          }, {}};
}

Animator::Clip hop(float height, float duration, std::string path) {
  return {duration, [=](Animator& a, float t) {
            const float u = unit(t, duration);
            // Each phase uses half sines, zero at both its ends, so the phases meet at 0.2 and 0.8
            // without a jump.
            if (u < 0.2f) {  // crouch
              const float s = 0.15f * std::sin(kPi * u / 0.2f);
              a.scale(path, Vec2(1.0f + s, 1.0f - s));
            } else if (u < 0.8f) {  // flight
              const float f = (u - 0.2f) / 0.6f;
              a.move(path, Vec3(0.0f, height * std::sin(kPi * f), 0.0f));
              const float s = 0.08f * std::sin(kPi * f);
              a.scale(path, Vec2(1.0f - s, 1.0f + s));
            } else {  // landing
              const float s = 0.12f * std::sin(kPi * (u - 0.8f) / 0.2f);
              a.scale(path, Vec2(1.0f + s, 1.0f - s));
            }
          }, {}};
}

Animator::Clip tap(float amount, float duration, std::string path) {
  return {duration, [=](Animator& a, float t) {
            const float s = 1.0f - amount * std::sin(kPi * unit(t, duration));
            a.scale(path, Vec2(s, s));
          }, {}};
}

Animator::Clip together(std::initializer_list<Animator::Clip> parts) {
  Animator::Clip out;
  // The default of 1 would otherwise be the shortest possible result.
  out.duration = 0.0f;
  std::vector<Animator::ClipFn> fns;
  for (const auto& p : parts) {
    out.duration = std::max(out.duration, p.duration);
    if (p.fn) {
      const float d = p.duration;
      fns.push_back([d, fn = p.fn](Animator& a, float t) {
        // Past its own end a part's function adds nothing while longer parts play on.
        if (t < d) fn(a, t);
      });
    }
    out.tracks.insert(out.tracks.end(), p.tracks.begin(), p.tracks.end());
  }
  out.fn = [fns = std::move(fns)](Animator& a, float t) {
    for (const auto& f : fns) f(a, t);
  };
  return out;
}

}  // namespace eng::clips
