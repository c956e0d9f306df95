/*
 * Stores an edge collider's node-space points and marks the shape changed only when they differ,
 * so an identical list costs Physics2D no rebuild.
 */
#include "platform/physics/EdgeCollider2D.hpp"

#include <algorithm>
#include <cstddef>

#include "platform/core/Fields.hpp"

namespace eng {

void EdgeCollider2D::set_points(std::span<const Vec2> points) {
  if (points.size() == m_points.size() && std::equal(points.begin(), points.end(), m_points.begin())) return;
  // vector::assign must not be given a range of its own elements, so such a span is trimmed out
  // instead.
  const Vec2* own = m_points.data();
  if (!m_points.empty() && points.data() >= own && points.data() < own + m_points.size()) {
    // A part of our own list: keep that part in place.
    const auto first = static_cast<std::ptrdiff_t>(points.data() - own);
    // Tail first, while first still fits the old indices: keeping 2 points from index 1 of 5
    // erases 3 and 4, then 0.
    m_points.erase(m_points.begin() + first + static_cast<std::ptrdiff_t>(points.size()), m_points.end());
    m_points.erase(m_points.begin(), m_points.begin() + first);
  } else {
    m_points.assign(points.begin(), points.end());
  }
  shape_changed();
}

void EdgeCollider2D::Describe(Fields& f) {
  Collider2D::Describe(f);
  f.shown("pointCount", static_cast<std::int32_t>(m_points.size()));
}

}  // namespace eng
