#include "game/frame/C_Buttons.hpp"

#include "game/frame/C_Saund.hpp"
#include "game/frame/C_UIController.hpp"
#include "game/frame/C_Variable.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_Buttons::f_ActivButtons() {
  if (_activ) return;
  // A button whose object is not shown cannot slide in: it stays hidden, so
  // the next call slides it in rather than finding it "shown" already.
  if (!gameObject().active_in_hierarchy()) return;
  StopAllRoutines();
  StartRoutine("IEActiv", IEActiv());
  _activ = true;
}

void C_Buttons::f_DiactivButtons() {
  if (!_activ) return;
  StopAllRoutines();
  StartRoutine("IEDiactiv", IEDiactiv());
  _activ = false;
}

eng::Routine C_Buttons::IEActiv() {
  float step = 0.0f;
  do {
    step = step + eng::frame_time() * 1.5f;
    const eng::Vec3 p = mt_trans->local_position();
    mt_trans->set_local_position({ac_xMuve.evaluate(step), ac_yMuve.evaluate(step), p.z});
    co_await eng::next_frame();
  } while (step < 1.0f);
}

eng::Routine C_Buttons::IEDiactiv() {
  // The slide out plays the same curves backwards, from 1 to 0. At 1.5 per second that is about 40
  // frames of 1/60 s.
  float step = 1.0f;
  do {
    step = step + eng::frame_time() * -1.5f;
    const eng::Vec3 p = mt_trans->local_position();
    mt_trans->set_local_position({ac_xMuve.evaluate(step), ac_yMuve.evaluate(step), p.z});
    co_await eng::next_frame();
  } while (step > 0.0f);
}

void C_Buttons::OnPointerDown() {
  if (C_Variable::f_ClikOpen()) StartRoutine("IEScaleButton", IEScaleButton());
}

eng::Routine C_Buttons::IEScaleButton() {
  // One press acts once: input waits until the squeeze has acted (and
  // longer if the action holds it, as Home does with its fade).
  const C_Variable::ClikHold hold(E_ClikHold::Button);
  C_Saund::mc_this->f_Click(0);
  float step = 1.0f;
  while (step > 0.9f) {
    step = step - eng::frame_time();
    mt_trans->set_local_scale({step, step, 1.0f});
    co_await eng::next_frame();
  }
  // The last step can pass the bound, so each phase starts again from the exact value: with 0.04 s
  // frames the scale goes 0.96, 0.92, 0.88, and growth then begins from 0.9.
  step = 0.9f;
  while (step < 1.1f) {
    step = step + eng::frame_time();
    mt_trans->set_local_scale({step, step, 1.0f});
    co_await eng::next_frame();
  }
  step = 1.1f;
  while (step > 1.0f) {
    step = step - eng::frame_time();
    mt_trans->set_local_scale({step, step, 1.0f});
    co_await eng::next_frame();
  }
  // The hold is still in scope here, so the action can take a hold of its own before this one ends
  // with the routine.
  C_UIController::mc_this->f_ClikButton(e_enum);
}

void C_Buttons::Describe(eng::Fields& f) {
  f.shown("e_enum", static_cast<std::int32_t>(e_enum));
  f.value("_activ", _activ);
  f.ref("mt_trans", mt_trans);
  f.curve("ac_xMuve", ac_xMuve);
  f.curve("ac_yMuve", ac_yMuve);
}
