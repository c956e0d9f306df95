#include "platform/physics/BoxCollider2D.hpp"

#include "platform/core/Fields.hpp"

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

void BoxCollider2D::Describe(Fields& f) {
  Collider2D::Describe(f);
  f.value("size", m_size, [this](Vec2 s) { set_size(s); });
  f.value("offset", m_offset, [this](Vec2 o) { set_offset(o); });
}

}  // namespace eng
