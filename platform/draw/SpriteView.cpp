/*
 * Reports the shown sprite's name, the tint and the enabled flag to a Fields object.
 */
#include "platform/draw/SpriteView.hpp"

#include "platform/core/Fields.hpp"
#include "platform/draw/Sprite.hpp"

namespace eng {

const std::string& SpriteView::sprite_name() const {
  // Static, so the reference returned without a sprite outlives the call.
  static const std::string none;
  return m_sprite ? m_sprite->name() : none;
}

void SpriteView::Describe(Fields& f) {
  f.shown("sprite", sprite_name().c_str());
  f.value("m_color", m_color);
  f.value("m_enabled", m_enabled);
}

}  // namespace eng
