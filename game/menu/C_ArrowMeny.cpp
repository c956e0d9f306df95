/*
 * Slides a carousel arrow in and out by reading one curve, ac_xMuve, forwards or backwards into
 * its node's local x. f_StartGame has to run first, since it sets the node that the slides move.
 * Each slide stops the arrow's running routines before it starts, so a slide cut short hands over
 * to the next one. The collider goes on once the slide in has ended and off as the slide out
 * begins.
 */
#include "game/menu/C_ArrowMeny.hpp"

#include "game/frame/C_Variable.hpp"
#include "game/menu/C_Meny.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_ArrowMeny::f_StartGame() {
  mt_trans = &node();
  const eng::Vec3 p = mt_trans->local_position();
  mt_trans->set_local_position({ac_xMuve.evaluate(0.0f), p.y, p.z});
}

void C_ArrowMeny::f_ActivButton() {
  StopAllRoutines();
  StartRoutine("IEActiv", IEActiv());
}

void C_ArrowMeny::f_DiactivButton() {
  StopAllRoutines();
  StartRoutine("IEDiactiv", IEDiactiv());
}

eng::Routine C_ArrowMeny::IEActiv() {
  float step = 0.0f;
  do {
    // Two frame times a step: the slide lasts about half a second.
    step = step + eng::frame_time() + eng::frame_time();
    const eng::Vec3 p = mt_trans->local_position();
    mt_trans->set_local_position({ac_xMuve.evaluate(step), p.y, p.z});
    co_await eng::next_frame();
  } while (step < 1.0f);
  mc_collider->set_enabled(true);
  StartRoutine("IEWait", IEWait());
}

// Bobs for as long as the arrow is shown: each bob starts again where the
// last one ended, in the same frame (one routine, looping, rather than one
// that starts a copy of itself).
eng::Routine C_ArrowMeny::IEWait() {
  for (;;) {
    float step = 0.0f;
    do {
      // At 0.8 a second one bob takes 1 / 0.8 = 1.25 s.
      step = step + eng::frame_time() * 0.8f;
      mt_transArrow->set_local_position({ac_xMuveWait.evaluate(step), 0.0f, 0.0f});
      co_await eng::next_frame();
    } while (step < 1.0f);
  }
}

eng::Routine C_ArrowMeny::IEDiactiv() {
  mc_collider->set_enabled(false);
  float step = 1.0f;
  do {
    step = step + eng::frame_time() * -2.0f;
    const eng::Vec3 p = mt_trans->local_position();
    mt_trans->set_local_position({ac_xMuve.evaluate(step), p.y, p.z});
    co_await eng::next_frame();
  } while (step > 0.0f);
  // The bob was stopped wherever it stood, so the picture goes back to its rest here.
  mt_transArrow->set_local_position({0.0f, 0.0f, 0.0f});
}

void C_ArrowMeny::OnPointerDown() {
  if (C_Variable::f_ClikOpen()) C_Meny::mc_this->f_ActivIcon(m_direction);
}

void C_ArrowMeny::Describe(eng::Fields& f) {
  f.value("m_direction", m_direction);
  f.shown("collider_enabled", mc_collider ? mc_collider->enabled() : false);
  f.ref("mc_collider", mc_collider);
  f.ref("mt_transArrow", mt_transArrow);
  f.curve("ac_xMuve", ac_xMuve);
  f.curve("ac_xMuveWait", ac_xMuveWait);
  f.ref("mt_trans", mt_trans, true);  // its own node, taken at start
}
