/*
 * Answers point, centre and bounds questions from the Box2D fixtures that Physics2D builds for a
 * collider. The answers describe the last placement, not moves made since then, and a collider
 * that is not live has no shape to ask.
 */
#include "platform/Collider2D.hpp"

#include <box2d/box2d.h>

#include "platform/GameObject.hpp"
#include "platform/Fields.hpp"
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
  // Only disabling is passed on at once, so open pairs end now. An enabled collider becomes live
  // when physics next places it.
  if (!enabled && m_physics) m_physics->on_disabled(*this);
}

const std::string& Collider2D::tag() const { return gameObject().tag(); }
bool Collider2D::compare_tag(std::string_view t) const { return gameObject().compare_tag(t); }

bool Collider2D::contains(Vec2 p) const {
  // An edge encloses no area, so no point lies inside it.
  if (!m_live || m_kind == Kind::Edge) return false;
  for (const b2Fixture* f : m_fixtures)
    if (f->TestPoint(b2Vec2(p.x, p.y))) return true;
  return false;
}

Vec3 Collider2D::world_center() const {
  // Without a placed shape, the node's own position stands in for the centre.
  if (!m_live || m_fixtures.empty()) return node().position();
  b2AABB box = m_fixtures.front()->GetAABB(0);
  for (const b2Fixture* f : m_fixtures) box.Combine(f->GetAABB(0));
  const b2Vec2 c = box.GetCenter();
  return Vec3(c.x, c.y, m_worldZ);
}

bool Collider2D::world_bounds(Vec2& min, Vec2& max) const {
  if (!m_live || m_fixtures.empty()) return false;
  // Shapes are placed in world space on a body at the origin.
  const b2Transform identity(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
  b2AABB box;
  // The first fixture seeds the box, since Combine needs valid bounds to grow from.
  m_fixtures.front()->GetShape()->ComputeAABB(&box, identity, 0);
  for (const b2Fixture* f : m_fixtures) {
    b2AABB one;
    f->GetShape()->ComputeAABB(&one, identity, 0);
    box.Combine(one);
  }
  min = Vec2(box.lowerBound.x, box.lowerBound.y);
  max = Vec2(box.upperBound.x, box.upperBound.y);
  return true;
}

void Collider2D::Describe(Fields& f) {
  f.value("enabled", m_enabled, [this](bool on) { set_enabled(on); });
  f.value("isTrigger", m_isTrigger, [this](bool on) { set_trigger(on); });
}

}  // namespace eng
