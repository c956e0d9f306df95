/*
 * Turns three clock hands every frame: two from the local time, the third from a curve whose phase
 * restarts after 1.
 */
#include "game/frame/scenery/C_Time.hpp"

#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_Time::Update() {
  int hour = 0, minute = 0;
  world().local_time(hour, minute);
  // Negative angles turn clockwise: hour 3 gives -90 degrees, minute 30 gives -180. The hour hand
  // moves in whole hours, as minutes are not added.
  mt_arrowTime[0]->set_local_rotation(eng::rotation_z(-(static_cast<float>(hour) * m_hours)));
  mt_arrowTime[1]->set_local_rotation(eng::rotation_z(-(static_cast<float>(minute) * m_minutes)));
  m_time = m_time + eng::frame_time() * 0.3f;
  if (m_time > 1.0f) m_time = 0.0f;
  mt_arrowTime[2]->set_local_rotation(eng::rotation_z(ac_rotate.evaluate(m_time)));
}

void C_Time::Describe(eng::Fields& f) {
  f.value("m_time", m_time);
  f.shown("m_hours", m_hours);
  f.shown("m_minutes", m_minutes);
  f.refs("mt_arrowTime", mt_arrowTime);
  f.curve("ac_rotate", ac_rotate);
}
