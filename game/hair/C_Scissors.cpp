#include "game/hair/C_Scissors.hpp"

#include <cstdint>

#include "game/frame/C_Saund.hpp"
#include "game/frame/C_Variable.hpp"
#include "game/hair/C_Buble.hpp"
#include "game/hair/C_Hair.hpp"
#include "game/hair/PointerWorld.hpp"
#include "game/salon/C_Player.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_Scissors::Start() { l_pointsList.f_Prime(*e_dge); }

// The emitter's emission switch and its main settings (the start colour).
void C_Scissors::f_Take() {
  mp_emision = mp_particle;
  mp_main = mp_particle;
}

void C_Scissors::Update() {
  const eng::Pointer& pointer = world().pointer();
  if (pointer.pressed) {
    f_Take();
    l_pointsList.f_Clear();
  } else if (pointer.held) {
    C_Player::mc_this->f_WorkInstrument();
    const eng::Vec3 p = f_PointerWorld(world());
    m_pos = {p.x, p.y, mt_trans->position().z};
    if (m_pos.y > kLowest) {
      mt_trans->set_position(m_pos);
      mt_transParticle->set_position(m_pos);
      l_pointsList.f_Add({m_pos.x, m_pos.y}, *e_dge);
    }
  } else if (pointer.released) {
    if (!mp_emision) f_Take();  // a release without a press in this tool's life
    mp_emision->set_emission_enabled(false);
    C_Player::mc_this->f_Happy();
    C_Saund::mc_this->f_StopInstrument();
    l_pointsList.f_Release(*e_dge);
    e_dge->set_points(l_pointsList.f_Points());
  }
}

void C_Scissors::OnTriggerStay2D(eng::Collider2D& other) {
  if (other.compare_tag("Hair")) {
    if (C_Hair* hair = other.gameObject().get<C_Hair>()) {
      if (!mp_emision) f_Take();
      mp_emision->set_emission_enabled(true);
      const int c = hair->f_Scissors();
      // A colour id outside the palette (stored by a spray of an unknown
      // colour) keeps the colour the cut hair had.
      const std::vector<eng::Color>& palette = C_Variable::mc_this->mc_hairColor;
      if (c >= 0 && static_cast<std::size_t>(c) < palette.size())
        mp_main->set_start_color(palette[static_cast<std::size_t>(c)]);
      C_Saund::mc_this->f_WorkTool(E_Tool::Scissors);
    }
  }
  C_Buble::f_Pop(other);
}

void C_Scissors::Describe(eng::Fields& f) {
  f.ref("mp_particle", mp_particle);
  f.ref("mt_trans", mt_trans);
  f.ref("mt_transParticle", mt_transParticle);
  f.ref("e_dge", e_dge);
  f.ref("mp_emision", mp_emision, true);  // taken from mp_particle at each press
  f.ref("mp_main", mp_main, true);
  f.shown("l_pointsList", static_cast<std::int32_t>(l_pointsList.f_Count()));
  f.value("m_pos", m_pos);
}
