/*
 * Animates one bubble with a single routine at a time: f_Work, f_Shower and f_Hairbray each stop
 * what runs before starting their own. Breathing repeats until it is stopped, popping shrinks the
 * bubble and hands it back to C_BubleController, and blowing pushes it along for a fixed time.
 */
#include "game/hair/C_Buble.hpp"

#include <cmath>

#include "game/frame/C_Saund.hpp"
#include "game/hair/C_BubleController.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"

void C_Buble::f_Work() {
  StopAllRoutines();
  StartRoutine("IEWork", IEWork());
}

void C_Buble::f_Shower() {
  // Heard once, as it bursts: from here its collider is off until it is
  // parked again.
  if (auto* c = gameObject().get<eng::CircleCollider2D>(); c && c->enabled() && C_Saund::mc_this)
    C_Saund::mc_this->f_Pop();
  f_Collider(false);
  StopAllRoutines();
  StartRoutine("IEWorkClear", IEWorkClear());
}

void C_Buble::f_Hairbray(eng::Vec3 _pos) {
  const eng::Vec3 d = _pos - node().position();
  const float len = glm::length(d);
  // A dryer exactly on the bubble has no direction to blow it: it keeps its turn.
  if (len > 0.0f && std::isfinite(len)) {
    const eng::Vec3 n = d / len;
    // Points the bubble's up axis away from the dryer: one straight above gives n = (0, 1), and
    // atan2(0, -1) is 180 degrees.
    node().set_rotation(eng::rotation_z(std::atan2(n.x, -n.y) * 57.29578f));
  }
  StopAllRoutines();
  StartRoutine("IEHairbray", IEHairbray());
}

// The tag alone decides the result, so a tagged object without a C_Buble still returns true.
bool C_Buble::f_Pop(eng::Collider2D& _other) {
  if (!_other.compare_tag("Buble")) return false;
  if (C_Buble* b = _other.gameObject().get<C_Buble>()) b->f_Shower();
  return true;
}

void C_Buble::f_Collider(bool _on) {
  if (auto* c = gameObject().get<eng::CircleCollider2D>()) c->set_enabled(_on);
}

void C_Buble::f_Scale(float _step) { node().set_local_scale({_step, _step, 1.0f}); }

eng::Routine C_Buble::IEWork() {
  for (;;) {
    // Each half covers 0.05 of scale at 0.2 per second, about a quarter of a second.
    float step = 1.0f;
    while (step > 0.95f) {
      step = step - 0.2f * eng::frame_time();
      f_Scale(step);
      co_await eng::next_frame();
    }
    step = 0.95f;
    while (step < 1.0f) {
      step = step + 0.2f * eng::frame_time();
      f_Scale(step);
      co_await eng::next_frame();
    }
  }
}

eng::Routine C_Buble::IEWorkClear() {
  float step = 1.0f;
  while (step > 0.0f) {
    step = step - 1.5f * eng::frame_time();
    f_Scale(step);
    co_await eng::next_frame();
  }
  // The collider must be on again before the bubble is parked, because f_ActivBuble does not
  // enable it when the slot is reused.
  f_Collider(true);
  C_BubleController::mc_this->f_DiactivBuble(node());
}

// Lasts about five seconds and does not park the bubble; the controller has already lowered its
// count.
eng::Routine C_Buble::IEHairbray() {
  float step = 0.0f;
  while (step < 1.0f) {
    step = step + 0.2f * eng::frame_time();
    node().translate({0.0f, 2.0f * eng::frame_time(), 0.0f});
    co_await eng::next_frame();
  }
}

void C_Buble::Describe(eng::Fields&) {}
