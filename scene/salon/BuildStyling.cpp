#include "scene/salon/BuildStyling.hpp"

#include "game/hair/C_Combo.hpp"
#include "game/hair/C_Hairdryer.hpp"
#include "game/hair/C_HairdryerPicture.hpp"
#include "game/hair/C_Scissors.hpp"
#include "game/hair/C_ToolPicture.hpp"
#include "platform/draw/Assets.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/draw/Emitter.hpp"
#include "scene/SceneParts.hpp"

namespace scene {

namespace {

using eng::Curve;

// Tool pictures hover above the hair and the table; below the screen while
// no pointer is held.
constexpr float kToolZ = -2.5f;
constexpr eng::Vec3 kAway{0.0f, -3.0f, kToolZ};

}  // namespace

eng::EdgeCollider2D& trail_edge(eng::GameObject& tool) {
  auto& edge = tool.add<eng::EdgeCollider2D>();
  edge.set_trigger(true);
  edge.set_enabled(false);
  return edge;
}

eng::Emitter& tool_particles(eng::World& w, eng::GameObject& parent, const char* name, const char* art, eng::Vec3 pos,
                             const ParticleLook& look) {
  auto& e = particles(w, name, &parent, art, pos, look);
  e.m_playOnStart = true;
  e.set_emission_enabled(false);
  return e;
}

void follow_picture(eng::World& w, eng::GameObject& tool, const InstrumentRow& row) {
  const InstrumentGrip& g = row.m_grip;
  auto& pic = sprite(w, "Picture", &tool, row.m_art, kAway, {1.0f, 1.0f, 1.0f}, g.rotDeg);
  auto& follow = pic.gameObject().add<C_ToolPicture>();
  follow.m_offset = {g.x, g.y};
}

eng::GameObject& build_combo(eng::World& w, const InstrumentRow& row) {
  auto& o = node(w, row.m_name, nullptr);
  auto& comb = o.add<C_Combo>();
  comb.e_dge = &trail_edge(o);
  // The comb's picture sits at the finger, teeth down into the hair.
  follow_picture(w, o, row);
  return o;
}

eng::GameObject& build_scissors(eng::World& w, const InstrumentRow& row) {
  auto& o = node(w, row.m_name, nullptr);
  auto& s = o.add<C_Scissors>();
  s.e_dge = &trail_edge(o);
  // The picture's holder moves to the finger; the blades' joint sits there.
  auto& holder = node(w, "ScissorsPicture", &o, kAway);
  const InstrumentGrip& g = row.m_grip;
  sprite(w, "Picture", &holder, row.m_art, {g.x, g.y, 0.0f}, {1.0f, 1.0f, 1.0f}, g.rotDeg);
  s.mt_trans = &holder.node();
  // Snipped hair falls from the blades, tinted with the cut strand's colour.
  auto& cut = tool_particles(
      w, o, "CutHair", "hair_snip", kAway,
      {.max = 90, .rate = 26.0f, .life = 1.1f, .lifeRandom = 0.35f, .speed = 0.55f, .speedRandom = 0.7f,
       .spread = 150.0f, .gravity = 2.4f, .size = 0.12f, .sizeRandom = 0.45f, .spin = 360.0f,
       .sizeOverLife = Curve{{0.0f, 0.6f, 0.0f, 4.0f}, {0.15f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.9f, 0.0f, 0.0f}},
       .alphaOverLife = fade_after(0.75f)});
  s.mp_particle = &cut;
  s.mt_transParticle = &cut.gameObject().node();
  return o;
}

eng::GameObject& build_hairdryer(eng::World& w, const InstrumentRow& row) {
  auto& o = node(w, row.m_name, nullptr, kAway);
  auto& d = o.add<C_Hairdryer>();
  // The aim turns about the finger so that its up axis points from the head
  // to the dryer: the picture, nozzle along the aim's down axis, and the air
  // from the nozzle both face the head.
  auto& aim = node(w, "Aim", &o);
  // The finger holds it from behind, its barrel on the aim's axis (so the
  // mirrored picture keeps its nozzle where the air comes out).
  const InstrumentGrip& g = row.m_grip;
  auto& pic = sprite(w, "Picture", &aim, row.m_art, {g.x, g.y, 0.0f}, {1.0f, 1.0f, 1.0f}, g.rotDeg);
  pic.gameObject().add<C_HairdryerPicture>();
  auto& air = tool_particles(
      w, aim, "Air", "air_puff", {0.0f, -0.34f, -0.05f},
      {.max = 120, .rate = 55.0f, .life = 0.6f, .lifeRandom = 0.3f, .speed = 1.6f, .speedRandom = 0.35f,
       .spread = 26.0f, .size = 0.15f, .sizeRandom = 0.4f, .spin = 90.0f,
       .sizeOverLife = Curve{{0.0f, 0.4f, 0.0f, 2.0f}, {1.0f, 2.2f, 0.0f, 0.0f}},
       .alphaOverLife = Curve{{0.0f, 0.0f, 0.0f, 8.0f}, {0.12f, 1.0f, 0.0f, 0.0f}, {0.6f, 0.8f, 0.0f, 0.0f},
                              {1.0f, 0.0f, 0.0f, 0.0f}},
       .colour = {0.72f, 0.88f, 1.0f, 1.0f}});
  air.node().set_local_rotation(eng::rotation_z(180.0f));
  d.mt_transParticle = &aim.node();
  d.mp_particle = &air;
  return o;
}

}  // namespace scene
