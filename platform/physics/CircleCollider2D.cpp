#include "platform/physics/CircleCollider2D.hpp"

#include "platform/core/Fields.hpp"

namespace eng {

CircleCollider2D::CircleCollider2D(float radius, Vec2 offset)
    : Collider2D(Kind::Circle), m_radius(radius), m_offset(offset) {}

void CircleCollider2D::set_radius(float radius) {
  if (radius == m_radius) return;
  m_radius = radius;
  shape_changed();
}

void CircleCollider2D::set_offset(Vec2 offset) {
  if (offset == m_offset) return;
  m_offset = offset;
  shape_changed();
}

void CircleCollider2D::Describe(Fields& f) {
  Collider2D::Describe(f);
  f.value("radius", m_radius, [this](float r) { set_radius(r); });
  f.value("offset", m_offset, [this](Vec2 o) { set_offset(o); });
}

}  // namespace eng
