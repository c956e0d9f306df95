/*
 * Derives world placement on demand by recursing through the parents; no matrix is cached. World
 * setters convert their argument into the parent's space and store only local values. Each change
 * calls moved(), whose stamp lets moved_since detect movement here or in an ancestor, so code that
 * writes the local fields must keep that call.
 */
#include "platform/core/Node.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.hpp"

namespace eng {

ObjectId handle_id(const Node& n) { return n.object().id(); }

void Node::set_local_rotation(const Quat& q) {
  const float len = glm::length(q);
  // A zero quaternion cannot be normalised and becomes the identity.
  m_localRot = len > 0.0f ? q / len : Quat(1.0f, 0.0f, 0.0f, 0.0f);
  moved();
}

Mat4 Node::local_matrix() const {
  Mat4 m = glm::mat4_cast(m_localRot);
  // Scaling the rotation's columns equals multiplying by a scale matrix on the right, so points
  // are scaled first, then rotated, then moved.
  m[0] *= m_localScale.x;
  m[1] *= m_localScale.y;
  m[2] *= m_localScale.z;
  m[3] = glm::vec4(m_localPos, 1.0f);
  return m;
}

Mat4 Node::local_to_world() const {
  return m_parent ? m_parent->local_to_world() * local_matrix() : local_matrix();
}

Mat4 Node::world_to_local() const { return glm::inverse(local_to_world()); }

Vec3 Node::transform_point(const Vec3& local) const {
  return Vec3(local_to_world() * glm::vec4(local, 1.0f));
}

Vec3 Node::inverse_transform_point(const Vec3& world) const {
  return Vec3(world_to_local() * glm::vec4(world, 1.0f));
}

Vec3 Node::position() const {
  return m_parent ? m_parent->transform_point(m_localPos) : m_localPos;
}

void Node::set_position(const Vec3& world) {
  m_localPos = m_parent ? m_parent->inverse_transform_point(world) : world;
  moved();
}

Quat Node::rotation() const { return m_parent ? m_parent->rotation() * m_localRot : m_localRot; }

void Node::set_rotation(const Quat& world) {
  const Quat w = glm::normalize(world);
  m_localRot = m_parent ? glm::normalize(glm::inverse(m_parent->rotation()) * w) : w;
  moved();
}

Vec3 Node::lossy_scale() const {
  const glm::mat3 m(local_to_world());
  // With the world rotation removed, the diagonal holds the scale. Any shear from a rotated child
  // under an unevenly scaled parent lands off the diagonal and is dropped.
  const glm::mat3 s = glm::mat3_cast(glm::inverse(rotation())) * m;
  return Vec3(s[0][0], s[1][1], s[2][2]);
}

float Node::rotation_z_degrees() const {
  const Vec3 x = rotation() * Vec3(1.0f, 0.0f, 0.0f);
  return glm::degrees(std::atan2(x.y, x.x));
}

void Node::translate(const Vec3& delta) { set_position(position() + rotation() * delta); }

void Node::rotate_z(float degrees) {
  m_localRot = glm::normalize(m_localRot * rotation_z(degrees));
  moved();
}

bool Node::is_ancestor_of(const Node& other) const {
  for (const Node* p = other.m_parent; p; p = p->m_parent)
    if (p == this) return true;
  return false;
}

void Node::detach_child(Node* child) {
  m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
}

void Node::set_parent(Node* parent, bool keepWorld) {
  // Refusing itself and its own descendants keeps the parent chain free of cycles, which every
  // upward walk needs in order to end.
  if (parent == m_parent || parent == this || (parent && is_ancestor_of(*parent))) return;
  // The world values must be read before relinking, since they are computed through the old
  // parent.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossy_scale();
  if (m_parent) m_parent->detach_child(this);
  m_parent = parent;
  if (m_parent) m_parent->m_children.push_back(this);
  if (keepWorld) {
    set_rotation(worldRot);
    const Vec3 ps = m_parent ? m_parent->lossy_scale() : Vec3(1.0f);
    // A world scale of 6 under a parent scale of 2 becomes a local 3; a zero parent scale leaves
    // the value undivided.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    m_localScale = Vec3(div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z));
    set_position(worldPos);
  }
  moved();
  // The new parent may be inactive, so the active state is worked out again for the whole subtree.
  m_object->on_parent_changed();
}

}  // namespace eng
