/*
 * Polls each frame for a change of screen size and loads scene 0 again once the menu can be
 * interrupted. A reload already pending is left alone, so the load isn't asked for twice.
 */
#include "game/menu/C_Relayout.hpp"

#include "game/frame/C_Variable.hpp"
#include "game/menu/C_Meny.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"

bool C_Relayout::f_MayRelayout() {
  const C_Meny* meny = C_Meny::mc_this.get();
  const C_Variable* variable = C_Variable::mc_this.get();
  if (!meny || !variable || !meny->mg_bg) return false;
  const eng::GameObject* bg = meny->mg_bg.get();
  // C_Meny::f_OffBG switches this background off, so its being active tells that the menu is still
  // up.
  return bg && bg->active_in_hierarchy() && variable->m_clik;
}

void C_Relayout::Update() {
  eng::World& w = world();
  if (w.screen_change_pending() && !w.reload_pending() && f_MayRelayout()) w.load_scene(0);
}

void C_Relayout::Describe(eng::Fields& f) {
  f.shown("pending", world().screen_change_pending());
  f.shown("offered_width", static_cast<std::int32_t>(world().offered_width()));
  f.shown("offered_height", static_cast<std::int32_t>(world().offered_height()));
}
