#pragma once
#include "platform/physics/Collider2D.hpp"

namespace eng {

// A circle of `radius` centred at `offset` in its node's space. Under a
// non-uniform scale the radius follows the larger of the x and y scales.
class CircleCollider2D : public Collider2D {
  ENG_COMPONENT(CircleCollider2D)
 public:
  CircleCollider2D() : Collider2D(Kind::Circle) {}
  explicit CircleCollider2D(float radius, Vec2 offset = Vec2(0.0f));

  const char* collider_type() const override { return "circle"; }
  float radius() const { return m_radius; }
  void set_radius(float radius);
  Vec2 offset() const { return m_offset; }
  void set_offset(Vec2 offset);

  void Describe(Fields& f) override;

 private:
  float m_radius = 0.5f;
  Vec2 m_offset{0.0f};
};

}  // namespace eng
