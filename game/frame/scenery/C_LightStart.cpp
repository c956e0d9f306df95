/*
 * Moves one alpha between 0 and 1 at 0.2 per second and writes it to both sprites, so a full pulse
 * takes about ten seconds.
 */
#include "game/frame/scenery/C_LightStart.hpp"

#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_LightStart::Update() {
  const float d = eng::frame_time() * 0.2f;
  if (m_up) {
    // Here m_up marks the falling half.
    m_a = m_a - d;
    if (m_a <= 0.0f) m_up = false;
  } else {
    m_a = m_a + d;
    if (m_a >= 1.0f) m_up = true;
  }
  ms_spriteRenderer_0->set_color({1.0f, 1.0f, 1.0f, m_a});
  ms_spriteRenderer_1->set_color({1.0f, 1.0f, 1.0f, m_a});
}

void C_LightStart::Describe(eng::Fields& f) {
  f.value("m_a", m_a);
  f.value("m_up", m_up);
  f.ref("ms_spriteRenderer_0", ms_spriteRenderer_0);
  f.ref("ms_spriteRenderer_1", ms_spriteRenderer_1);
}
