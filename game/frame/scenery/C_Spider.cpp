/*
 * Runs a cycle of move and wait. m_time drives the move along ac_muve for about 3.3 seconds, then
 * m_wait counts up to 3 and f_ChangePos sets the next move. A tap fills m_wait, so the next move
 * starts as soon as the current one is over.
 */
#include "game/frame/scenery/C_Spider.hpp"

#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_Spider::Update() {
  const float dt = eng::frame_time();
  m_time = m_time + dt * 0.3f;
  if (m_time > 1.0f) {
    m_wait = m_wait + dt * 0.3f;
    if (m_wait > 3.0f) {
      m_time = 0.0f;
      // A random head start shortens the wait to between about 6.7 and 10 seconds.
      m_wait = eng::random().range(0.0f, 1.0f);
      f_ChangePos();
    }
  }
  if (m_time < 1.0f) {
    const float yBefore = mt_spider->local_position().y;
    ml_line->set_point(0, {0.0f, 0.0f, 0.0f});
    ml_line->set_point(1, {0.0f, yBefore, 0.0f});
    mt_spider->set_local_position({0.0f, ac_muve.evaluate(m_time), -0.1f});
  }
}

void C_Spider::f_ChangePos() {
  ac_muve.set_key(0, 0.0f, mt_spider->local_position().y);
  // Key 1 still holds the last target, which tells the direction: near 0 the spider is up and goes
  // down at a new x, lower it climbs back to 0.
  const float target = ac_muve.evaluate(1.0f);
  float next;
  if (target > -0.1f) {
    const eng::Vec3 p = mt_parent->local_position();
    mt_parent->set_local_position({eng::random().range(m_randomPosX.x, m_randomPosX.y), p.y, p.z});
    mc_collider->set_enabled(true);
    next = eng::random().range(m_randomPosY.x, m_randomPosY.y);
  } else if (target < -0.1f) {
    mc_collider->set_enabled(false);
    next = 0.0f;
  } else {
    return;
  }
  ac_muve.set_key(1, 1.0f, next);
}

void C_Spider::OnPointerDown() { m_wait = 3.0f; }

void C_Spider::Describe(eng::Fields& f) {
  f.value("m_randomPosX", m_randomPosX);
  f.value("m_randomPosY", m_randomPosY);
  f.value("m_time", m_time);
  f.value("m_wait", m_wait);
  f.ref("ml_line", ml_line);
  f.ref("mt_spider", mt_spider);
  f.ref("mt_parent", mt_parent);
  f.ref("mc_collider", mc_collider);
  // The descent rewrites keys 0 and 1.
  f.curve("ac_muve", ac_muve, 2);
}
