/*
 * Holds a circle's radius and offset, and reports a shape change only when a new value differs
 * from the old one.
 */
#include "platform/CircleCollider2D.hpp"

#include "platform/Inspector.hpp"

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

void CircleCollider2D::Inspect(Inspector& in) {
  Collider2D::Inspect(in);
  // The inspector edits copies; writing the members directly would skip the shape_changed call in
  // the setters.
  float radius = m_radius;
  Vec2 offset = m_offset;
  in.field("radius", radius);
  in.field("offset", offset);
  set_radius(radius);
  set_offset(offset);
}

}  // namespace eng
