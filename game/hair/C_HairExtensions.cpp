#include "game/hair/C_HairExtensions.hpp"

#include "game/frame/C_Saund.hpp"
#include "game/hair/C_Buble.hpp"
#include "game/hair/C_Hair.hpp"
#include "game/hair/PointerWorld.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_HairExtensions::Start() { l_pointsList.f_Prime(*e_dge); }

void C_HairExtensions::Update() {
  const eng::Pointer& pointer = world().pointer();
  if (!pointer.pressed && !pointer.held && !pointer.released) return;
  const eng::Vec3 p = f_PointerWorld(world());
  if (pointer.pressed) {
    m_pos = {p.x, p.y, kZ};
    mp_emision = mp_particle;
    l_pointsList.f_Clear();
  } else if (pointer.held) {
    // Chosen while the pointer was already down, the tool saw no press.
    if (!mp_emision) mp_emision = mp_particle;
    m_pos = {p.x, p.y, kZ};
    mt_transParticle->set_position(m_pos);
    if (m_pos.y >= kBand) {
      mp_emision->set_emission_enabled(true);
      C_Saund::mc_this->f_WorkTool(E_Tool::HairExtensions);
    }
    l_pointsList.f_Add({m_pos.x, m_pos.y}, *e_dge);
  } else {
    // The trail is emptied but the collider keeps its last points, enabled:
    // released over the head, the strands on it go on growing.
    m_pos = p;
    C_Saund::mc_this->f_StopInstrument();
    l_pointsList.f_Clear();
    mp_emision = mp_particle;
    mp_emision->set_emission_enabled(false);
  }
}

void C_HairExtensions::OnTriggerStay2D(eng::Collider2D& other) {
  if (!(m_pos.y > kBand)) return;
  if (other.compare_tag("Hair"))
    if (C_Hair* hair = other.gameObject().get<C_Hair>()) hair->f_HairExtensions();
  C_Buble::f_Pop(other);
}

void C_HairExtensions::Describe(eng::Fields& f) {
  f.ref("mp_particle", mp_particle);
  f.ref("mt_transParticle", mt_transParticle);
  f.ref("e_dge", e_dge);
  f.ref("mp_emision", mp_emision, true);
  f.shown("l_pointsList", static_cast<std::int32_t>(l_pointsList.f_Count()));
  f.value("m_pos", m_pos);
}
