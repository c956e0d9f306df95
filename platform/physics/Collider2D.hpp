#pragma once
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/base/Math.hpp"

namespace eng {

class Physics2D;

// Common base of the 2D colliders. A collider follows its node's world
// position, rotation and scale; the physics step places it, finds the pairs
// that overlap and calls the trigger callbacks on every component of both
// objects. A pair reports when at least one of its colliders is a trigger.
// The object's tag names the collider to others.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  // "box", "circle" or "edge".
  virtual const char* collider_type() const = 0;

  bool enabled() const { return m_enabled; }
  // Disabling ends the collider's overlaps at once: every partner receives
  // its exit callback before this returns.
  void set_enabled(bool enabled);
  bool is_trigger() const { return m_isTrigger; }
  void set_trigger(bool trigger) { m_isTrigger = trigger; }

  const std::string& tag() const;
  bool compare_tag(std::string_view t) const;

  // True when the collider takes part in physics right now: enabled, on an
  // active object, with a finite placement and a shape that is not collapsed
  // (as last placed; Physics2D places colliders before every query).
  bool in_physics() const { return m_live; }
  // Whether the collider, as last placed, contains a world point. Edges
  // have no area and contain nothing.
  bool contains(Vec2 worldPoint) const;
  // Centre of the placed shape's bounds in world units (z: the node's world z).
  Vec3 world_center() const;
  // The placed shape's world bounds; false when the collider is not in
  // physics (nothing placed to bound).
  bool world_bounds(Vec2& min, Vec2& max) const;
  // World z of the node: smaller is nearer the camera.
  float world_z() const { return m_worldZ; }
  // Order of creation among all colliders of the world.
  std::uint64_t serial() const { return m_serial; }

  void Describe(Fields& f) override;

 protected:
  enum class Kind : std::uint8_t { Box, Circle, Edge };
  explicit Collider2D(Kind kind);
  // Marks the shape parameters as changed (the next placement rebuilds).
  void shape_changed() { ++m_shapeVersion; }

 private:
  friend class Physics2D;

  // One placed shape: its tight world box and its leaf in the physics tree.
  struct Part {
    b2AABB box;
    int proxy = -1;  // -1 while the collider is out of physics
  };
  // Shape `i` as placed, in world coordinates (one for a box or a circle,
  // one per segment for an edge).
  const b2Shape& shape(std::size_t i) const {
    if (m_kind == Kind::Edge) return m_edges[i];
    if (m_kind == Kind::Box) return m_polygon;
    return m_circle;
  }

  // What every step reads comes first, side by side.
  Kind m_kind;
  bool m_enabled = true;
  bool m_isTrigger = false;
  bool m_live = false;      // taking part (its parts in the tree, with a valid shape)
  bool m_hasShape = false;  // the last build gave a usable shape
  std::uint64_t m_placedStamp = 0;  // Node::stamp() at the last placement (0: place again)
  std::uint64_t m_shapeVersion = 1;
  std::uint64_t m_builtVersion = 0;
  std::uint64_t m_hitStamp = 0;
  std::uint64_t m_serial = 0;
  std::vector<Part> m_parts;  // one per shape
  Physics2D* m_physics = nullptr;
  float m_worldZ = 0.0f;
  Mat4 m_builtMatrix{0.0f};
  b2PolygonShape m_polygon;
  b2CircleShape m_circle;
  std::vector<b2EdgeShape> m_edges;
};

}  // namespace eng
