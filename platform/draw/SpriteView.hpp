#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/base/Math.hpp"

namespace eng {

class Sprite;

// Shows a sprite at its node, with the node's full world transform and a
// tint. Views draw back to front by world z (larger z first); views at the
// same z draw in creation order.
class SpriteView : public Component {
  ENG_COMPONENT(SpriteView)
 public:
  SpriteView() = default;
  explicit SpriteView(Sprite* sprite, Color color = {}) : m_sprite(sprite), m_color(color) {}

  Sprite* sprite() const { return m_sprite; }
  void set_sprite(Sprite* sprite) { m_sprite = sprite; }
  // The name of the shown sprite ("" when none).
  const std::string& sprite_name() const;

  Color color() const { return m_color; }
  void set_color(const Color& c) { m_color = c; }

  bool enabled() const { return m_enabled; }
  void set_enabled(bool on) { m_enabled = on; }

  void Describe(Fields& f) override;

  Sprite* m_sprite = nullptr;
  Color m_color{1.0f, 1.0f, 1.0f, 1.0f};
  bool m_enabled = true;
};

}  // namespace eng
