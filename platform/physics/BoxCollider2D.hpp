#pragma once
#include "platform/physics/Collider2D.hpp"

namespace eng {

// A rectangle of `size` centred at `offset` in its node's space.
class BoxCollider2D : public Collider2D {
  ENG_COMPONENT(BoxCollider2D)
 public:
  BoxCollider2D() : Collider2D(Kind::Box) {}
  explicit BoxCollider2D(Vec2 size, Vec2 offset = Vec2(0.0f));

  const char* collider_type() const override { return "box"; }
  Vec2 size() const { return m_size; }
  void set_size(Vec2 size);
  Vec2 offset() const { return m_offset; }
  void set_offset(Vec2 offset);

  void Describe(Fields& f) override;

 private:
  Vec2 m_size{1.0f};
  Vec2 m_offset{0.0f};
};

}  // namespace eng
