#pragma once
#include <cstddef>
#include <vector>

#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/base/Math.hpp"

// The last points of a pointer stroke, fed to a tool's edge collider so that
// the tool touches what its stroke passes over. It keeps at most N points
// between frames (the collider gets up to N + 1), so a stroke of any length
// never grows it; its storage is taken once, when the tool is made.
class C_StrokeTrail {
 public:
  explicit C_StrokeTrail(std::size_t _count);

  // Press frame: an empty trail.
  void f_Clear() { m_points.clear(); }
  // Held frame with the pointer at `_pos`: false when the trail already holds
  // that point (the pointer did not reach a new one, so the frame's work is
  // skipped). Otherwise the point is appended, the collider gets a copy of
  // the trail once it has two points (and is enabled), and the oldest point
  // goes when there are more than N.
  bool f_Add(eng::Vec2 _pos, eng::EdgeCollider2D& _edge);
  // Release frame: empty trail, collider disabled.
  void f_Release(eng::EdgeCollider2D& _edge);

  // Gives the collider room for N + 1 points once, ahead of play, and
  // leaves it empty and disabled.
  void f_Prime(eng::EdgeCollider2D& _edge) const;

  std::size_t f_Count() const { return m_points.size(); }
  std::size_t f_Max() const { return m_count; }
  const std::vector<eng::Vec2>& f_Points() const { return m_points; }

 private:
  std::size_t m_count;
  std::vector<eng::Vec2> m_points;
};
