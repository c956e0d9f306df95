#include "scene/salon/BuildStyling.hpp"

#include "game/hair/C_Combo.hpp"
#include "game/hair/C_Hairdryer.hpp"
#include "game/hair/C_HairdryerPicture.hpp"
#include "game/hair/C_Scissors.hpp"
#include "game/hair/C_ToolPicture.hpp"
#include "platform/Assets.hpp"
#include "platform/EdgeCollider2D.hpp"
#include "platform/Emitter.hpp"
#include "scene/SceneParts.hpp"

namespace scene {

namespace {

using eng::Curve;

// Tool pictures hover above the hair and the table; below the screen while
// no pointer is held.
constexpr float kToolZ = -2.5f;
constexpr eng::Vec3 kAway{0.0f, -3.0f, kToolZ};

// A trail tool's object: it stays at the world origin, unturned and unscaled,
// since the trail's world points are its edge collider's points.
eng::EdgeCollider2D& trail_edge(eng::GameObject& o) {
  auto& edge = o.add<eng::EdgeCollider2D>();
  edge.set_trigger(true);
  edge.set_enabled(false);
  return edge;
}

eng::Emitter& emitter(eng::World& w, eng::GameObject& parent, const char* name, const char* art, eng::Vec3 pos) {
  auto& o = node(w, name, &parent, pos);
  auto& e = o.add<eng::Emitter>();
  e.set_sprite(eng::Assets::instance().sprite(art));
  e.m_playOnStart = true;
  e.set_emission_enabled(false);
  return e;
}

}  // namespace

eng::GameObject& build_combo(eng::World& w) {
  auto& o = node(w, "Combo", nullptr);
  auto& comb = o.add<C_Combo>();
  comb.e_dge = &trail_edge(o);
  // The comb's picture sits at the finger, teeth down into the hair.
  auto& pic = sprite(w, "Picture", &o, "instrument_3", kAway);
  pic.gameObject().add<C_ToolPicture>().m_offset = {0.0f, 0.02f};
  return o;
}

eng::GameObject& build_scissors(eng::World& w) {
  auto& o = node(w, "Scissors", nullptr);
  auto& s = o.add<C_Scissors>();
  s.e_dge = &trail_edge(o);
  // The picture's holder moves to the finger; the blades' joint sits there.
  auto& holder = node(w, "ScissorsPicture", &o, kAway);
  sprite(w, "Picture", &holder, "instrument_5", {0.04f, -0.05f, 0.0f});
  s.mt_trans = &holder.node();
  // Snipped hair falls from the blades, tinted with the cut strand's colour.
  auto& cut = emitter(w, o, "CutHair", "hair_snip", {kAway.x, kAway.y, kAway.z});
  cut.m_maxParticles = 90;
  cut.m_rate = 26.0f;
  cut.m_lifetime = 1.1f;
  cut.m_lifetimeRandom = 0.35f;
  cut.m_speed = 0.55f;
  cut.m_speedRandom = 0.7f;
  cut.m_spread = 150.0f;
  cut.m_gravity = 2.4f;
  cut.m_startSize = 0.12f;
  cut.m_sizeRandom = 0.45f;
  cut.m_spin = 360.0f;
  cut.m_sizeOverLife = Curve{{0.0f, 0.6f, 0.0f, 4.0f}, {0.15f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.9f, 0.0f, 0.0f}};
  cut.m_alphaOverLife = Curve{{0.0f, 1.0f, 0.0f, 0.0f}, {0.75f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
  s.mp_particle = &cut;
  s.mt_transParticle = &cut.gameObject().node();
  return o;
}

eng::GameObject& build_hairdryer(eng::World& w) {
  auto& o = node(w, "Hairdryer", nullptr, kAway);
  auto& d = o.add<C_Hairdryer>();
  // The aim turns about the finger so that its up axis points from the head
  // to the dryer: the picture, nozzle along the aim's down axis, and the air
  // from the nozzle both face the head.
  auto& aim = node(w, "Aim", &o);
  // The finger holds it from behind, its barrel on the aim's axis (so the
  // mirrored picture keeps its nozzle where the air comes out).
  auto& pic = sprite(w, "Picture", &aim, "instrument_4", {0.0f, -0.1f, 0.0f}, {1.0f, 1.0f, 1.0f}, -90.0f);
  pic.gameObject().add<C_HairdryerPicture>();
  auto& air = emitter(w, aim, "Air", "air_puff", {0.0f, -0.34f, -0.05f});
  air.node().set_local_rotation(eng::rotation_z(180.0f));
  air.m_maxParticles = 120;
  air.m_rate = 55.0f;
  air.m_lifetime = 0.6f;
  air.m_lifetimeRandom = 0.3f;
  air.m_speed = 1.6f;
  air.m_speedRandom = 0.35f;
  air.m_spread = 26.0f;
  air.m_startSize = 0.15f;
  air.m_sizeRandom = 0.4f;
  air.m_spin = 90.0f;
  air.m_sizeOverLife = Curve{{0.0f, 0.4f, 0.0f, 2.0f}, {1.0f, 2.2f, 0.0f, 0.0f}};
  air.m_alphaOverLife = Curve{{0.0f, 0.0f, 0.0f, 8.0f}, {0.12f, 1.0f, 0.0f, 0.0f}, {0.6f, 0.8f, 0.0f, 0.0f},
                              {1.0f, 0.0f, 0.0f, 0.0f}};
  air.set_start_color({0.72f, 0.88f, 1.0f, 1.0f});
  d.mt_transParticle = &aim.node();
  d.mp_particle = &air;
  return o;
}

}  // namespace scene
