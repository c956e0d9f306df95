/*
 * Gives strands a hair form along a pointer stroke. Update feeds the stroke's points to the edge
 * collider, and OnTriggerStay2D hands m_idPlase to the strands it is told of and pops bubbles.
 * Sound and sparkle depend on the stroke's height alone, whether or not a strand is touched.
 */
#include "game/hair/C_Plaice.hpp"

#include "game/frame/C_Saund.hpp"
#include "game/hair/C_Buble.hpp"
#include "game/hair/C_Hair.hpp"
#include "game/hair/PointerWorld.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_Plaice::Start() { l_pointsList.f_Prime(*e_dge); }

void C_Plaice::Update() {
  const eng::Pointer& pointer = world().pointer();
  if (pointer.pressed) {
    mp_emission = mp_particle;
    l_pointsList.f_Clear();
  } else if (pointer.held) {
    // Chosen while the pointer was already down, the tool saw no press.
    if (!mp_emission) mp_emission = mp_particle;
    const eng::Vec3 p = f_PointerWorld(world());
    m_pos = {p.x, p.y, mt_trans->position().z};
    mt_trans->set_position(m_pos);
    if (m_pos.y >= kBand) {
      // Dropping back below kBand does not switch the emission off again; the release does.
      mp_emission->set_emission_enabled(true);
      C_Saund::mc_this->f_WorkTool(E_Tool::Plaice, m_idPlase);
    }
    // Runs at any height, so the collider follows the stroke below kBand too.
    l_pointsList.f_Add({m_pos.x, m_pos.y}, *e_dge);
  } else if (pointer.released) {
    mp_emission = mp_particle;
    mp_emission->set_emission_enabled(false);
    C_Saund::mc_this->f_StopInstrument();
    l_pointsList.f_Release(*e_dge);
  }
}

void C_Plaice::OnTriggerStay2D(eng::Collider2D& other) {
  if (other.compare_tag("Hair"))
    if (C_Hair* hair = other.gameObject().get<C_Hair>()) hair->f_SetPlaice(m_idPlase);
  C_Buble::f_Pop(other);
}

void C_Plaice::Describe(eng::Fields& f) {
  f.ref("mp_particle", mp_particle);
  f.ref("mt_trans", mt_trans);
  f.ref("e_dge", e_dge);
  f.shown("l_pointsList", static_cast<std::int32_t>(l_pointsList.f_Count()));
  f.ref("mp_emission", mp_emission, true);
  f.value("m_pos", m_pos);
  f.value("m_idPlase", m_idPlase);
}
