#include "platform/physics/Collider2D.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Fields.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/core/World.hpp"

namespace eng {

// The collider joins its world's physics when it is attached to an object
// (World::register_component).
Collider2D::Collider2D(Kind kind) : m_kind(kind) {}

Collider2D::~Collider2D() {
  if (m_physics) m_physics->remove(*this);
}

void Collider2D::set_enabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  if (!enabled && m_physics) m_physics->on_disabled(*this);
}

const std::string& Collider2D::tag() const { return gameObject().tag(); }
bool Collider2D::compare_tag(std::string_view t) const { return gameObject().compare_tag(t); }

bool Collider2D::contains(Vec2 p) const {
  if (!m_live || m_kind == Kind::Edge) return false;
  // Shapes are placed in world coordinates.
  const b2Transform identity(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
  for (std::size_t i = 0; i < m_parts.size(); ++i)
    if (shape(i).TestPoint(identity, b2Vec2(p.x, p.y))) return true;
  return false;
}

Vec3 Collider2D::world_center() const {
  Vec2 lo, hi;
  if (!world_bounds(lo, hi)) return node().position();
  return Vec3((lo + hi) * 0.5f, m_worldZ);
}

bool Collider2D::world_bounds(Vec2& min, Vec2& max) const {
  if (!m_live || m_parts.empty()) return false;
  b2AABB box = m_parts.front().box;
  for (const Part& p : m_parts) box.Combine(p.box);
  min = Vec2(box.lowerBound.x, box.lowerBound.y);
  max = Vec2(box.upperBound.x, box.upperBound.y);
  return true;
}

void Collider2D::Describe(Fields& f) {
  f.value("enabled", m_enabled, [this](bool on) { set_enabled(on); });
  f.value("isTrigger", m_isTrigger, [this](bool on) { set_trigger(on); });
}

}  // namespace eng
