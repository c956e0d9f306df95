#pragma once
#include <cstdint>
#include <vector>

#include "platform/base/Handle.hpp"
#include "platform/base/Math.hpp"

namespace eng {

class GameObject;

// The placement of a scene object: local position, rotation and scale under
// a parent, and the world values derived through the parents.
class Node {
 public:
  explicit Node(GameObject& owner) : m_object(&owner) {}
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  GameObject& object() const { return *m_object; }

  Vec3 local_position() const { return m_localPos; }
  void set_local_position(const Vec3& p) {
    m_localPos = p;
    moved();
  }
  Quat local_rotation() const { return m_localRot; }
  // Quaternion components are normalised first.
  void set_local_rotation(const Quat& q);
  Vec3 local_scale() const { return m_localScale; }
  void set_local_scale(const Vec3& s) {
    m_localScale = s;
    moved();
  }

  Vec3 position() const;
  void set_position(const Vec3& world);
  Quat rotation() const;
  void set_rotation(const Quat& world);
  // World scale through the parents, with the world rotation taken out.
  Vec3 lossy_scale() const;
  // World rotation about z in degrees, in (-180, 180].
  float rotation_z_degrees() const;

  Mat4 local_matrix() const;
  Mat4 local_to_world() const;
  Mat4 world_to_local() const;
  Vec3 transform_point(const Vec3& local) const;
  Vec3 inverse_transform_point(const Vec3& world) const;

  // Moves by `delta` along the node's own axes (world rotation applied, scale ignored).
  void translate(const Vec3& delta);
  // Turns about the node's own z axis.
  void rotate_z(float degrees);

  Node* parent() const { return m_parent; }
  const std::vector<Node*>& children() const { return m_children; }
  // Reparents; keeps the world position, rotation and scale unless told not to.
  void set_parent(Node* parent, bool keepWorld = true);
  bool is_ancestor_of(const Node& other) const;

  // Every change of a node's placement or parent takes a stamp from one
  // running count. A node whose world placement may differ from when
  // stamp() read `since` has a later stamp, on itself or a parent: asking
  // costs a walk up the parents, not a matrix.
  static std::uint64_t stamp() { return s_stamp; }
  bool moved_since(std::uint64_t since) const {
    for (const Node* n = this; n; n = n->m_parent)
      if (n->m_moved > since) return true;
    return false;
  }

 private:
  friend class World;
  void detach_child(Node* child);
  void moved() { m_moved = ++s_stamp; }
  static inline std::uint64_t s_stamp = 0;

  GameObject* m_object;
  Node* m_parent = nullptr;
  std::uint64_t m_moved = ++s_stamp;  // beside m_parent: moved_since reads both
  std::vector<Node*> m_children;
  Vec3 m_localPos{0.0f};
  Quat m_localRot{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 m_localScale{1.0f};
};

ObjectId handle_id(const Node& n);

}  // namespace eng
