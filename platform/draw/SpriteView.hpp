#pragma once
#include <array>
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

  // Drawn bent: the picture is cut into kBendRows rows across its height,
  // and the middle of row edge k (0 the top edge, kBendRows the bottom one)
  // is moved to m_bend[k], in the sprite's own units from its pivot; each
  // edge lies across the line through its neighbours. Straight, as one
  // quad, while m_bent is false.
  static constexpr int kBendRows = 10;
  using Bend = std::array<Vec2, kBendRows + 1>;
  const Bend& bend() const { return m_bend; }
  bool bent() const { return m_bent; }
  void set_bend(const Bend& spine) {
    m_bend = spine;
    m_bent = true;
  }
  void clear_bend() { m_bent = false; }

  void Describe(Fields& f) override;

  Sprite* m_sprite = nullptr;
  Color m_color{1.0f, 1.0f, 1.0f, 1.0f};
  bool m_enabled = true;
  Bend m_bend{};
  bool m_bent = false;
};

}  // namespace eng
