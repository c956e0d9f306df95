#include "game/menu/C_PopIn.hpp"

#include <algorithm>

#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_PopIn::Start() {
  // Shown from the scene's start: pop now. Shown later, OnEnable has begun it.
  if (!m_restRead) OnEnable();
}

void C_PopIn::OnEnable() {
  if (!m_restRead) {
    m_restY = mt_trans->local_position().y;
    m_restRead = true;
  }
  StopRoutine("IEPop");
  f_Pose(0.0f);
  StartRoutine("IEPop", IEPop());
}

void C_PopIn::f_Pose(float t) {
  const float sx = ac_scaleX.evaluate(t);
  const float sy = ac_scaleY.evaluate(t);
  const eng::Vec3 s = mt_trans->local_scale();
  mt_trans->set_local_scale({sx, sy, s.z});
  // Scaling about the pivot would lift the feet: lower the node to keep them.
  const eng::Vec3 p = mt_trans->local_position();
  mt_trans->set_local_position({p.x, m_restY + m_groundY * (1.0f - sy), p.z});
}

eng::Routine C_PopIn::IEPop() {
  const float rate = m_duration > 0.0f ? 1.0f / m_duration : 1000.0f;
  float step = 0.0f;
  do {
    step = std::min(1.0f, step + eng::frame_time() * rate);
    f_Pose(step);
    co_await eng::next_frame();
  } while (step < 1.0f);
}

void C_PopIn::Describe(eng::Fields& f) {
  f.ref("mt_trans", mt_trans);
  f.curve("ac_scaleX", ac_scaleX, 2);
  f.curve("ac_scaleY", ac_scaleY, 2);
  f.value("m_duration", m_duration);
  f.value("m_groundY", m_groundY);
  f.shown("m_restY", m_restY);
}
