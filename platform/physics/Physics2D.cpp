// Sections, in order; each opens at its "// --- name ---" line:
//   helpers
//   the world's physics and the frame
//   registration
//   placement
//   the step
//   queries and the pointer

#include "platform/physics/Physics2D.hpp"

#include <box2d/b2_collision.h>
#include <box2d/b2_common.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/BoxCollider3D.hpp"
#include "platform/core/Camera.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"

namespace eng {

// --- helpers ---

namespace {

// Shapes below these sizes have collapsed and take no part.
constexpr float kMinArea = 1e-12f;
constexpr float kMinRadius = 1e-6f;

bool finite(const Mat4& m) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (!std::isfinite(m[c][r])) return false;
  return true;
}

// A point of the z = 0 plane through `m`, in x and y (what m * (x, y, 0, 1)
// gives, without the rows and columns that do not count).
b2Vec2 to_b2(const Mat4& m, float x, float y) {
  return b2Vec2((m[0][0] * x + m[1][0] * y) + m[3][0], (m[0][1] * x + m[1][1] * y) + m[3][1]);
}

bool has_pointer_handler(const GameObject& o) {
  for (const auto& c : o.components())
    if (c->has_pointer_handler()) return true;
  return false;
}

const b2Transform kIdentity = [] {
  b2Transform t;
  t.SetIdentity();
  return t;
}();

}  // namespace

// --- the world's physics and the frame ---

struct Physics2D::Gather {
  const std::vector<Leaf>& leaves;
  std::vector<int>& out;
  b2AABB box;
  bool QueryCallback(int id) {
    if (b2TestOverlap(leaves[static_cast<std::size_t>(id)].box, box)) out.push_back(id);
    return true;
  }
};

std::unique_ptr<WorldPhysics> make_world_physics(World& world) { return std::make_unique<Physics2D>(world); }

Physics2D& World::physics() { return static_cast<Physics2D&>(*m_physics); }

Physics2D::Physics2D(World& world) : m_world(world) {
  m_colliders.reserve(512);
  m_triggers.reserve(64);
  m_leaves.reserve(512);
  m_pairs.reserve(256);
  m_found.reserve(256);
  m_exits.reserve(256);
  m_candidates.reserve(512);
}

Physics2D::~Physics2D() {
  for (Collider2D* c : m_colliders) {
    c->m_physics = nullptr;
    for (Collider2D::Part& part : c->m_parts) part.proxy = -1;
    c->m_live = false;
  }
  for (BoxCollider3D* b : m_boxes3d) b->m_physics = nullptr;
}

void Physics2D::simulate(float dt) {
  m_accumulator += dt;
  const float frameTime = m_world.frame_time();
  while (m_accumulator >= kFixedStep - 1e-7) {
    m_accumulator -= kFixedStep;
    m_world.set_frame_time(kFixedStep);
    fixed_step();
  }
  m_world.set_frame_time(frameTime);
}

// --- registration ---

void Physics2D::add(Collider2D& c) {
  c.m_physics = this;
  c.m_serial = m_nextSerial++;
  m_colliders.push_back(&c);
}

void Physics2D::remove(Collider2D& c) {
  for (Pair& p : m_pairs)
    if (p.a == &c || p.b == &c) p.alive = false;
  // While callbacks run the pair list keeps its size; dead pairs go at the next step.
  if (!m_dispatching) std::erase_if(m_pairs, [](const Pair& p) { return !p.alive; });
  release(c);
  std::erase(m_colliders, &c);
  std::erase(m_triggers, &c);
  c.m_physics = nullptr;
}

void Physics2D::adopt(Component& comp) {
  if (auto* c = dynamic_cast<Collider2D*>(&comp)) {
    if (c->m_physics == this) return;
    if (c->m_physics) c->m_physics->remove(*c);
    add(*c);
  } else if (auto* b = dynamic_cast<BoxCollider3D*>(&comp)) {
    if (b->m_physics == this) return;
    if (b->m_physics) b->m_physics->remove(*b);
    add(*b);
  }
}

void Physics2D::add(BoxCollider3D& c) {
  c.m_physics = this;
  c.m_serial = m_nextSerial++;
  m_boxes3d.push_back(&c);
}

void Physics2D::remove(BoxCollider3D& c) {
  std::erase(m_boxes3d, &c);
  c.m_physics = nullptr;
}

void Physics2D::release(Collider2D& c) {
  set_live(c, false);
  c.m_hasShape = false;
  c.m_builtVersion = 0;
  c.m_placedStamp = 0;
}

void Physics2D::on_disabled(Collider2D& c) {
  set_live(c, false);
  end_pairs(c);
}

void Physics2D::on_destroy(GameObject& object) {
  for (const auto& comp : object.components()) {
    if (auto* c = dynamic_cast<Collider2D*>(comp.get())) {
      if (c->m_physics != this) continue;
      end_pairs(*c);
      release(*c);
      std::erase(m_colliders, c);
      std::erase(m_triggers, c);
      c->m_physics = nullptr;
    } else if (auto* b = dynamic_cast<BoxCollider3D*>(comp.get())) {
      if (b->m_physics == this) remove(*b);
    }
  }
}

void Physics2D::warn_non_finite(const GameObject& object) {
  if (std::find(m_warned.begin(), m_warned.end(), object.id()) != m_warned.end()) return;
  m_warned.push_back(object.id());
  log_warning("Collider on '" + object.path() + "' has a position or scale that is not finite; physics ignores it");
}

// --- placement ---

void Physics2D::set_live(Collider2D& c, bool live) {
  if (c.m_live == live) return;
  c.m_live = live;
  for (std::size_t i = 0; i < c.m_parts.size(); ++i) {
    Collider2D::Part& part = c.m_parts[i];
    if (live && part.proxy < 0) {
      insert(c, i);
    } else if (!live && part.proxy >= 0) {
      m_tree.DestroyProxy(part.proxy);
      part.proxy = -1;
    }
  }
}

void Physics2D::insert(Collider2D& c, std::size_t i) {
  Collider2D::Part& part = c.m_parts[i];
  part.proxy = m_tree.CreateProxy(part.box, &c);
  const auto id = static_cast<std::size_t>(part.proxy);
  if (id >= m_leaves.size()) m_leaves.resize(id + 1);
  m_leaves[id] = Leaf{part.box, &c, i};
}

// The parts of a collider in the tree were rebuilt: their leaves follow
// (a leaf is only reinserted once its shape leaves the leaf's margin).
void Physics2D::refresh(Collider2D& c) {
  for (std::size_t i = 0; i < c.m_parts.size(); ++i) {
    const Collider2D::Part& part = c.m_parts[i];
    if (part.proxy < 0) {
      insert(c, i);
    } else {
      m_leaves[static_cast<std::size_t>(part.proxy)].box = part.box;
      m_tree.MoveProxy(part.proxy, part.box, b2Vec2(0.0f, 0.0f));
    }
  }
}

void Physics2D::sync() {
  m_triggers.clear();
  for (Collider2D* c : m_colliders) {
    // The common case, read without a call: in physics, and nothing changed.
    const GameObject& o = c->gameObject();
    // (A live collider has been placed: m_placedStamp is set.)
    if (!(c->m_live && c->m_enabled && o.active_in_hierarchy() && !o.destroying() &&
          c->m_shapeVersion == c->m_builtVersion && !o.node().moved_since(c->m_placedStamp)))
      place(*c);
    if (c->m_live && c->m_isTrigger) m_triggers.push_back(c);
  }
}

void Physics2D::place(Collider2D& c) {
  const GameObject& o = c.gameObject();
  if (!c.m_enabled || !o.active_in_hierarchy() || o.destroying()) {
    set_live(c, false);
    return;
  }
  // Nothing moved and the shape is as built: the placement stands.
  if (c.m_placedStamp != 0 && c.m_shapeVersion == c.m_builtVersion && !o.node().moved_since(c.m_placedStamp)) {
    set_live(c, c.m_hasShape);
    return;
  }
  const Mat4 m = o.node().local_to_world();
  if (!finite(m)) {
    warn_non_finite(o);
    set_live(c, false);
    c.m_placedStamp = 0;
    return;
  }
  if (m != c.m_builtMatrix || c.m_shapeVersion != c.m_builtVersion) {
    c.m_builtMatrix = m;
    c.m_builtVersion = c.m_shapeVersion;
    c.m_worldZ = m[3][2];
    c.m_hasShape = build(c, m);
    ++m_rebuilds;
    // Shapes were rewritten in place: their leaves follow.
    if (c.m_hasShape && c.m_live) refresh(c);
  }
  c.m_placedStamp = Node::stamp();
  set_live(c, c.m_hasShape);
}

bool Physics2D::build(Collider2D& c, const Mat4& m) {
  switch (c.m_kind) {
    case Collider2D::Kind::Box: {
      const auto& box = static_cast<const BoxCollider2D&>(c);
      const Vec2 h = box.size() * 0.5f, o = box.offset();
      b2Vec2 v[4] = {to_b2(m, o.x - h.x, o.y - h.y), to_b2(m, o.x + h.x, o.y - h.y), to_b2(m, o.x + h.x, o.y + h.y),
                     to_b2(m, o.x - h.x, o.y + h.y)};
      const float area = b2Cross(v[1] - v[0], v[3] - v[0]);
      if (!(std::fabs(area) > kMinArea)) return false;
      if (area < 0.0f) std::swap(v[1], v[3]);  // mirrored: keep counter-clockwise order
      // Start where b2PolygonShape::Set starts its hull (largest x, then
      // smallest y), so the shape is the one Box2D itself would make.
      int first = 0;
      for (int i = 1; i < 4; ++i)
        if (v[i].x > v[first].x || (v[i].x == v[first].x && v[i].y < v[first].y)) first = i;
      std::rotate(v, v + first, v + 4);
      b2PolygonShape& poly = c.m_polygon;
      poly.m_count = 4;
      poly.m_radius = 0.0f;
      b2Vec2 centroid(0.0f, 0.0f);
      for (int i = 0; i < 4; ++i) {
        poly.m_vertices[i] = v[i];
        b2Vec2 e = v[(i + 1) % 4] - v[i];
        e.Normalize();
        poly.m_normals[i] = b2Vec2(e.y, -e.x);
        centroid += 0.25f * v[i];
      }
      poly.m_centroid = centroid;
      c.m_parts.resize(1);
      poly.ComputeAABB(&c.m_parts[0].box, kIdentity, 0);
      return true;
    }
    case Collider2D::Kind::Circle: {
      const auto& circle = static_cast<const CircleCollider2D&>(c);
      const float s = std::max(glm::length(Vec2(m[0])), glm::length(Vec2(m[1])));
      const float r = std::fabs(circle.radius()) * s;
      if (!(r > kMinRadius)) return false;
      c.m_circle.m_p = to_b2(m, circle.offset().x, circle.offset().y);
      c.m_circle.m_radius = r;
      c.m_parts.resize(1);
      c.m_circle.ComputeAABB(&c.m_parts[0].box, kIdentity, 0);
      return true;
    }
    case Collider2D::Kind::Edge: {
      const std::vector<Vec2>& points = static_cast<const EdgeCollider2D&>(c).points();
      if (points.size() < 2) return false;
      // Room for every segment (parts past the end have no leaf yet).
      const std::size_t most = points.size() - 1;
      if (c.m_parts.size() < most) c.m_parts.resize(most);
      if (c.m_edges.size() < most) c.m_edges.resize(most);
      // One pass: each point closer than the slop to the last kept one is
      // dropped; each kept point ends a two-sided segment without skin
      // (SetTwoSided and ComputeAABB with a zero radius, written out: this
      // runs for every segment of a moving stroke).
      std::size_t segments = 0;
      b2Vec2 last = to_b2(m, points[0].x, points[0].y);
      for (std::size_t k = 1; k < points.size(); ++k) {
        const b2Vec2 w = to_b2(m, points[k].x, points[k].y);
        if (b2DistanceSquared(w, last) <= b2_linearSlop * b2_linearSlop) continue;
        b2EdgeShape& shape = c.m_edges[segments];
        shape.m_vertex1 = last;
        shape.m_vertex2 = w;
        shape.m_oneSided = false;
        shape.m_radius = 0.0f;
        c.m_parts[segments].box.lowerBound = b2Min(last, w);
        c.m_parts[segments].box.upperBound = b2Max(last, w);
        last = w;
        ++segments;
      }
      for (std::size_t i = segments; i < c.m_parts.size(); ++i) {
        if (c.m_parts[i].proxy >= 0) m_tree.DestroyProxy(c.m_parts[i].proxy);
      }
      c.m_parts.resize(segments);
      return segments > 0;
    }
  }
  return false;
}

// --- the step ---

inline bool Physics2D::touching(const Collider2D& a, std::size_t i, const Collider2D& b, std::size_t j) {
  return b2TestOverlap(&a.shape(i), 0, &b.shape(j), 0, kIdentity, kIdentity);
}

struct Physics2D::Scan {
  Physics2D& physics;
  Collider2D& trigger;
  std::size_t part;
  b2AABB box;  // the part's tight box
  std::uint64_t stamp;
  bool QueryCallback(int id) {
    // Most leaves the tree offers are the trigger's own or near but apart:
    // turned away here, from the copy of their box, before anything else is read.
    const Leaf& leaf = physics.m_leaves[static_cast<std::size_t>(id)];
    if (leaf.collider != &trigger && b2TestOverlap(leaf.box, box)) physics.consider(trigger, part, stamp, leaf);
    return true;
  }
};

// A leaf of another collider met part `i` of trigger `t` in the tree: a pair
// when the shapes touch (each partner once per trigger and step: `stamp`).
inline void Physics2D::consider(Collider2D& t, std::size_t i, std::uint64_t stamp, const Leaf& leaf) {
  Collider2D* o = leaf.collider;
  if (o->m_hitStamp == stamp || !o->m_live) return;
  // A trigger pair is found from its earlier collider.
  if (o->m_isTrigger && o->m_serial < t.m_serial) return;
  if (t.m_kind == Collider2D::Kind::Edge && o->m_kind == Collider2D::Kind::Edge) return;
  if (&o->gameObject() == &t.gameObject()) return;
  if (!touching(t, i, *o, leaf.part)) return;
  o->m_hitStamp = stamp;
  Collider2D* a = t.m_serial < o->m_serial ? &t : o;
  Collider2D* b = a == &t ? o : &t;
  m_found.push_back(Pair{a, b, a->m_serial, b->m_serial, true, false, false});
}

void Physics2D::find_pairs() {
  m_found.clear();
  for (Collider2D* t : m_triggers) {
    Scan scan{*this, *t, 0, b2AABB(), ++m_stamp};
    for (; scan.part < t->m_parts.size(); ++scan.part) {
      scan.box = t->m_parts[scan.part].box;
      m_tree.Query(&scan, scan.box);
    }
  }
  auto less = [](const Pair& x, const Pair& y) { return x.sa != y.sa ? x.sa < y.sa : x.sb < y.sb; };
  std::sort(m_found.begin(), m_found.end(), less);

  // Compare with the pairs of the last step.
  m_exits.clear();
  std::erase_if(m_pairs, [](const Pair& p) { return !p.alive; });
  std::size_t i = 0, j = 0;
  while (i < m_pairs.size() || j < m_found.size()) {
    if (j == m_found.size() || (i < m_pairs.size() && less(m_pairs[i], m_found[j]))) {
      m_exits.push_back(m_pairs[i++]);
    } else if (i == m_pairs.size() || less(m_found[j], m_pairs[i])) {
      ++j;  // new: enters
    } else {
      m_found[j].enteredA = m_pairs[i].enteredA;
      m_found[j].enteredB = m_pairs[i].enteredB;
      ++i;
      ++j;
    }
  }
  m_pairs.swap(m_found);
}

void Physics2D::deliver(Collider2D& self, Collider2D& other, Callback cb) {
  GameObject& o = self.gameObject();
  if (o.destroying()) return;
  const std::size_t n = o.components().size();
  for (std::size_t k = 0; k < n && k < o.components().size(); ++k) {
    Component* comp = o.components()[k].get();
    switch (cb) {
      case Callback::Enter:
        m_world.guarded(*comp, "OnTriggerEnter2D", [&] { comp->OnTriggerEnter2D(other); });
        break;
      case Callback::Stay:
        m_world.guarded(*comp, "OnTriggerStay2D", [&] { comp->OnTriggerStay2D(other); });
        break;
      case Callback::Exit:
        m_world.guarded(*comp, "OnTriggerExit2D", [&] { comp->OnTriggerExit2D(other); });
        break;
    }
  }
}

void Physics2D::end_pairs(Collider2D& c) {
  for (std::size_t i = 0; i < m_pairs.size(); ++i) {
    if (!m_pairs[i].alive || (m_pairs[i].a != &c && m_pairs[i].b != &c)) continue;
    m_pairs[i].alive = false;
    const Pair p = m_pairs[i];
    if (p.enteredA) deliver(*p.a, *p.b, Callback::Exit);
    if (p.enteredB) deliver(*p.b, *p.a, Callback::Exit);
  }
}

void Physics2D::fixed_step() {
  if (m_dispatching) return;
  sync();
  find_pairs();
  m_dispatching = true;
  for (const Pair& p : m_exits) {
    deliver(*p.a, *p.b, Callback::Exit);
    deliver(*p.b, *p.a, Callback::Exit);
  }
  m_exits.clear();
  // The pair list keeps its size while callbacks run; they only end pairs.
  const std::size_t n = m_pairs.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (m_pairs[i].enteredA || !m_pairs[i].alive) continue;
    m_pairs[i].enteredA = true;
    deliver(*m_pairs[i].a, *m_pairs[i].b, Callback::Enter);
    if (!m_pairs[i].alive) continue;
    m_pairs[i].enteredB = true;
    deliver(*m_pairs[i].b, *m_pairs[i].a, Callback::Enter);
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (m_pairs[i].alive && m_pairs[i].enteredA) deliver(*m_pairs[i].a, *m_pairs[i].b, Callback::Stay);
    if (m_pairs[i].alive && m_pairs[i].enteredB) deliver(*m_pairs[i].b, *m_pairs[i].a, Callback::Stay);
  }
  m_dispatching = false;
}

int Physics2D::pair_count() const {
  int n = 0;
  for (const Pair& p : m_pairs) n += p.alive ? 1 : 0;
  return n;
}

bool Physics2D::overlapping(const Collider2D& a, const Collider2D& b) const {
  for (const Pair& p : m_pairs)
    if (p.alive && ((p.a == &a && p.b == &b) || (p.a == &b && p.b == &a))) return true;
  return false;
}

// --- queries and the pointer ---

Collider2D* Physics2D::pick(Vec2 point, bool needHandler, std::string_view tag) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return nullptr;
  sync();
  const b2Vec2 p(point.x, point.y);
  b2AABB box;
  box.lowerBound = p;
  box.upperBound = p;
  m_candidates.clear();
  Gather gather{m_leaves, m_candidates, box};
  m_tree.Query(&gather, box);
  Collider2D* best = nullptr;
  for (int id : m_candidates) {
    const Leaf& leaf = m_leaves[static_cast<std::size_t>(id)];
    Collider2D* c = leaf.collider;
    if (!c->m_live || c->m_kind == Collider2D::Kind::Edge) continue;
    if (!tag.empty() && !c->compare_tag(tag)) continue;
    if (best && (c->m_worldZ > best->m_worldZ || (c->m_worldZ == best->m_worldZ && c->m_serial < best->m_serial)))
      continue;
    if (!c->shape(leaf.part).TestPoint(kIdentity, p)) continue;
    if (needHandler && !has_pointer_handler(c->gameObject())) continue;
    best = c;
  }
  return best;
}

Collider2D* Physics2D::overlap_point(Vec2 point) { return pick(point, false); }

Collider2D* Physics2D::overlap_point(Vec2 point, std::string_view tag) { return pick(point, false, tag); }

void Physics2D::dispatch_pointer() {
  const Pointer& ptr = m_world.pointer();
  Collider2D* target = nullptr;
  void (Component::*call)() = nullptr;
  const char* what = "";
  if (ptr.pressed) {
    m_pressed.reset();
    const Camera* cam = m_world.main_camera();
    if (!cam) return;
    const Vec3 w = cam->screen_to_world(Vec3(ptr.screen, 0.0f));
    target = pick(Vec2(w), true);
    if (!target) return;
    m_pressed = target;
    call = &Component::OnPointerDown;
    what = "OnPointerDown";
  } else if (ptr.released) {
    target = m_pressed.get();
    m_pressed.reset();
    call = &Component::OnPointerUp;
    what = "OnPointerUp";
  } else if (ptr.held) {
    target = m_pressed.get();
    call = &Component::OnPointerDrag;
    what = "OnPointerDrag";
  }
  if (!target) return;
  GameObject& o = target->gameObject();
  // Only handlers whose Start has run hear the pointer: in the first frame of
  // a scene (the frame runs Starts after this) a press is ignored, and so
  // are the drag and release that follow it.
  bool heard = false;
  for (const auto& c : o.components()) heard = heard || (c->has_pointer_handler() && c->started());
  if (!heard) {
    m_pressed.reset();
    return;
  }
  const std::size_t n = o.components().size();
  for (std::size_t k = 0; k < n && k < o.components().size(); ++k) {
    Component* comp = o.components()[k].get();
    if (!comp->has_pointer_handler() || !comp->started()) continue;
    m_world.guarded(*comp, what, [&] { (comp->*call)(); });
    if (o.destroying()) break;
  }
}

bool Physics2D::raycast3d(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit3D& hit) {
  const float len = glm::length(direction);
  if (!(len > 0.0f) || !std::isfinite(len) || !std::isfinite(origin.x) || !std::isfinite(origin.y) ||
      !std::isfinite(origin.z) || std::isnan(maxDistance))
    return false;
  const Vec3 d = direction / len;
  BoxCollider3D* best = nullptr;
  float bestT = 0.0f;
  for (BoxCollider3D* b : m_boxes3d) {
    const GameObject& o = b->gameObject();
    if (!b->enabled() || !o.active_in_hierarchy() || o.destroying()) continue;
    Vec3 lo, hi;
    if (!b->world_bounds(lo, hi)) continue;
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    bool miss = false;
    for (int a = 0; a < 3 && !miss; ++a) {
      if (d[a] == 0.0f) {
        miss = origin[a] < lo[a] || origin[a] > hi[a];
        continue;
      }
      float t1 = (lo[a] - origin[a]) / d[a];
      float t2 = (hi[a] - origin[a]) / d[a];
      if (t1 > t2) std::swap(t1, t2);
      tEnter = std::max(tEnter, t1);
      tExit = std::min(tExit, t2);
      miss = tEnter > tExit;
    }
    // A box around the origin (entered behind it) is not hit.
    if (miss || tEnter < 0.0f || tEnter > maxDistance) continue;
    if (best && (tEnter > bestT || (tEnter == bestT && b->serial() < best->serial()))) continue;
    best = b;
    bestT = tEnter;
  }
  if (!best) return false;
  hit.collider = best;
  hit.tag = best->tag();
  hit.distance = bestT;
  hit.point = origin + d * bestT;
  return true;
}

}  // namespace eng
