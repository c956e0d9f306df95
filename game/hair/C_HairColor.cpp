/*
 * Drives a spray stroke from press to release. A press tints the mist from the palette and empties
 * the trail; a held pointer then moves the tool and feeds its position to the trail, which shapes
 * the edge collider. Colliders that stay in contact with that edge arrive in OnTriggerStay2D,
 * where strands are recoloured. The mist's tint, the work sound and the strands all take their
 * colour from m_idColor.
 */
#include "game/hair/C_HairColor.hpp"

#include "game/frame/C_Saund.hpp"
#include "game/frame/C_Variable.hpp"
#include "game/hair/C_Buble.hpp"
#include "game/hair/C_Hair.hpp"
#include "game/hair/PointerWorld.hpp"
#include "game/salon/C_Player.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_HairColor::Start() { l_pointsList.f_Prime(*e_dge); }

void C_HairColor::Update() {
  const eng::Pointer& pointer = world().pointer();
  if (pointer.pressed) {
    mp_main = mp_particle;
    const auto& palette = C_Variable::mc_this->mc_hairColor;
    // A colour id the palette has no entry for leaves the mist's colour as it was.
    if (m_idColor >= 0 && static_cast<std::size_t>(m_idColor) < palette.size())
      mp_main->set_start_color(palette[static_cast<std::size_t>(m_idColor)]);
    mp_emision = mp_particle;
    l_pointsList.f_Clear();
  } else if (pointer.held) {
    // Chosen while the pointer was already down, the tool saw no press.
    if (!mp_emision) mp_emision = mp_particle;
    C_Player::mc_this->f_WorkInstrument();
    const eng::Vec3 p = f_PointerWorld(world());
    // The node keeps its own depth, so the pointer moves the spray only in the picture plane.
    m_pos = {p.x, p.y, mt_trans->position().z};
    mt_trans->set_position(m_pos);
    // A height of exactly -0.25 still sprays; -0.26 does not.
    if (m_pos.y < kBand) {
      mp_emision->set_emission_enabled(false);
    } else {
      C_Saund::mc_this->f_WorkTool(E_Tool::HairColor, m_idColor);
      mp_emision->set_emission_enabled(true);
    }
    // The trail grows below the band as well, so a strand touched down there is recoloured
    // although no mist shows.
    l_pointsList.f_Add({m_pos.x, m_pos.y}, *e_dge);
  } else if (pointer.released) {
    C_Player::mc_this->f_Happy();
    C_Saund::mc_this->f_StopInstrument();
    l_pointsList.f_Release(*e_dge);
    mp_emision = mp_particle;
    mp_emision->set_emission_enabled(false);
  }
}

// Runs for as long as a contact lasts, so a strand may be given the same id repeatedly. Every
// collider, hair or not, also goes on to f_Pop.
void C_HairColor::OnTriggerStay2D(eng::Collider2D& other) {
  if (other.compare_tag("Hair"))
    if (C_Hair* hair = other.gameObject().get<C_Hair>()) hair->f_SetColor(m_idColor);
  C_Buble::f_Pop(other);
}

void C_HairColor::Describe(eng::Fields& f) {
  f.ref("mp_particle", mp_particle);
  f.ref("mt_trans", mt_trans);
  f.ref("e_dge", e_dge);
  f.ref("mp_emision", mp_emision, true);
  f.ref("mp_main", mp_main, true);
  f.shown("l_pointsList", static_cast<std::int32_t>(l_pointsList.f_Count()));
  f.value("m_pos", m_pos);
  f.value("m_idColor", m_idColor);
}
