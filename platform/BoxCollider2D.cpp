/*
 * Holds a box's size and offset, and reports a shape change only when a new value differs from the
 * old one.
 */
#include "platform/BoxCollider2D.hpp"

#include "platform/Inspector.hpp"

namespace eng {

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset) : Collider2D(Kind::Box), m_size(size), m_offset(offset) {}

void BoxCollider2D::set_size(Vec2 size) {
  if (size == m_size) return;
  m_size = size;
  shape_changed();
}

void BoxCollider2D::set_offset(Vec2 offset) {
  if (offset == m_offset) return;
  m_offset = offset;
  shape_changed();
}

void BoxCollider2D::Inspect(Inspector& in) {
  Collider2D::Inspect(in);
  // Copies are edited, so a change reaches the members through the setters and is reported.
  Vec2 size = m_size, offset = m_offset;
  in.field("size", size);
  in.field("offset", offset);
  set_size(size);
  set_offset(offset);
}

}  // namespace eng
