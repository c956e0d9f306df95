/*
 * Moves a table arrow along ac_muve, forwards to show it and backwards to hide it, and loops a
 * wiggle of its picture in between. _activ changes as soon as a slide is started, not when it
 * ends, so a repeated call does nothing and an arrow on its way out takes no presses. A press also
 * needs C_Variable's m_muveTable, and then hands _direction to C_MuveBG.
 */
#include "game/salon/C_ButtonBGMuve.hpp"

#include "game/frame/C_Variable.hpp"
#include "game/salon/C_MuveBG.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_ButtonBGMuve::f_ActivButton() {
  if (_activ) return;
  StartRoutine("IEActivButton", IEActivButton());
  _activ = true;
}

void C_ButtonBGMuve::f_DiactivButton() {
  if (!_activ) return;
  StopRoutine("IEWait");
  StartRoutine("IEDiactivButton", IEDiactivButton());
  _activ = false;
}

eng::Routine C_ButtonBGMuve::IEActivButton() {
  float step = 0.0f;
  do {
    // One curve unit a second: the slide takes about a second, and the wiggle follows it.
    step = step + eng::frame_time();
    const eng::Vec3 p = mt_trans->local_position();
    mt_trans->set_local_position({ac_muve.evaluate(step), p.y, p.z});
    co_await eng::next_frame();
  } while (step < 1.0f);
  StartRoutine("IEWait", IEWait());
}

eng::Routine C_ButtonBGMuve::IEDiactivButton() {
  float step = 1.0f;
  do {
    step = step - eng::frame_time();
    const eng::Vec3 p = mt_trans->local_position();
    mt_trans->set_local_position({ac_muve.evaluate(step), p.y, p.z});
    co_await eng::next_frame();
  } while (step > 0.0f);
  // The wiggle can leave the picture off its centre, so it is put back for the next showing.
  mt_transArrow->set_local_position({0.0f, 0.0f, 0.0f});
}

// Wiggles for as long as the arrow is shown: each cycle starts again in the
// frame after the last one ended (one routine, looping, rather than one that
// starts a copy of itself).
eng::Routine C_ButtonBGMuve::IEWait() {
  for (;;) {
    float step = 0.0f;
    do {
      // A cycle lasts 1 / 0.8 = 1.25 s.
      step = step + 0.8f * eng::frame_time();
      mt_transArrow->set_local_position({ac_wait.evaluate(step), 0.0f, 0.0f});
      co_await eng::next_frame();
    } while (step < 1.0f);
  }
}

void C_ButtonBGMuve::OnPointerDown() {
  if (C_Variable::mc_this->m_muveTable && _activ) C_MuveBG::mc_this->f_SetMuveBG(_direction);
}

void C_ButtonBGMuve::Describe(eng::Fields& f) {
  f.ref("mt_trans", mt_trans);
  f.ref("mt_transArrow", mt_transArrow);
  f.curve("ac_muve", ac_muve, 2);
  f.curve("ac_wait", ac_wait, 2);
  f.value("_activ", _activ);
  f.value("_direction", _direction);
}
