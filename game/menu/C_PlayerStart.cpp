/*
 * Dresses a menu character at random and turns a press on it into the change to the salon. f_Init
 * needs C_Meny's m_idPlayerActive to be drawn already, as it hides each character but that one. A
 * press runs IEClik: the reaction, a hold on input, a second's wait, the arrows' exit and then the
 * fader, whose callbacks pass the dress on and bring in the salon's buttons.
 */
#include "game/menu/C_PlayerStart.hpp"

#include "game/frame/C_GameMananger.hpp"
#include "game/frame/C_Saund.hpp"
#include "game/frame/C_UIController.hpp"
#include "game/frame/C_Variable.hpp"
#include "game/frame/Fader.hpp"
#include "game/menu/C_Meny.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_PlayerStart::f_Init() {
  m_idDress = eng::random().range(0, static_cast<int>(c_dress.size()));
  // All dresses go off before the drawn one goes on, so what the scene had switched on doesn't
  // matter.
  for (auto& d : c_dress) d->f_Dress(false);
  c_dress.at(static_cast<std::size_t>(m_idDress))->f_Dress(true);
  mt_trans->set_local_position({0.0f, 0.0f, -1.0f});
  if (m_idPlayer != C_Meny::mc_this->m_idPlayerActive) gameObject().set_active(false);
}

void C_PlayerStart::f_Choise() {
  C_Saund::mc_this->f_PlayerSaund(eng::random().range(5, 12), m_isBoy);
  static const char* const kReactions[3] = {"Reaction_0", "Reaction_1", "Reaction_2"};
  ma_anim->set_trigger(kReactions[eng::random().range(0, 3)]);
}

void C_PlayerStart::OnPointerDown() {
  if (C_Variable::f_ClikOpen()) StartRoutine("IEClik", IEClik());
}

eng::Routine C_PlayerStart::IEClik() {
  f_Choise();
  // Held until the salon has faded in (OnFaderEnd).
  C_Variable::mc_this->f_ClikHold(E_ClikHold::Choise);
  co_await eng::seconds(1.0f);
  C_Meny::mc_this->f_DoneMeny();
  C_GameMananger::mc_this->mc_fader->Show(OnFaderShow::bind(this, &C_PlayerStart::OnFaderChange),
                                          OnFaderHide::bind(this, &C_PlayerStart::OnFaderEnd));
}

void C_PlayerStart::OnFaderChange() { C_GameMananger::mc_this->OnFaderChange(m_idDress); }

void C_PlayerStart::OnFaderEnd() {
  C_UIController::mc_this->f_ActivButtonGame();
  C_Variable::mc_this->f_ClikFree(E_ClikHold::Choise);
}

void C_PlayerStart::Describe(eng::Fields& f) {
  f.value("m_idDress", m_idDress);
  f.value("m_idPlayer", m_idPlayer);
  f.value("m_isBoy", m_isBoy);
  f.refs("c_dress", c_dress, 1);
  f.ref("mt_trans", mt_trans);
  f.ref("ma_anim", ma_anim);
}
