#include "platform/Collider2D.hpp"

#include <box2d/box2d.h>

#include "platform/GameObject.hpp"
#include "platform/Inspector.hpp"
#include "platform/Physics2D.hpp"
#include "platform/World.hpp"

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
  for (const b2Fixture* f : m_fixtures)
    if (f->TestPoint(b2Vec2(p.x, p.y))) return true;
  return false;
}

Vec3 Collider2D::world_center() const {
  if (!m_live || m_fixtures.empty()) return node().position();
  b2AABB box = m_fixtures.front()->GetAABB(0);
  for (const b2Fixture* f : m_fixtures) box.Combine(f->GetAABB(0));
  const b2Vec2 c = box.GetCenter();
  return Vec3(c.x, c.y, m_worldZ);
}

void Collider2D::Inspect(Inspector& in) {
  bool enabled = m_enabled, trigger = m_isTrigger;
  in.field("enabled", enabled);
  in.field("isTrigger", trigger);
  set_enabled(enabled);
  set_trigger(trigger);
}

}  // namespace eng
