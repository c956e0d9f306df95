/*
 * Switches just the icon of the look stored by f_Init, so f_Init must come before f_SetDress; the
 * other look's icon keeps its state.
 */
#include "game/salon/C_DressButton.hpp"

#include "platform/core/Fields.hpp"

void C_DressButton::f_Init(bool _boy, bool _activ) {
  m_boy = _boy;
  f_SetDress(_activ);
}

void C_DressButton::f_SetDress(bool _activ) { (m_boy ? mg_boy : mg_gerl)->set_active(!_activ); }

void C_DressButton::Describe(eng::Fields& f) {
  f.ref("mg_boy", mg_boy);
  f.ref("mg_gerl", mg_gerl);
  f.value("m_boy", m_boy);
  f.value("m_idDress", m_idDress);
}
