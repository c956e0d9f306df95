/*
 * Animates a tool icon on the table through three routines. At rest, IEWait makes the glare
 * twinkle; a tap chooses the instrument, stops the twinkle, fades the icon and starts IEWork,
 * which bobs it up and down. f_DoneWork ends the bobbing, and IEDoneWork glides the icon back to
 * its place. _work stays true from the tap until that glide has finished, and it decides whether a
 * tap chooses this instrument or none.
 */
#include "game/hair/C_InstrumentButton.hpp"

#include "game/frame/C_Variable.hpp"
#include "game/hair/C_InstrumentController.hpp"
#include "game/hair/C_Particle.hpp"
#include "platform/core/Fields.hpp"
#include "platform/draw/SpriteView.hpp"
#include "platform/core/World.hpp"

// Taps count only while m_muveTable is set. A tap on a working icon chooses kNone and leaves _work
// alone; the flag falls at the end of IEDoneWork, so a tap during the glide back also takes this
// branch.
void C_InstrumentButton::OnPointerUp() {
  if (!C_Variable::mc_this->m_muveTable) return;
  if (!_work) {
    C_InstrumentController::mc_this->f_ChoiseInstrument(m_idInstrumet, this);
    f_Wait(false);
    f_Faint(true);
    StartRoutine("IEWork", IEWork());
    _work = true;
  } else {
    C_InstrumentController::mc_this->f_ChoiseInstrument(C_InstrumentController::kNone, nullptr);
  }
}

// IEWork has to stop first, because it and IEDoneWork both write the icon's height and the
// shadow's scale.
void C_InstrumentButton::f_DoneWork() {
  StopRoutine("IEWork");
  f_Faint(false);
  f_Wait(true);
  StartRoutine("IEDoneWork", IEDoneWork());
}

void C_InstrumentButton::f_Wait(bool _wait) {
  // One glare routine per icon: a put-back of an icon already at rest (after a
  // table move) restarts the twinkle instead of adding a second one.
  StopRoutine("IEWait");
  if (_wait) StartRoutine("IEWait", IEWait());
  mt_glare->set_active(_wait);
  // IEWait reads its starting size from this scale, so zero lets the glare grow from nothing.
  mt_glare->node().set_local_scale({0.0f, 0.0f, 1.0f});
}

void C_InstrumentButton::f_Faint(bool _faint) {
  if (auto* icon = mt_tarns->object().get<eng::SpriteView>()) {
    eng::Color c = icon->color();
    c.a = _faint ? kFaint : 1.0f;
    icon->set_color(c);
  }
}

// Height and shadow come from the same step, which keeps them matched on the way up and down.
void C_InstrumentButton::f_Lift(float _step) {
  const eng::Vec3 p = mt_tarns->local_position();
  mt_tarns->set_local_position({p.x, C_Variable::mc_this->f_MuveInstrument(_step), p.z});
  const float s = C_Variable::mc_this->f_Shadow(_step);
  mt_transShadow->set_local_scale({s, s, 1.0f});
}

// Each leg lasts about a second, and the loop runs until StopRoutine ends it. The step is advanced
// before it is used, so the last one may pass the end slightly: 0.99 plus a frame of 0.02 lifts
// with 1.01.
eng::Routine C_InstrumentButton::IEWork() {
  for (;;) {
    float step = 0.0f;
    while (step < 1.0f) {
      step = step + eng::frame_time();
      f_Lift(step);
      co_await eng::next_frame();
    }
    // Reached once per bob, at the top, before the descent begins.
    C_Particle::mc_this->f_SetWorkInstrument(*mt_tarns);
    C_Variable::mc_this->f_SetMuve();
    step = 1.0f;
    while (step > 0.0f) {
      step = step - eng::frame_time();
      f_Lift(step);
      co_await eng::next_frame();
    }
  }
}

eng::Routine C_InstrumentButton::IEDoneWork() {
  C_Particle::mc_this->f_DoneWorkInstrument();
  C_Variable& v = *C_Variable::mc_this;
  // IEWork can be stopped at any height, so the glide starts from where the icon and its shadow
  // are now.
  v.f_SetReturnInstrument(mt_tarns->local_position().y, mt_transShadow->local_scale().x);
  float step = 0.0f;
  while (step < 1.0f) {
    // Doubling the frame time makes the return last about half a second.
    step = step + 2.0f * eng::frame_time();
    const eng::Vec3 p = mt_tarns->local_position();
    mt_tarns->set_local_position({p.x, v.f_ReturnInstrument(step), p.z});
    const float s = v.f_ReturnShadow(step);
    mt_transShadow->set_local_scale({s, s, 1.0f});
    co_await eng::next_frame();
  }
  // The last step can overshoot 1, so the exact rest height and shadow size are set here.
  const eng::Vec3 p = mt_tarns->local_position();
  mt_tarns->set_local_position({p.x, 0.0f, p.z});
  mt_transShadow->set_local_scale({1.0f, 1.0f, 1.0f});
  _work = false;
}

// One twinkle: a pause of 1 to 5 seconds, about a second of growth to full size, a spin of 0.5 to
// 1.5 seconds, then a shrink back.
eng::Routine C_InstrumentButton::IEWait() {
  eng::Node& glare = mt_glare->node();
  for (;;) {
    co_await eng::seconds(eng::random().range(1.0f, 5.0f));
    float step = glare.local_scale().x;
    while (step < 1.0f) {
      step = step + eng::frame_time();
      glare.set_local_scale({step, step, 1.0f});
      co_await eng::next_frame();
    }
    step = eng::random().range(0.5f, 1.5f);
    const int a = eng::random().range(0, 2);
    int speed = eng::random().range(100, 200);
    // A draw of 0 replaces the speed with a negative one, so the glare spins the other way.
    if (a == 0) speed = eng::random().range(-200, -100);
    while (step > 0.0f) {
      step = step - eng::frame_time();
      glare.rotate_z(static_cast<float>(speed) * eng::frame_time());
      co_await eng::next_frame();
    }
    step = glare.local_scale().x;
    while (step > 0.0f) {
      step = step - eng::frame_time();
      glare.set_local_scale({step, step, 1.0f});
      co_await eng::next_frame();
    }
    // The next twinkle starts from scratch, as f_Wait(true) leaves it.
    mt_glare->set_active(true);
    // The shrink can end just below zero, for instance 0.01 - 0.02 = -0.01, and the next growth
    // would start from that.
    glare.set_local_scale({0.0f, 0.0f, 1.0f});
  }
}

void C_InstrumentButton::Describe(eng::Fields& f) {
  f.ref("mt_transShadow", mt_transShadow);
  f.ref("mt_tarns", mt_tarns);
  f.ref("mt_glare", mt_glare);
  f.value("_work", _work);
  f.value("m_idInstrumet", m_idInstrumet);
}
