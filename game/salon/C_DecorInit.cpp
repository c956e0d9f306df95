/*
 * Gives each decor piece its group and the chosen character's place for it, then keeps at most one
 * worn piece per group. f_Init must run first, since it registers the instance through which
 * C_DressMuver reports a dropped dress. A dress change passes from here to the rack icons and on
 * to C_Player.
 */
#include "game/salon/C_DecorInit.hpp"

#include "game/frame/C_Saund.hpp"
#include "game/frame/Registration.hpp"
#include "game/salon/C_Decor.hpp"
#include "game/salon/C_DressButton.hpp"
#include "game/salon/C_Player.hpp"
#include "platform/core/Fields.hpp"

void C_DecorInit::f_Init(int _idPlayer, int _idDress) {
  f_Register(mc_this, this);
  const bool boy = _idPlayer == 0 || _idPlayer == 2 || _idPlayer == 4 || _idPlayer == 6;
  const auto player = static_cast<std::size_t>(_idPlayer);
  // List position alone decides the group: 0 to 4 are trappings, 5 to 9 glasses, 10 onwards hats.
  // For character 3, piece 7 gets group 1, the girl look and mt_glassesParent[3].
  for (std::size_t i = 0; i < c_decor.size(); ++i) {
    if (i < 5)
      c_decor[i]->f_StartGame(0, mt_trappingsParent.at(player).get(), boy);
    else if (i < 10)
      c_decor[i]->f_StartGame(1, mt_glassesParent.at(player).get(), boy);
    else
      c_decor[i]->f_StartGame(2, mt_hatsParent.at(player).get(), boy);
  }
  f_SetDressInit(boy, _idDress);
}

void C_DecorInit::f_UsedDecor(int _idDecor, C_Decor* _decor) {
  eng::Ref<C_Decor>* slot = nullptr;
  switch (_idDecor) {
    case 2: slot = &c_hats; break;
    case 1: slot = &c_glasses; break;
    case 0: slot = &c_trappings; break;
    default: return;
  }
  // The piece worn before goes back to the table, but dropping the same piece again must not send
  // it away.
  if (*slot && slot->get() != _decor) (*slot)->f_Muve(false);
  *slot = _decor;
  _decor->f_Muve(true);
}

void C_DecorInit::f_SetDressInit(bool _boy, int _idDress) {
  for (auto& b : c_dressButton) b->f_Init(_boy, false);
  c_dressButton.at(static_cast<std::size_t>(_idDress))->f_Init(_boy, true);
}

void C_DecorInit::f_ChoiseDress(int _idDress) {
  // One index picks both the icon here and the character's dress below, so the two lists must
  // share an order.
  for (auto& b : c_dressButton) b->f_SetDress(false);
  c_dressButton.at(static_cast<std::size_t>(_idDress))->f_SetDress(true);
  C_Player::mc_this->f_ActivDress(_idDress, true);
  mp_heart->play();
  C_Saund::mc_this->f_Effect(C_Saund::kEffectDress);
}

void C_DecorInit::f_LandDecor() {
  for (auto& d : c_decor)
    if (d) d->f_Land();
}

void C_DecorInit::Describe(eng::Fields& f) {
  f.refs("c_dressButton", c_dressButton, 5);
  f.refs("c_decor", c_decor, 15);
  f.refs("mt_glassesParent", mt_glassesParent, 8);
  f.refs("mt_trappingsParent", mt_trappingsParent, 8);
  f.refs("mt_hatsParent", mt_hatsParent, 8);
  f.ref("mp_heart", mp_heart);
  f.ref("c_trappings", c_trappings, true);
  f.ref("c_glasses", c_glasses, true);
  f.ref("c_hats", c_hats, true);
  f.shown("mc_this", static_cast<bool>(mc_this));
}
