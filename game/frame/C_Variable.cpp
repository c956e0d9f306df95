/*
 * Holds the state that input handlers and motion code share. Input is gated by a bit mask:
 * f_ClikHold sets a bit and shuts the gate, f_ClikFree clears it and opens the gate once the mask
 * is zero. The motion setters rewrite curve keys that the evaluators read later, so endpoints stay
 * in force until the next set.
 */
#include "game/frame/C_Variable.hpp"

#include <string>

#include "game/frame/Registration.hpp"
#include "platform/core/Fields.hpp"

void C_Variable::f_Init() {
  f_Register(mc_this, this);
  m_muveTable = false;
  m_idMuveTable = 0;
  m_muveDecor = true;
}

void C_Variable::f_ClikHold(E_ClikHold _hold) {
  m_clikHolds = m_clikHolds | static_cast<std::int32_t>(_hold);
  m_clik = false;
}

void C_Variable::f_ClikFree(E_ClikHold _hold) {
  // The gate starts closed with an empty mask, so freeing a bit that was not held must not reach
  // the test for zero below, which would open it.
  if (!f_ClikHeld(_hold)) return;
  // With Fader (1) and Button (8) held the mask is 9; freeing Button leaves 1 and the gate stays
  // shut.
  m_clikHolds = m_clikHolds & ~static_cast<std::int32_t>(_hold);
  if (m_clikHolds == 0) m_clik = true;
}

// Needs a registered C_Variable, since mc_this is dereferenced here. Holds are bits, not counts:
// of two objects with the same hold, the first destroyed frees it.
C_Variable::ClikHold::ClikHold(E_ClikHold _hold) : mc_variable(mc_this), m_hold(_hold) {
  mc_variable->f_ClikHold(m_hold);
}

C_Variable::ClikHold::~ClikHold() {
  // The shared state may be gone already when the scene is torn down.
  if (C_Variable* v = mc_variable.get()) v->f_ClikFree(m_hold);
}

void C_Variable::f_SetMuve() {
  if (m_workInstrument) return;
  // Every hover cycle after the first rise starts a little up, shadow a little smaller.
  ac_muveInstrument.set_key(0, 0.0f, 0.1f);
  ac_schadowInstrument.set_key(0, 0.0f, 0.9f);
  m_workInstrument = true;
}

void C_Variable::f_SetReturnInstrument(float _instrument, float _shadow) {
  ac_muveInstrument.set_key(0, 0.0f, 0.0f);
  ac_schadowInstrument.set_key(0, 0.0f, 1.0f);
  // Lets the next f_SetMuve rewrite the rise keys that were just put back to 0 and 1.
  m_workInstrument = false;
  ac_muveInstrumentReturn.set_key(0, 0.0f, _instrument);
  ac_schadowInstrumenReturnt.set_key(0, 0.0f, _shadow);
}

// Keys sit at times 0 and 1, so a step of 0 gives _startPos and a step of 1 gives _donePos.
void C_Variable::f_SteMuveDecor(eng::Vec2 _startPos, eng::Vec2 _donePos) {
  ac_muveDecorX.set_key(0, 0.0f, _startPos.x);
  ac_muveDecorX.set_key(1, 1.0f, _donePos.x);
  ac_muveDecorY.set_key(0, 0.0f, _startPos.y);
  ac_muveDecorY.set_key(1, 1.0f, _donePos.y);
}

void C_Variable::f_SteReturnDecor(eng::Vec2 _startPos, eng::Vec2 _donePos) {
  ac_returnDecorX.set_key(0, 0.0f, _startPos.x);
  ac_returnDecorX.set_key(1, 1.0f, _donePos.x);
  ac_returnDecorY.set_key(0, 0.0f, _startPos.y);
  ac_returnDecorY.set_key(1, 1.0f, _donePos.y);
}

eng::Vec2 C_Variable::f_MuveDecor(float _step) const {
  return {ac_muveDecorX.evaluate(_step), ac_muveDecorY.evaluate(_step)};
}

eng::Vec2 C_Variable::f_ReturnDecor(float _step) const {
  return {ac_returnDecorX.evaluate(_step), ac_returnDecorY.evaluate(_step)};
}

void C_Variable::Describe(eng::Fields& f) {
  f.value("m_idMuveTable", m_idMuveTable);
  f.value("m_muveTable", m_muveTable);
  f.value("m_workInstrument", m_workInstrument);
  f.value("m_clik", m_clik);
  f.value("m_muveDecor", m_muveDecor);
  f.value("m_clikHolds", m_clikHolds);
  f.values("mc_hairColor", mc_hairColor, 8);
  f.shown("mc_this", static_cast<bool>(mc_this));
  // Each motion runs from key 0 to key 1; the setters rewrite those keys.
  f.curve("ac_muveInstrument", ac_muveInstrument, 2);
  f.curve("ac_muveInstrumentReturn", ac_muveInstrumentReturn, 2);
  f.curve("ac_schadowInstrument", ac_schadowInstrument, 2);
  f.curve("ac_schadowInstrumenReturnt", ac_schadowInstrumenReturnt, 2);
  f.curve("ac_muveDecorX", ac_muveDecorX, 2);
  f.curve("ac_muveDecorY", ac_muveDecorY, 2);
  f.curve("ac_returnDecorX", ac_returnDecorX, 2);
  f.curve("ac_returnDecorY", ac_returnDecorY, 2);
  f.ref("mc_this", mc_this, true);
}
