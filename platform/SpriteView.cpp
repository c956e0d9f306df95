/*
 * Hands a view's sprite name, tint and enabled flag to Fields; a view without a sprite gives an
 * empty name.
 */
#include "platform/SpriteView.hpp"

#include "platform/Fields.hpp"
#include "platform/Sprite.hpp"

namespace eng {

const std::string& SpriteView::sprite_name() const {
  static const std::string none;
  return m_sprite ? m_sprite->name() : none;
}

void SpriteView::Describe(Fields& f) {
  f.shown("sprite", sprite_name().c_str());
  f.value("m_color", m_color);
  f.value("m_enabled", m_enabled);
}

}  // namespace eng
