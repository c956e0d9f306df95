/*
 * Keeps a short sliding window of stroke points and copies it into an edge collider.
 */
#include "game/hair/C_StrokeTrail.hpp"

#include <algorithm>

C_StrokeTrail::C_StrokeTrail(std::size_t _count) : m_count(_count) { m_points.reserve(_count + 1); }

bool C_StrokeTrail::f_Add(eng::Vec2 _pos, eng::EdgeCollider2D& _edge) {
  // The whole trail is searched, so returning exactly to an older kept point is refused too.
  if (std::find(m_points.begin(), m_points.end(), _pos) != m_points.end()) return false;
  m_points.push_back(_pos);
  if (m_points.size() >= 2) {
    _edge.set_points(m_points);
    _edge.set_enabled(true);
  }
  // With N = 5 the collider has just received six points and the trail drops back to five, within
  // the N + 1 reserved.
  if (m_points.size() > m_count) m_points.erase(m_points.begin());
  return true;
}

void C_StrokeTrail::f_Release(eng::EdgeCollider2D& _edge) {
  m_points.clear();
  _edge.set_enabled(false);
}

void C_StrokeTrail::f_Prime(eng::EdgeCollider2D& _edge) const {
  const std::vector<eng::Vec2> room(m_count + 1, eng::Vec2(0.0f));
  _edge.set_points(room);
  _edge.set_points(std::span<const eng::Vec2>(room.data(), std::size_t{0}));
  _edge.set_enabled(false);
}
