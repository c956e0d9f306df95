#include "platform/SpriteView.hpp"

#include "platform/Inspector.hpp"
#include "platform/Sprite.hpp"

namespace eng {

const std::string& SpriteView::sprite_name() const {
  static const std::string none;
  return m_sprite ? m_sprite->name() : none;
}

void SpriteView::Inspect(Inspector& in) {
  in.value("sprite", sprite_name().c_str());
  in.field("m_color", m_color);
  in.field("m_enabled", m_enabled);
}

}  // namespace eng
