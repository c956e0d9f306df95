/*
 * Tracks which colliders overlap a trigger and sends enter, stay and exit callbacks, using a Box2D
 * world for its shapes and broadphase without calling its Step. simulate cuts frame time into
 * fixed steps; a step places the colliders, finds the pairs, compares them with the last step's
 * and then calls the components. Shapes are written in world coordinates on bodies that stay at
 * the origin. Point queries and pointer events use the same fixtures, while 3D boxes live in a
 * list of their own for ray casts.
 */
#include "platform/Physics2D.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/BoxCollider2D.hpp"
#include "platform/BoxCollider3D.hpp"
#include "platform/Camera.hpp"
#include "platform/CircleCollider2D.hpp"
#include "platform/EdgeCollider2D.hpp"
#include "platform/GameObject.hpp"
#include "platform/Report.hpp"
#include "platform/World.hpp"

namespace eng {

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

// The resulting z is dropped, so a shape tilted out of the plane becomes its outline as seen along
// z.
b2Vec2 to_b2(const Mat4& m, float x, float y) {
  const glm::vec4 w = m * glm::vec4(x, y, 0.0f, 1.0f);
  return b2Vec2(w.x, w.y);
}

// build stores this pointer in the fixture, and release_body destroys the fixtures before a
// collider leaves the physics.
Collider2D* owner_of(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

bool has_pointer_handler(const GameObject& o) {
  for (const auto& c : o.components())
    if (c->has_pointer_handler()) return true;
  return false;
}

// Collects every fixture whose broadphase box meets the query box.
class Collect : public b2QueryCallback {
 public:
  explicit Collect(std::vector<b2Fixture*>& out) : m_out(out) {}
  bool ReportFixture(b2Fixture* fixture) override {
    m_out.push_back(fixture);
    // True tells Box2D to go on with the query; false would end it at the first match.
    return true;
  }

 private:
  std::vector<b2Fixture*>& m_out;
};

// Shapes already hold world coordinates, so overlap tests must not move them again.
const b2Transform kIdentity = [] {
  b2Transform t;
  t.SetIdentity();
  return t;
}();

}  // namespace

Physics2D::Physics2D(World& world) : m_world(world), m_b2(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
  m_b2->SetAllowSleeping(false);
  m_colliders.reserve(512);
  m_pairs.reserve(256);
  m_found.reserve(256);
  m_exits.reserve(256);
  m_candidates.reserve(512);
  m_scratch.reserve(256);
}

// Colliders may outlive the physics, and their destructors call remove through m_physics, so the
// back pointers are cleared here. The bodies go with the Box2D world.
Physics2D::~Physics2D() {
  for (Collider2D* c : m_colliders) {
    c->m_physics = nullptr;
    c->m_body = nullptr;
    c->m_fixtures.clear();
    c->m_live = false;
  }
  for (BoxCollider3D* b : m_boxes3d) b->m_physics = nullptr;
}

void Physics2D::simulate(float dt) {
  m_accumulator += dt;
  const float frameTime = m_world.frame_time();
  // The small tolerance lets a sum that rounding left just short of a step still count as one.
  // Time left over is carried on: with a step of 0.02, a frame of 0.05 runs two steps and keeps
  // 0.01.
  while (m_accumulator >= kFixedStep - 1e-7) {
    m_accumulator -= kFixedStep;
    // Callbacks see the step's length as the frame time; the real one is put back after the loop.
    m_world.set_frame_time(kFixedStep);
    fixed_step();
  }
  m_world.set_frame_time(frameTime);
}

// ---------------------------------------------------------------------------
// Registration.

void Physics2D::add(Collider2D& c) {
  c.m_physics = this;
  // Serials follow the order of registration. They order the pairs and break ties in picking, and
  // a collider that is added again gets a new one.
  c.m_serial = m_nextSerial++;
  m_colliders.push_back(&c);
}

void Physics2D::remove(Collider2D& c) {
  // Ends the pairs without exit callbacks, since this also runs from the collider's destructor.
  // on_disabled and on_destroy use end_pairs when the exits must be heard.
  for (Pair& p : m_pairs)
    if (p.a == &c || p.b == &c) p.alive = false;
  // While callbacks run the pair list keeps its size; dead pairs go at the next step.
  if (!m_dispatching) std::erase_if(m_pairs, [](const Pair& p) { return !p.alive; });
  release_body(c);
  std::erase(m_colliders, &c);
  c.m_physics = nullptr;
}

void Physics2D::adopt(Component& comp) {
  if (auto* c = dynamic_cast<Collider2D*>(&comp)) {
    if (c->m_physics == this) return;
    // Leaves its former physics first, so a collider is never registered in two at once.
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

void Physics2D::release_body(Collider2D& c) {
  // Destroying the body also frees its fixtures, so the list below only needs clearing.
  if (c.m_body) m_b2->DestroyBody(c.m_body);
  c.m_body = nullptr;
  c.m_fixtures.clear();
  c.m_live = false;
  c.m_hasShape = false;
  c.m_builtVersion = 0;
  // Zero makes place skip its shortcut, so the next placement creates a body again.
  c.m_placedStamp = 0;
}

void Physics2D::on_disabled(Collider2D& c) {
  // Goes first, so a query made from an exit callback no longer finds this collider. The exits are
  // sent at once instead of at the next step.
  set_live(c, false);
  end_pairs(c);
}

void Physics2D::on_destroy(GameObject& object) {
  for (const auto& comp : object.components()) {
    if (auto* c = dynamic_cast<Collider2D*>(comp.get())) {
      if (c->m_physics != this) continue;
      // Pairs end while both colliders are still intact. deliver skips an object that is being
      // destroyed, so in that case only the partner hears the exit.
      end_pairs(*c);
      release_body(*c);
      std::erase(m_colliders, c);
      // Tells the collider's destructor that there is nothing left to remove.
      c->m_physics = nullptr;
    } else if (auto* b = dynamic_cast<BoxCollider3D*>(comp.get())) {
      if (b->m_physics == this) remove(*b);
    }
  }
}

void Physics2D::warn_non_finite(const GameObject& object) {
  // Remembers the object's id, so a bad transform is logged once per object and not at every step.
  if (std::find(m_warned.begin(), m_warned.end(), object.id()) != m_warned.end()) return;
  m_warned.push_back(object.id());
  log_warning("Collider on '" + object.path() + "' has a position or scale that is not finite; physics ignores it");
}

// ---------------------------------------------------------------------------
// Placement.

void Physics2D::set_live(Collider2D& c, bool live) {
  if (c.m_live == live) return;
  c.m_live = live;
  // Disabling a body takes its fixtures out of the broadphase, so queries stop reporting them;
  // enabling puts them back.
  if (c.m_body) c.m_body->SetEnabled(live);
}

void Physics2D::sync() {
  for (Collider2D* c : m_colliders) place(*c);
}

void Physics2D::place(Collider2D& c) {
  const GameObject& o = c.gameObject();
  if (!c.m_enabled || !o.active_in_hierarchy() || o.destroying()) {
    set_live(c, false);
    return;
  }
  // Nothing moved and the shape is as built: the placement stands.
  if (c.m_placedStamp != 0 && c.m_shapeVersion == c.m_builtVersion && !c.node().moved_since(c.m_placedStamp)) {
    // Needed even when nothing moved, because the collider may have been disabled and enabled
    // again since then.
    set_live(c, c.m_hasShape);
    return;
  }
  const Mat4 m = c.node().local_to_world();
  if (!finite(m)) {
    warn_non_finite(o);
    set_live(c, false);
    // Forces a fresh look at the matrix on the next sync, even if the node has not moved by then.
    c.m_placedStamp = 0;
    return;
  }
  if (!c.m_body) {
    b2BodyDef def;
    def.type = b2_dynamicBody;  // sensors report only on dynamic bodies
    def.gravityScale = 0.0f;
    def.allowSleep = false;
    // The body starts disabled, so its fixtures enter the broadphase only when set_live enables
    // it, after the real shape is written.
    def.enabled = false;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    c.m_body = m_b2->CreateBody(&def);
    c.m_live = false;
  }
  // A node can count as moved and still have the same matrix; then the shape is kept and only the
  // stamp is renewed.
  if (m != c.m_builtMatrix || c.m_shapeVersion != c.m_builtVersion) {
    c.m_builtMatrix = m;
    c.m_builtVersion = c.m_shapeVersion;
    c.m_worldZ = m[3][2];
    c.m_hasShape = build(c, m);
    // Shapes were rewritten in place: refresh the broadphase boxes.
    if (c.m_hasShape && c.m_body->IsEnabled()) c.m_body->SetTransform(b2Vec2(0.0f, 0.0f), 0.0f);
  }
  c.m_placedStamp = Node::stamp();
  set_live(c, c.m_hasShape);
}

// Writes the collider's outline into its fixtures and reuses those it has. Returns false for a
// collapsed shape; the old fixtures may then remain, but place keeps the body disabled.
bool Physics2D::build(Collider2D& c, const Mat4& m) {
  b2Body* body = c.m_body;
  // Creates the fixture on the first call only and returns the fixture's own copy of the shape.
  // CreateFixture clones the prototype, so the caller overwrites the placeholder sizes afterwards.
  auto single = [&](const b2Shape& prototype) -> b2Shape* {
    if (c.m_fixtures.empty()) {
      b2FixtureDef def;
      def.shape = &prototype;
      def.isSensor = true;
      def.density = 0.0f;
      def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
      c.m_fixtures.push_back(body->CreateFixture(&def));
    }
    return c.m_fixtures.front()->GetShape();
  };

  switch (c.m_kind) {
    case Collider2D::Kind::Box: {
      const auto& box = static_cast<const BoxCollider2D&>(c);
      const Vec2 h = box.size() * 0.5f, o = box.offset();
      b2Vec2 v[4] = {to_b2(m, o.x - h.x, o.y - h.y), to_b2(m, o.x + h.x, o.y - h.y), to_b2(m, o.x + h.x, o.y + h.y),
                     to_b2(m, o.x - h.x, o.y + h.y)};
      // The cross product of the two sides at corner 0 is the signed area: 6 for an unrotated 2 by
      // 3 box, and -6 when it is mirrored.
      const float area = b2Cross(v[1] - v[0], v[3] - v[0]);
      // Written as a negated test so that a NaN area is refused as well.
      if (!(std::fabs(area) > kMinArea)) return false;
      if (area < 0.0f) std::swap(v[1], v[3]);  // mirrored: keep counter-clockwise order
      b2PolygonShape proto;
      proto.SetAsBox(0.5f, 0.5f);
      auto* poly = static_cast<b2PolygonShape*>(single(proto));
      poly->m_count = 4;
      // Drops Box2D's default skin around polygons, so overlap is judged by the outline itself.
      poly->m_radius = 0.0f;
      b2Vec2 centroid(0.0f, 0.0f);
      for (int i = 0; i < 4; ++i) {
        poly->m_vertices[i] = v[i];
        b2Vec2 e = v[(i + 1) % 4] - v[i];
        e.Normalize();
        // Points outward when the corners run counter-clockwise: the bottom edge (1, 0) gets the
        // normal (0, -1).
        poly->m_normals[i] = b2Vec2(e.y, -e.x);
        // The transformed box is a parallelogram, so the mean of its corners is its centroid.
        centroid += 0.25f * v[i];
      }
      poly->m_centroid = centroid;
      return true;
    }
    case Collider2D::Kind::Circle: {
      const auto& circle = static_cast<const CircleCollider2D&>(c);
      // A circle stays a circle under uneven scale and takes the larger axis: radius 0.5 at scale
      // (2, 3) becomes 1.5.
      const float s = std::max(glm::length(Vec2(m[0])), glm::length(Vec2(m[1])));
      const float r = std::fabs(circle.radius()) * s;
      if (!(r > kMinRadius)) return false;
      b2CircleShape proto;
      proto.m_radius = 1.0f;
      auto* shape = static_cast<b2CircleShape*>(single(proto));
      shape->m_p = to_b2(m, circle.offset().x, circle.offset().y);
      shape->m_radius = r;
      return true;
    }
    case Collider2D::Kind::Edge: {
      const auto& edge = static_cast<const EdgeCollider2D&>(c);
      m_scratch.clear();
      for (const Vec2& p : edge.points()) {
        const b2Vec2 w = to_b2(m, p.x, p.y);
        const std::size_t n = m_scratch.size();
        if (n >= 2) {
          const b2Vec2 last(m_scratch[n - 2], m_scratch[n - 1]);
          // Drops a point that nearly coincides with the last one kept, as Box2D edges need
          // distinct ends. Points at 0, 0.001 and 1 give one segment from 0 to 1.
          if (b2DistanceSquared(w, last) <= b2_linearSlop * b2_linearSlop) continue;
        }
        m_scratch.push_back(w.x);
        m_scratch.push_back(w.y);
      }
      // The scratch list holds x and y in turn: 8 floats are 4 points and 3 segments, and an empty
      // list gives -1.
      const int segments = static_cast<int>(m_scratch.size() / 2) - 1;
      if (segments < 1) return false;
      // Brings the fixture count to one per segment, removing from the back or adding
      // placeholders, before the loop below sets the real ends.
      while (static_cast<int>(c.m_fixtures.size()) > segments) {
        body->DestroyFixture(c.m_fixtures.back());
        c.m_fixtures.pop_back();
      }
      if (static_cast<int>(c.m_fixtures.size()) < segments) {
        b2EdgeShape proto;
        proto.SetTwoSided(b2Vec2(0.0f, 0.0f), b2Vec2(1.0f, 0.0f));
        b2FixtureDef def;
        def.shape = &proto;
        def.isSensor = true;
        def.density = 0.0f;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
        while (static_cast<int>(c.m_fixtures.size()) < segments) c.m_fixtures.push_back(body->CreateFixture(&def));
      }
      for (int i = 0; i < segments; ++i) {
        auto* shape = static_cast<b2EdgeShape*>(c.m_fixtures[static_cast<std::size_t>(i)]->GetShape());
        // Segment i reads floats 2i to 2i + 3, so neighbouring segments share a point.
        const std::size_t k = static_cast<std::size_t>(i) * 2;
        shape->SetTwoSided(b2Vec2(m_scratch[k], m_scratch[k + 1]), b2Vec2(m_scratch[k + 2], m_scratch[k + 3]));
        shape->m_radius = 0.0f;
      }
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// The step.

bool Physics2D::tests_pair(Collider2D&, b2Fixture* f, Collider2D&, b2Fixture* g) const {
  // Box2D queries match enlarged boxes, so this cheap test on the tight boxes drops many
  // candidates before the exact one.
  if (!b2TestOverlap(f->GetAABB(0), g->GetAABB(0))) return false;
  return b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, kIdentity, kIdentity);
}

// Collects the overlaps of the live triggers, sorts them by serial and merges them with the last
// step's list. Afterwards m_pairs holds the current pairs and m_exits those that ended.
void Physics2D::find_pairs() {
  m_found.clear();
  Collect collect(m_candidates);
  for (Collider2D* t : m_colliders) {
    if (!t->m_live || !t->m_isTrigger) continue;
    // A fresh stamp per trigger marks the partners already found, so a partner met through several
    // fixtures gives one pair.
    const std::uint64_t stamp = ++m_stamp;
    const GameObject* tObject = &t->gameObject();
    for (b2Fixture* f : t->m_fixtures) {
      m_candidates.clear();
      m_b2->QueryAABB(&collect, f->GetAABB(0));
      for (b2Fixture* g : m_candidates) {
        Collider2D* o = owner_of(g);
        if (o == t || o->m_hitStamp == stamp || !o->m_live) continue;
        // A trigger pair is found from its earlier collider.
        if (o->m_isTrigger && o->m_serial < t->m_serial) continue;
        if (t->m_kind == Collider2D::Kind::Edge && o->m_kind == Collider2D::Kind::Edge) continue;
        // Colliders on the same object do not pair with each other.
        if (&o->gameObject() == tObject) continue;
        if (!tests_pair(*t, f, *o, g)) continue;
        o->m_hitStamp = stamp;
        // The lower serial comes first, so a pair has the same key whichever side found it: 7 and
        // 3 are stored as 3, 7.
        Collider2D* a = t->m_serial < o->m_serial ? t : o;
        Collider2D* b = a == t ? o : t;
        m_found.push_back(Pair{a, b, a->m_serial, b->m_serial, true, false, false});
      }
    }
  }
  auto less = [](const Pair& x, const Pair& y) { return x.sa != y.sa ? x.sa < y.sa : x.sb < y.sb; };
  std::sort(m_found.begin(), m_found.end(), less);

  // Compare with the pairs of the last step.
  m_exits.clear();
  std::erase_if(m_pairs, [](const Pair& p) { return !p.alive; });
  std::size_t i = 0, j = 0;
  // Both lists are sorted, so one pass is enough. With old pairs (1,2) and (1,4) and new pairs
  // (1,2) and (2,3), the first keeps its entered flags, (1,4) goes to the exits and (2,3) stays
  // unentered until fixed_step announces it.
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
  // Components added by a callback do not hear the current event, and the second bound in the loop
  // covers a list that shrinks. Indexing stays valid if the list reallocates.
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
    // Cleared before the callbacks, so a callback that ends the same pair again cannot send a
    // second exit. Only a side that was told of the enter hears the exit.
    m_pairs[i].alive = false;
    const Pair p = m_pairs[i];
    if (p.enteredA) deliver(*p.a, *p.b, Callback::Exit);
    if (p.enteredB) deliver(*p.b, *p.a, Callback::Exit);
  }
}

void Physics2D::fixed_step() {
  // A callback that runs the simulation again gets no nested step, which would replace the lists
  // being walked here.
  if (m_dispatching) return;
  sync();
  find_pairs();
  m_dispatching = true;
  // Exits go out before the enters of the same step.
  for (const Pair& p : m_exits) {
    deliver(*p.a, *p.b, Callback::Exit);
    deliver(*p.b, *p.a, Callback::Exit);
  }
  m_exits.clear();
  // The pair list keeps its size while callbacks run; they only end pairs.
  const std::size_t n = m_pairs.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Pairs carried over from the last step already have this flag and are not announced again.
    if (m_pairs[i].enteredA || !m_pairs[i].alive) continue;
    m_pairs[i].enteredA = true;
    deliver(*m_pairs[i].a, *m_pairs[i].b, Callback::Enter);
    // The first side's callback may have ended the pair, for example by disabling a collider; the
    // other side then hears nothing of it.
    if (!m_pairs[i].alive) continue;
    m_pairs[i].enteredB = true;
    deliver(*m_pairs[i].b, *m_pairs[i].a, Callback::Enter);
  }
  // A new pair gets its first stay in the same step as its enter.
  for (std::size_t i = 0; i < n; ++i) {
    if (m_pairs[i].alive && m_pairs[i].enteredA) deliver(*m_pairs[i].a, *m_pairs[i].b, Callback::Stay);
    if (m_pairs[i].alive && m_pairs[i].enteredB) deliver(*m_pairs[i].b, *m_pairs[i].a, Callback::Stay);
  }
  m_dispatching = false;
}

int Physics2D::pair_count() const {
  int n = 0;
  // Dead pairs can remain in the list until the next step, so they are left out of the count.
  for (const Pair& p : m_pairs) n += p.alive ? 1 : 0;
  return n;
}

bool Physics2D::overlapping(const Collider2D& a, const Collider2D& b) const {
  // Answers from the pairs of the last step, in either order, and does not test current positions.
  for (const Pair& p : m_pairs)
    if (p.alive && ((p.a == &a && p.b == &b) || (p.a == &b && p.b == &a))) return true;
  return false;
}

// ---------------------------------------------------------------------------
// Queries and the pointer.

Collider2D* Physics2D::pick(Vec2 point, bool needHandler, std::string_view tag) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return nullptr;
  // Places the colliders first, so moves made since the last step count.
  sync();
  const b2Vec2 p(point.x, point.y);
  b2AABB box;
  box.lowerBound = p;
  box.upperBound = p;
  m_candidates.clear();
  Collect collect(m_candidates);
  m_b2->QueryAABB(&collect, box);
  Collider2D* best = nullptr;
  for (b2Fixture* f : m_candidates) {
    Collider2D* c = owner_of(f);
    if (!c->m_live || c->m_kind == Collider2D::Kind::Edge) continue;
    if (!tag.empty() && !c->compare_tag(tag)) continue;
    // The lowest z wins, and at equal z the collider registered later. This runs before TestPoint,
    // so colliders that cannot win skip the exact test.
    if (best && (c->m_worldZ > best->m_worldZ || (c->m_worldZ == best->m_worldZ && c->m_serial < best->m_serial)))
      continue;
    if (!f->TestPoint(p)) continue;
    // A collider without a pointer handler is passed over, so the press reaches one behind it.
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
    // A press forgets the old target even when nothing is hit, so a drag cannot reach an object
    // from an earlier press.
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
    // Release and drag go to the object that was pressed, even when the pointer has left it.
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
    // A handler may destroy its own object; the remaining components are then not called.
    if (o.destroying()) break;
  }
}

bool Physics2D::raycast3d(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit3D& hit) {
  const float len = glm::length(direction);
  // The negated comparison refuses a NaN length together with a zero one.
  if (!(len > 0.0f) || !std::isfinite(len) || !std::isfinite(origin.x) || !std::isfinite(origin.y) ||
      !std::isfinite(origin.z) || std::isnan(maxDistance))
    return false;
  // With a unit direction, the distances t below are in world units.
  const Vec3 d = direction / len;
  BoxCollider3D* best = nullptr;
  float bestT = 0.0f;
  for (BoxCollider3D* b : m_boxes3d) {
    const GameObject& o = b->gameObject();
    if (!b->enabled() || !o.active_in_hierarchy() || o.destroying()) continue;
    Vec3 lo, hi;
    if (!b->world_bounds(lo, hi)) continue;
    // Narrows the span of t in which the ray is inside the box, axis by axis. From z = -5 along
    // +z, a box from z = -1 to 1 is entered at 4 and left at 6; if the entry passes the exit, the
    // ray misses.
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    bool miss = false;
    for (int a = 0; a < 3 && !miss; ++a) {
      // A ray parallel to these two faces would divide by zero, so it only has to start between
      // them.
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
    // The nearest box wins, and at equal distance the one registered later.
    if (best && (tEnter > bestT || (tEnter == bestT && b->serial() < best->serial()))) continue;
    best = b;
    bestT = tEnter;
  }
  // On a miss, hit keeps whatever the caller had in it.
  if (!best) return false;
  hit.collider = best;
  hit.tag = best->tag();
  hit.distance = bestT;
  hit.point = origin + d * bestT;
  return true;
}

}  // namespace eng
