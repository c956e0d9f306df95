/*
 * Moves its own node with the pointer and, separately, hangs the sparkle emitter on the chosen
 * instrument and switches its emission.
 */
#include "game/hair/C_Particle.hpp"

#include "game/frame/Registration.hpp"
#include "game/hair/PointerWorld.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_Particle::f_Init() {
  f_Register(mc_this, this);
  mt_trans = &node();
  const eng::Vec3 p = mt_trans->position();
  // Only x and y change; z is carried over so the node keeps its depth.
  mt_trans->set_position({kRest.x, kRest.y, p.z});
  mp_emmision = mp_particle;
  mp_emmision->set_emission_enabled(false);
}

void C_Particle::Update() {
  const eng::Pointer& pointer = world().pointer();
  eng::Node& own = node();
  const eng::Vec3 p = own.position();
  if (pointer.held) {
    const eng::Vec3 w = f_PointerWorld(world());
    own.set_position({w.x, w.y, p.z});
  } else if (pointer.released) {
    own.set_position({kRest.x, kRest.y, p.z});
  }
}

void C_Particle::f_SetWorkInstrument(eng::Node& _instrument) {
  eng::Node& sparkle = mp_particle->node();
  sparkle.set_parent(&_instrument);
  // Set after the reparenting, because a local offset is measured from the new parent.
  sparkle.set_local_position({0.0f, 0.1f, -0.1f});
  mp_emmision = mp_particle;
  mp_emmision->set_emission_enabled(true);
}

// Relies on mp_emmision, which f_Init and f_SetWorkInstrument fill, so one of them has to run
// first.
void C_Particle::f_DoneWorkInstrument() { mp_emmision->set_emission_enabled(false); }

void C_Particle::Describe(eng::Fields& f) {
  f.ref("mp_particle", mp_particle);
  f.ref("mp_emmision", mp_emmision, true);
  f.ref("mt_trans", mt_trans, true);
  f.shown("mc_this", static_cast<bool>(mc_this));
}
