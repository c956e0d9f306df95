#pragma once
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/physics/Collider2D.hpp"

namespace eng {

// An open polyline through its points (node space). It has no area: it
// touches other shapes along its segments and never contains a point.
// Points closer than the physics engine's tolerance to the previous kept
// point are skipped; with fewer than two usable points it reports nothing.
class EdgeCollider2D : public Collider2D {
  ENG_COMPONENT(EdgeCollider2D)
 public:
  EdgeCollider2D() : Collider2D(Kind::Edge) {}

  const char* collider_type() const override { return "edge"; }
  const std::vector<Vec2>& points() const { return m_points; }
  // Copies the points; a list no longer than the last one reuses the storage.
  void set_points(std::span<const Vec2> points);
  void set_points(std::initializer_list<Vec2> points) { set_points(std::span<const Vec2>(points.begin(), points.size())); }
  int point_count() const { return static_cast<int>(m_points.size()); }

  void Describe(Fields& f) override;

 private:
  std::vector<Vec2> m_points;
};

}  // namespace eng
