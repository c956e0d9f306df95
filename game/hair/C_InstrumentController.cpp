/*
 * Switches the hair tools: a choice puts the previous icon back, turns every tool object off and
 * turns the new one on. The icon is tracked as c_workInstrument, while the tool object is found by
 * using the id as an index into mg_instrument. f_Init starts the panel with all tools off and all
 * icons twinkling.
 */
#include "game/hair/C_InstrumentController.hpp"

#include "game/frame/C_Saund.hpp"
#include "game/frame/Registration.hpp"
#include "game/hair/C_BubleController.hpp"
#include "game/hair/C_InstrumentButton.hpp"
#include "game/hair/Instruments.hpp"
#include "game/salon/C_Player.hpp"
#include "platform/core/Fields.hpp"

static_assert(kInstruments.size() < C_InstrumentController::kNone, "instrument ids stay below kNone");

void C_InstrumentController::f_Init() {
  f_Register(mc_this, this);
  f_DiactivInstrument();
  for (auto& b : c_instrumentButton) b->f_Wait(true);
  mC_BubleController->f_Init();
}

void C_InstrumentController::f_ChoiseInstrument(int _idInstrument, C_InstrumentButton* _workInstrument) {
  C_Player::mc_this->f_Happy();
  // The old icon is put back before the new one is stored, otherwise f_DoneWork would reach the
  // icon just chosen.
  if (c_workInstrument) {
    c_workInstrument->f_DoneWork();
    c_workInstrument.reset();
  }
  c_workInstrument = _workInstrument;
  f_DiactivInstrument();
  if (_idInstrument < kNone) {
    f_Saund(_idInstrument);
    // Only ids the scene has a tool object for can become live.
    if (_idInstrument >= 0 && static_cast<std::size_t>(_idInstrument) < mg_instrument.size())
      mg_instrument[static_cast<std::size_t>(_idInstrument)]->set_active(true);
  }
}

void C_InstrumentController::f_MuveBg() {
  C_Player::mc_this->f_Idle();
  f_DiactivInstrument();
  // c_workInstrument stays set here, so the next choice calls f_DoneWork on this icon once more.
  if (c_workInstrument) c_workInstrument->f_DoneWork();
}

void C_InstrumentController::f_DiactivInstrument() {
  for (auto& g : mg_instrument) g->set_active(false);
}

int C_InstrumentController::f_ClickId(int _idInstrument) {
  if (_idInstrument < 0 || _idInstrument >= kNone) return -1;
  // With 18 rows, id 10 gives its row's click 6, id 50 has no row and gives kNoRowClick, and id
  // 100 has already returned -1, which f_Saund keeps silent.
  const InstrumentRow* row = f_Instrument(_idInstrument);
  return row ? row->m_click : kNoRowClick;
}

void C_InstrumentController::f_Saund(int _idInstrument) {
  const int click = f_ClickId(_idInstrument);
  if (click >= 0) C_Saund::mc_this->f_Click(click);
}

void C_InstrumentController::Describe(eng::Fields& f) {
  f.refs("mg_instrument", mg_instrument, kInstruments.size());
  f.refs("c_instrumentButton", c_instrumentButton, kInstruments.size());
  f.ref("c_workInstrument", c_workInstrument, true);
  f.shown("mc_this", static_cast<bool>(mc_this));
  f.ref("mC_BubleController", mC_BubleController);
}
