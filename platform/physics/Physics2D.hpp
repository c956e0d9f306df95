#pragma once
#include <box2d/b2_dynamic_tree.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Handle.hpp"
#include "platform/base/Math.hpp"
#include "platform/core/WorldPhysics.hpp"

namespace eng {

class World;
class GameObject;
class Component;
class Collider2D;
class BoxCollider3D;

// The first box a 3D ray test met.
struct RaycastHit3D {
  BoxCollider3D* collider = nullptr;
  std::string tag;       // the tag of the collider's object
  float distance = 0.0f;  // along the ray, world units
  Vec3 point{0.0f};       // where the ray enters the box
};

// 2D colliders, triggers and pointer events on colliders, and the 3D boxes
// of the ray test.
//
// Every 2D collider is one or more Box2D shapes in world coordinates, each a
// leaf of one Box2D dynamic tree (the broad phase; nothing is simulated).
// Before each step and query the colliders are placed from their nodes (so a
// scaled, rotated or sheared node gives the matching parallelogram; a
// collider whose node and parents did not change keeps its placement), the
// tree gives candidates near every trigger, and each candidate is tested
// exactly (shapes without Box2D's skin). A pair reports when at least
// one of its colliders is a trigger; two colliders of one object, and two
// edges, never pair. Callbacks run in a fixed order: exits, then enters, then
// stays, each in the creation order of the pairs' colliders (the earlier
// collider's object first).
class Physics2D final : public WorldPhysics {
 public:
  static constexpr float kFixedStep = 0.02f;

  explicit Physics2D(World& world);
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // Runs as many fixed steps as are due after a frame of `dt`.
  void simulate(float dt) override;
  // One fixed step: colliders follow their nodes, overlaps, trigger callbacks.
  void fixed_step();
  // Press, drag and release on colliders for this frame's pointer phases.
  // A press goes to the collider under the pointer nearest the camera among
  // those whose object has a pointer handler (edges never); every later frame
  // while held drags it, and the release frame releases it wherever the
  // pointer is, also when it was disabled or moved meanwhile (not once its
  // object is destroyed). Calls reach the components that handle the pointer.
  void dispatch_pointer() override;
  // An object and its subtree are being destroyed.
  void on_destroy(GameObject& object) override;

  // Places every collider at its node now (the step and the queries do this
  // themselves).
  void sync();
  // The collider containing the point; the one nearest the camera (smallest
  // world z, then the later created) when several do. Edges never count.
  Collider2D* overlap_point(Vec2 point);
  // The same among the colliders whose object carries `tag` only (a point
  // test limited to one kind of collider, like a layer mask).
  Collider2D* overlap_point(Vec2 point, std::string_view tag);
  // The first enabled 3D box on an active object that a ray from `origin`
  // along `direction` enters within `maxDistance`. A box that contains the
  // origin is not hit. Ties go to the later created box.
  bool raycast3d(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit3D& hit);

  // The collider that took the current press (empty when none).
  Collider2D* pressed() const { return m_pressed.get(); }
  // Pairs overlapping after the last step.
  int pair_count() const;
  // Collider shapes rebuilt from their nodes so far. A collider is rebuilt
  // only when its node or a node above it changed, or its shape did.
  std::uint64_t rebuilds() const { return m_rebuilds; }
  bool overlapping(const Collider2D& a, const Collider2D& b) const;

  // --- used by the colliders -------------------------------------------------
  // A component was just attached to an object of this world: a collider
  // that registered with another world (the one current when it was made)
  // moves here.
  void adopt(Component& c) override;
  void add(Collider2D& c);
  void remove(Collider2D& c);
  void on_disabled(Collider2D& c);
  void add(BoxCollider3D& c);
  void remove(BoxCollider3D& c);
  // Logs one warning per object for a placement that is not finite.
  void warn_non_finite(const GameObject& object);

 private:
  struct Pair {
    Collider2D* a;  // the earlier created
    Collider2D* b;
    std::uint64_t sa, sb;
    bool alive;
    bool enteredA, enteredB;
  };
  enum class Callback { Enter, Stay, Exit };

  void place(Collider2D& c);
  bool build(Collider2D& c, const Mat4& m);
  void set_live(Collider2D& c, bool live);
  void insert(Collider2D& c, std::size_t part);
  void release(Collider2D& c);
  void find_pairs();
  void end_pairs(Collider2D& c);
  void deliver(Collider2D& self, Collider2D& other, Callback cb);
  Collider2D* pick(Vec2 point, bool needHandler, std::string_view tag = {});
  // Exact overlap of part `i` of `a` and part `j` of `b` (their boxes meet).
  static bool touching(const Collider2D& a, std::size_t i, const Collider2D& b, std::size_t j);
  void refresh(Collider2D& c);
  // The collider and shape of a tree leaf, with the shape's tight box (a
  // copy kept beside the tree, so most candidates are turned away without
  // reading their collider).
  struct Leaf {
    b2AABB box;
    Collider2D* collider = nullptr;
    std::size_t part = 0;
  };
  // Collects the leaves whose tight box meets the query box.
  struct Gather;
  // Meets every leaf near one part of a trigger, in the tree's own walk.
  struct Scan;
  void consider(Collider2D& t, std::size_t part, std::uint64_t stamp, const Leaf& leaf);

  World& m_world;
  double m_accumulator = 0.0;
  b2DynamicTree m_tree;
  std::vector<Leaf> m_leaves;  // by tree proxy id
  std::vector<Collider2D*> m_colliders;  // creation order
  std::vector<Collider2D*> m_triggers;   // the live triggers, as the last sync found them
  std::vector<BoxCollider3D*> m_boxes3d;  // creation order
  std::vector<Pair> m_pairs;              // sorted by (sa, sb)
  std::vector<Pair> m_found;
  std::vector<Pair> m_exits;
  std::vector<int> m_candidates;  // tree proxy ids
  std::vector<ObjectId> m_warned;
  Ref<Collider2D> m_pressed;
  std::uint64_t m_nextSerial = 1;
  std::uint64_t m_stamp = 0;
  std::uint64_t m_rebuilds = 0;
  bool m_dispatching = false;
};

}  // namespace eng
