#include "game/menu/C_Meny.hpp"

#include "game/frame/C_GameMananger.hpp"
#include "game/frame/C_Saund.hpp"
#include "game/frame/C_Variable.hpp"
#include "game/frame/Fader.hpp"
#include "game/frame/Registration.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_Meny::f_Init() {
  f_Register(mc_this, this);
  for (std::size_t i = 0; i < mp_particle.size() && i < mp_emmision.size(); ++i) {
    mp_emmision[i].emitter = mp_particle[i];
    mp_emmision[i].set_enabled(false);
  }
  for (auto& b : mg_button) b->set_active(true);
  mg_bg->set_active(true);
  m_idPlayerActive = eng::random().range(0, f_Count());
  for (auto& p : c_playerStart) p->f_Init();
  c_arrowMenyLeft->f_StartGame();
  c_arrowMenyRight->f_StartGame();
  C_GameMananger::mc_this->mc_fader->Hide(OnFaderHide::bind(this, &C_Meny::f_StartGame));
}

void C_Meny::f_StartGame() {
  StartRoutine("IEStartGame", IEStartGame());
  C_Saund::mc_this->f_Click(14);
  // Input opens with the end of the fade-in, as soon as this returns: the
  // fader's hold is the only one. The arrows take presses once they are in.
}

eng::Routine C_Meny::IEStartGame() {
  const int i = m_idPlayerActive;
  if (i == 0) {
    c_arrowMenyLeft->f_ActivButton();
  } else {
    if (i != f_Count() - 1) c_arrowMenyLeft->f_ActivButton();
    c_arrowMenyRight->f_ActivButton();
  }
  // Reopening input here, 0.8 s on, would cut into a swap or a choice
  // already under way; the holds of those decide when input opens.
  co_await eng::seconds(0.8f);
}

void C_Meny::f_ActivIcon(int _direction) {
  C_Saund::mc_this->f_Click(14);
  StartRoutine("IEMuve", IEMuve(_direction));
}

eng::Routine C_Meny::IEMuve(int _direction) {
  // Input waits for the swap, and opens again when it ends (or is stopped).
  const C_Variable::ClikHold hold(E_ClikHold::Swap);
  for (std::size_t i = 0; i < mp_emmision.size(); ++i) {
    mp_emmision[i].set_enabled(true);
    mp_particle.at(i)->play();
  }
  co_await eng::seconds(0.2f);
  mg_player.at(static_cast<std::size_t>(m_idPlayerActive))->set_active(false);
  m_idPlayerActive = m_idPlayerActive + _direction;
  mg_player.at(static_cast<std::size_t>(m_idPlayerActive))->set_active(true);
  f_Arrows(_direction);
  c_playerStart.at(static_cast<std::size_t>(m_idPlayerActive))->f_Choise();
  for (auto& s : mp_emmision) s.set_enabled(false);
}

void C_Meny::f_Arrows(int _direction) {
  const int i = m_idPlayerActive;
  const int n = f_Count();
  if (_direction >= 1 && i == 1) {
    c_arrowMenyRight->f_ActivButton();
  } else if (i == n - 1) {
    c_arrowMenyLeft->f_DiactivButton();
  } else if (_direction < 0 && i == n - 2) {
    c_arrowMenyLeft->f_ActivButton();
  } else if (i == 0) {
    c_arrowMenyRight->f_DiactivButton();
  }
}

void C_Meny::f_DoneMeny() {
  C_Variable::mc_this->f_ClikHold(E_ClikHold::Choise);
  C_Saund::mc_this->f_Click(14);
  const int i = m_idPlayerActive;
  if (i == 0) {
    c_arrowMenyLeft->f_DiactivButton();
  } else if (i == f_Count() - 1) {
    c_arrowMenyRight->f_DiactivButton();
  } else {
    c_arrowMenyLeft->f_DiactivButton();
    c_arrowMenyRight->f_DiactivButton();
  }
}

void C_Meny::f_OffBG() {
  mg_bg->set_active(false);
  for (auto& b : mg_button) b->set_active(false);
}

void C_Meny::Describe(eng::Fields& f) {
  f.value("m_idPlayerActive", m_idPlayerActive);
  f.shown("c_playerStart", static_cast<std::int32_t>(c_playerStart.size()));
  f.shown("mc_this", static_cast<bool>(mc_this));
  f.ref("mg_bg", mg_bg);
  f.refs("c_playerStart", c_playerStart, 3);
  f.refs("mg_player", mg_player, 3);  // one per c_playerStart (the scene check compares)
  f.ref("c_arrowMenyRight", c_arrowMenyRight);
  f.ref("c_arrowMenyLeft", c_arrowMenyLeft);
  f.refs("mg_button", mg_button);
  f.refs("mp_particle", mp_particle, 3);
  f.ref("mc_this", mc_this, true);
}
