/*
 * Drives the character by timed animations: a call picks an index, fires its trigger and starts a
 * timer, and when that ends IEWorkAnimation repeats the work animation or returns to idle. The
 * flag m_workInstrument decides between the two, and the reactions and table moves clear it. The
 * dress-up pose runs beside this in its own routine, IEActivDress. f_Init must come first, as it
 * fetches the animator.
 */
#include "game/salon/C_Player.hpp"

#include "game/frame/C_Saund.hpp"
#include "game/frame/Registration.hpp"
#include "game/photo/C_Photo.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"

const char* const C_Player::kTriggers[kAnimations] = {"Idle",       "Work",     "Reaction_0", "Reaction_1",
                                                      "Reaction_2", "Dressing", "Drag_Right", "Drag_Left"};

void C_Player::f_Init(int _idDress) {
  f_Register(mc_this, this);
  m_startIdDress = _idDress;
  m_activDress = false;
  // No reaction here, as it would fire a trigger before ma_anim is fetched below.
  f_ActivDress(_idDress, false);
  node().set_local_position({0.0f, -0.8f, 0.0f});
  node().set_local_scale({1.0f, 1.0f, 1.0f});
  ma_anim = gameObject().get<eng::Animator>();
  m_workInstrument = false;
  f_RandomAnimation(0, 1);
  C_Photo::mc_this->mg_player = &gameObject();
}

void C_Player::f_Voice(int _min, int _max) {
  C_Saund::mc_this->f_PlayerSaund(eng::random().range(_min, _max), m_boy);
}

void C_Player::f_Idle() {
  m_workInstrument = false;
  f_RandomAnimation(0, 1);
}

void C_Player::f_WorkInstrument() {
  // Repeated calls during work must not restart the voice and the animation.
  if (m_workInstrument) return;
  f_Voice(0, 6);
  f_RandomAnimation(1, 2);
  m_workInstrument = true;
}

void C_Player::f_Happy() {
  f_Voice(5, 12);
  m_workInstrument = false;
  f_RandomAnimation(2, 5);
}

void C_Player::f_Dressing() {
  f_Voice(5, 12);
  m_workInstrument = false;
  // Wider than f_Happy by index 5, so Dressing can come up beside the three reactions.
  f_RandomAnimation(2, 6);
}

void C_Player::f_Finish() {
  f_Voice(5, 12);
  m_workInstrument = false;
  f_RandomAnimation(5, 6);
}

void C_Player::f_MuveTable(int _direction) {
  m_workInstrument = false;
  // A direction of 1 gives index 7 and -1 gives index 6; 0 starts nothing but still ends the
  // working state.
  if (_direction >= 1)
    f_RandomAnimation(7, 8);
  else if (_direction < 0)
    f_RandomAnimation(6, 7);
}

void C_Player::f_ActivDress(int _idDress, bool _animation) {
  for (auto& dress : c_dress) dress->f_Dress(false);
  c_dress.at(static_cast<std::size_t>(_idDress))->f_Dress(true);
  if (_animation) f_Dressing();
}

void C_Player::f_ActivDress(bool _activ) {
  StopRoutine("IEActivDress");
  if (_activ != m_activDress) StartRoutine("IEActivDress", IEActivDress());
}

void C_Player::f_RandomAnimation(int _min, int _max) {
  // The old timer goes first, or its end would cut the new animation short.
  StopRoutine("IEWorkAnimation");
  // Hidden (the photo has taken its place): nothing to animate, and a
  // routine cannot start on an inactive object.
  if (!gameObject().active_in_hierarchy()) return;
  // Callers pass one past the last index as the upper bound: (2, 5) stands for 2 to 4, and (1, 2)
  // for 1 alone.
  const int id = eng::random().range(_min, _max);
  m_idAnimation = id;
  m_workTime = m_workAnimation.at(static_cast<std::size_t>(id));
  if (id >= 0 && id < kAnimations) ma_anim->set_trigger(kTriggers[id]);
  StartRoutine("IEWorkAnimation", IEWorkAnimation());
}

eng::Routine C_Player::IEWorkAnimation() {
  co_await eng::seconds(m_workTime);
  if (m_idAnimation == 1 && m_workInstrument)
    f_RandomAnimation(1, 2);
  else
    f_RandomAnimation(0, 1);
}

eng::Routine C_Player::IEActivDress() {
  eng::Node& n = node();
  // The move starts from the present scale and height, so turning back halfway does not jump: from
  // 0.85 it goes straight to 1 or 0.7.
  ac_scale.set_key(0, 0.0f, n.local_scale().x);
  ac_scale.set_key(1, 1.0f, m_activDress ? 1.0f : 0.7f);
  ac_muveY.set_key(0, 0.0f, n.local_position().y);
  ac_muveY.set_key(1, 1.0f, m_activDress ? -0.8f : -0.4f);
  // Flipped at the start, not the end, so a call for the opposite pose midway passes the check in
  // f_ActivDress.
  m_activDress = !m_activDress;
  float step = 0.0f;
  do {
    step = step + 2.0f * eng::frame_time();
    const float s = ac_scale.evaluate(step);
    n.set_local_position({0.0f, ac_muveY.evaluate(step), 0.0f});
    n.set_local_scale({s, s, 1.0f});
    co_await eng::next_frame();
  } while (step < 1.0f);
  // The last step can overshoot, to 1.03 for example, so the pose is set once more at exactly 1.
  const float s = ac_scale.evaluate(1.0f);
  n.set_local_scale({s, s, 1.0f});
  n.set_local_position({0.0f, ac_muveY.evaluate(1.0f), 0.0f});
}

void C_Player::Describe(eng::Fields& f) {
  f.refs("c_dress", c_dress, 5);
  f.values("m_workAnimation", m_workAnimation, kAnimations);
  f.curve("ac_muveY", ac_muveY, 2);
  f.curve("ac_scale", ac_scale, 2);
  f.ref("ma_anim", ma_anim, true);  // taken from the own object by f_Init
  f.value("m_workTime", m_workTime);
  f.value("m_idAnimation", m_idAnimation);
  f.value("m_workInstrument", m_workInstrument);
  f.value("m_activDress", m_activDress);
  f.values("m_decorPos", m_decorPos);
  f.values("m_decorScale", m_decorScale);
  f.values("m_decorRotation", m_decorRotation);
  f.ref("mc_this", mc_this, true);
  f.value("m_startIdDress", m_startIdDress);
  f.value("m_boy", m_boy);
}
