/*
 * Drives the water with the pointer and applies it through trigger contacts. A press places the
 * node and starts emission, holding moves it with sound, and a release parks it at kRest and stops
 * emission. Contacts read the node's current position, so f_Muve decides whether OnTriggerStay2D
 * acts.
 */
#include "game/hair/C_Shower.hpp"

#include "game/frame/C_Saund.hpp"
#include "game/hair/C_Buble.hpp"
#include "game/hair/C_Hair.hpp"
#include "game/hair/PointerWorld.hpp"
#include "game/salon/C_Player.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_Shower::f_Muve(float _x, float _y) {
  const float z = mt_trans->position().z;
  mt_trans->set_position({_x, _y, z});
}

void C_Shower::Update() {
  const eng::Pointer& pointer = world().pointer();
  if (pointer.pressed) {
    const eng::Vec3 p = f_PointerWorld(world());
    f_Muve(p.x, p.y);
    mp_emision = mg_particle;
    // Emission starts after the move, so the water begins at the pointer and not at kRest.
    mp_emision->set_emission_enabled(true);
  } else if (pointer.held) {
    C_Saund::mc_this->f_WorkTool(E_Tool::Shower);
    C_Player::mc_this->f_WorkInstrument();
    const eng::Vec3 p = f_PointerWorld(world());
    f_Muve(p.x, p.y);
  } else if (pointer.released) {
    C_Player::mc_this->f_Happy();
    C_Saund::mc_this->f_StopInstrument();
    f_Muve(kRest.x, kRest.y);
    mp_emision = mg_particle;
    mp_emision->set_emission_enabled(false);
  }
}

void C_Shower::OnTriggerStay2D(eng::Collider2D& other) {
  const eng::Vec3 water = mt_trans->position();
  // kRest.y is -1, so a parked shower does nothing here; a height of exactly 0 is refused as well.
  if (!(water.y > 0.0f)) return;
  if (C_Buble::f_Pop(other)) return;
  if (other.compare_tag("Hair"))
    if (C_Hair* hair = other.gameObject().get<C_Hair>()) hair->f_Shower({water.x, water.y});
}

void C_Shower::Describe(eng::Fields& f) {
  f.ref("mg_particle", mg_particle);
  f.ref("mt_trans", mt_trans);
  f.ref("mp_emision", mp_emision, true);
}
