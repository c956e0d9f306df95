#include "platform/physics/BoxCollider3D.hpp"

#include <cmath>

#include "platform/core/GameObject.hpp"
#include "platform/core/Fields.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/core/World.hpp"

namespace eng {

// The box joins its world's physics when it is attached to an object
// (World::register_component).
BoxCollider3D::BoxCollider3D() = default;

BoxCollider3D::BoxCollider3D(Vec3 size, Vec3 center) : m_size(size), m_center(center) {}

BoxCollider3D::~BoxCollider3D() {
  if (m_physics) m_physics->remove(*this);
}

const std::string& BoxCollider3D::tag() const { return gameObject().tag(); }
bool BoxCollider3D::compare_tag(std::string_view t) const { return gameObject().compare_tag(t); }

bool BoxCollider3D::world_bounds(Vec3& min, Vec3& max) const {
  const Vec3 c = node().transform_point(m_center);
  const Vec3 half = glm::abs(m_size * node().lossy_scale()) * 0.5f;
  if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z) || !std::isfinite(half.x) ||
      !std::isfinite(half.y) || !std::isfinite(half.z)) {
    if (m_physics) m_physics->warn_non_finite(gameObject());
    return false;
  }
  min = c - half;
  max = c + half;
  return true;
}

void BoxCollider3D::Describe(Fields& f) {
  f.value("enabled", m_enabled);
  f.value("size", m_size);
  f.value("center", m_center);
}

}  // namespace eng
