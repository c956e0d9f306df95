/*
 * Sets the icon's picture at start; an index past the list, or a negative one turned huge by the
 * cast, keeps the present sprite.
 */
#include "game/salon/C_DressLook.hpp"

#include "game/menu/C_Meny.hpp"
#include "platform/core/Fields.hpp"

void C_DressLook::Start() {
  const auto id = static_cast<std::size_t>(C_Meny::mc_this->m_idPlayerActive);
  if (id < ms_dressSprite.size()) ms_look->set_sprite(ms_dressSprite[id]);
}

void C_DressLook::Describe(eng::Fields& f) {
  f.ref("ms_look", ms_look);
  f.shown("ms_dressSprite", static_cast<std::int32_t>(ms_dressSprite.size()));
}
