// The instrument table's share of the salon: the eighteen icons in their
// table slots, the sparkle and pointer follower, the bubble pool and the
// tool objects (washing tools with their pictures and effects; the other
// tools' objects with their pictures, for their components to join).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "game/frame/C_GameMananger.hpp"
#include "game/hair/C_Buble.hpp"
#include "game/hair/C_HairColor.hpp"
#include "game/hair/C_HairExtensions.hpp"
#include "game/hair/C_BubleController.hpp"
#include "game/hair/C_InstrumentButton.hpp"
#include "game/hair/C_InstrumentController.hpp"
#include "game/hair/C_Particle.hpp"
#include "game/hair/C_Plaice.hpp"
#include "game/hair/C_Shampoo.hpp"
#include "game/hair/C_Shower.hpp"
#include "game/hair/C_ToolPicture.hpp"
#include "game/hair/C_Towel.hpp"
#include "game/hair/Instruments.hpp"
#include "platform/draw/Assets.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/draw/Emitter.hpp"
#include "platform/draw/Sprite.hpp"
#include "scene/hair/CharacterArt.hpp"
#include "scene/SceneParts.hpp"
#include "scene/salon/BuildStyling.hpp"

namespace scene {

namespace {

using eng::Curve;

constexpr int kBubles = 96;
// Depths: icons lie on the table (z -1), tool pictures hover above the hair,
// bubbles sit in front of the character.
constexpr float kIconZ = -1.5f;
constexpr float kToolZ = -2.5f;
constexpr float kBubleZ = -0.5f;
constexpr float kIconY = -0.93f;   // the icons' resting height on the table front
constexpr float kCurtain = 0.45f;  // the curtains cover this much of each screen side

std::string hex(unsigned rgb) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06x", rgb & 0xffffffu);
  return buf;
}

// The art an instrument row recolours (the sprays: one picture in the hair
// palette's colours).
void register_instrument_sprites() {
  auto& assets = eng::Assets::instance();
  const auto& tones = hairTones();
  for (const InstrumentRow& row : kInstruments) {
    if (!row.m_artBase || assets.has_sprite(row.m_art)) continue;
    const HairTone& t = tones.at(static_cast<std::size_t>(row.m_variant));
    assets.register_variant(row.m_art, row.m_artBase,
                            {{"#ff00ff", hex(t.base)}, {"#b000b0", hex(t.shade)}, {"#ff99ff", hex(t.highlight)}});
  }
}

// A twinkle that pops up and shrinks away.
const Curve kTwinkleSize{{0.0f, 0.2f, 0.0f, 5.0f}, {0.3f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};

// The sparkle of a chosen icon, and the node that follows the pointer.
C_Particle& build_particle(eng::World& w) {
  auto& follower = node(w, "Particle", nullptr, {0.0f, C_Particle::kRest.y, kToolZ});
  auto& p = follower.add<C_Particle>();
  p.mp_particle = &tool_particles(
      w, follower, "Sparkle", "spark", {0.0f, 0.0f, -0.1f},
      {.max = 60, .rate = 14.0f, .life = 0.9f, .lifeRandom = 0.4f, .speed = 0.32f, .speedRandom = 0.6f,
       .gravity = -0.1f, .size = 0.11f, .sizeRandom = 0.5f, .spin = 160.0f, .sizeOverLife = kTwinkleSize,
       .alphaOverLife = fade_after(0.7f), .colour = {1.0f, 0.96f, 0.7f, 1.0f}});
  return p;
}

C_InstrumentButton& build_icon(eng::World& w, eng::GameObject& slot, const InstrumentRow& row, float x,
                               float width) {
  const int id = f_InstrumentId(row);
  const std::string name = "Instrument_" + std::to_string(id);
  auto& root = node(w, name.c_str(), &slot, {x, 0.0f, 0.0f});
  box(root, {std::min(0.42f, width), 0.46f}, {0.0f, 0.02f});
  auto& b = root.add<C_InstrumentButton>();
  b.m_idInstrumet = id;
  auto& shadow = sprite(w, "Shadow", &root, "instrument_shadow", {0.0f, -0.2f, 0.05f});
  auto& icon = sprite(w, "Icon", &root, row.m_art);
  auto& glare = sprite(w, "Glare", &icon.gameObject(), "instrument_glare", {0.07f, 0.08f, -0.02f}, {0.0f, 0.0f, 1.0f});
  b.mt_transShadow = &shadow.gameObject().node();
  b.mt_tarns = &icon.gameObject().node();
  b.mt_glare = &glare.gameObject();
  return b;
}

C_BubleController& build_bubles(eng::World& w) {
  auto& pool = node(w, "Bubles", nullptr, {0.0f, -6.0f, kBubleZ});
  auto& c = pool.add<C_BubleController>();
  // Foam drifting off the head while bubbles are out.
  c.mp_particle = &tool_particles(
      w, pool, "Foam", "bubble", {0.0f, 6.5f, -0.1f},
      {.max = 40, .rate = 7.0f, .life = 1.6f, .lifeRandom = 0.4f, .speed = 0.28f, .speedRandom = 0.6f,
       .spread = 140.0f, .gravity = -0.05f, .size = 0.09f, .sizeRandom = 0.6f,
       .sizeOverLife = Curve{{0.0f, 0.3f, 0.0f, 3.0f}, {0.4f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.1f, 0.0f, 0.0f}},
       .alphaOverLife = Curve{{0.0f, 0.0f, 0.0f, 6.0f}, {0.2f, 0.9f, 0.0f, 0.0f}, {0.85f, 0.8f, 0.0f, 0.0f},
                              {1.0f, 0.0f, 0.0f, 0.0f}}});
  auto& assets = eng::Assets::instance();
  for (int k = 0; k < 3; ++k) c.ms_bubleSprite.push_back(assets.sprite("bubble_" + std::to_string(k)));
  for (int i = 0; i < kBubles; ++i) {
    const std::string name = "Buble_" + std::to_string(i);
    // Parked bubbles have no size, so they neither show nor touch.
    auto& view = sprite(w, name.c_str(), &pool, "bubble_0", {}, {0.0f, 0.0f, 1.0f});
    auto& o = view.gameObject();
    o.set_tag("Buble");
    o.add<eng::CircleCollider2D>(0.11f);
    o.add<C_Buble>();
    c.mt_bubleTransform.push_back(&o.node());
    c.ms_bubleSpriteRenderer.push_back(&view);
  }
  return c;
}

eng::GameObject& build_shampoo(eng::World& w, const InstrumentRow& row) {
  auto& o = node(w, row.m_name, nullptr);
  o.add<C_Shampoo>();
  follow_picture(w, o, row);
  return o;
}

eng::GameObject& build_shower(eng::World& w, const InstrumentRow& row) {
  auto& o = node(w, row.m_name, nullptr, {C_Shower::kRest.x, C_Shower::kRest.y, kToolZ});
  auto& s = o.add<C_Shower>();
  // The water's reach around the finger: a little above it to well below.
  box(o, {0.3f, 0.42f}, {0.0f, -0.06f}, true);
  follow_picture(w, o, row);
  // Water falls from the head onto the finger.
  auto& e = tool_particles(
      w, o, "Water", "drop", {0.0f, 0.2f, -0.05f},
      {.max = 160, .rate = 90.0f, .life = 0.55f, .lifeRandom = 0.3f, .speed = 1.3f, .speedRandom = 0.35f,
       .spread = 34.0f, .gravity = 3.0f, .size = 0.1f, .sizeRandom = 0.45f,
       .sizeOverLife = Curve{{0.0f, 0.5f, 0.0f, 3.0f}, {0.3f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.8f, 0.0f, 0.0f}},
       .alphaOverLife = Curve{{0.0f, 0.9f, 0.0f, 0.0f}, {0.75f, 0.85f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}},
       .colour = {0.85f, 0.95f, 1.0f, 1.0f}});
  e.node().set_local_rotation(eng::rotation_z(180.0f));
  s.mg_particle = &e;
  s.mt_trans = &o.node();
  return o;
}

eng::GameObject& build_towel(eng::World& w, const InstrumentRow& row) {
  // The trail's world points are the edge's points: the towel object stays
  // at the world origin, unturned and unscaled.
  auto& o = node(w, row.m_name, nullptr);
  auto& edge = trail_edge(o);
  auto& t = o.add<C_Towel>();
  t.e_dge = &edge;
  follow_picture(w, o, row);
  return o;
}

// A soft burst of sparkles round the working end of a form or growth tool.
ParticleLook sparkle_look(eng::Color colour, float rate, float gravity) {
  return {.max = 90, .rate = rate, .life = 0.7f, .lifeRandom = 0.4f, .speed = 0.45f, .speedRandom = 0.7f,
          .gravity = gravity, .size = 0.1f, .sizeRandom = 0.5f, .spin = 200.0f, .sizeOverLife = kTwinkleSize,
          .alphaOverLife = fade_after(0.7f), .colour = colour};
}

// A colour spray: the can held up-left of the finger, its mist blowing onto it.
eng::GameObject& build_spray(eng::World& w, const InstrumentRow& row) {
  auto& o = node(w, row.m_name, nullptr);
  auto& spray = o.add<C_HairColor>();
  spray.m_idColor = row.m_variant;
  spray.e_dge = &trail_edge(o);
  auto& holder = node(w, "Spray", &o, {0.0f, C_Particle::kRest.y, kToolZ});
  spray.mt_trans = &holder.node();
  // The can turned by its grip; its nozzle (0.07, 0.19 in the art) then
  // sits up-left of the finger and points at it.
  const InstrumentGrip& g = row.m_grip;
  const eng::Vec2 can{g.x, g.y};
  sprite(w, "Look", &holder, row.m_art, {can.x, can.y, 0.0f}, {1.0f, 1.0f, 1.0f}, g.rotDeg);
  // Worked in double and rounded once, so the aim comes out the same with
  // any maths library.
  const double a = static_cast<double>(glm::radians(g.rotDeg));
  const float c = static_cast<float>(std::cos(a));
  const float sn = static_cast<float>(std::sin(a));
  const eng::Vec2 nozzle{can.x + 0.07f * c - 0.194f * sn, can.y + 0.07f * sn + 0.194f * c};
  const double turn = std::atan2(static_cast<double>(nozzle.x), -static_cast<double>(nozzle.y));
  const float aim = glm::degrees(static_cast<float>(turn));
  auto& e = tool_particles(
      w, holder, "Mist", "mist", {nozzle.x, nozzle.y, -0.05f},
      {.max = 120, .rate = 75.0f, .life = 0.45f, .lifeRandom = 0.35f, .speed = 0.75f, .speedRandom = 0.4f,
       .spread = 38.0f, .gravity = 0.25f, .size = 0.11f, .sizeRandom = 0.4f, .spin = 90.0f,
       .sizeOverLife = Curve{{0.0f, 0.35f, 0.0f, 2.0f}, {0.6f, 1.3f, 0.0f, 0.0f}, {1.0f, 1.7f, 0.0f, 0.0f}},
       .alphaOverLife = Curve{{0.0f, 0.95f, 0.0f, 0.0f}, {0.5f, 0.75f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}});
  e.node().set_local_rotation(eng::rotation_z(aim));
  spray.mp_particle = &e;
  return o;
}

// A form tool: the iron's plates at the finger, with a sparkle there, in a
// colour of its form's.
eng::GameObject& build_plaice(eng::World& w, const InstrumentRow& row) {
  const eng::Color sparkles[3] = {{0.92f, 0.86f, 1.0f, 1.0f}, {1.0f, 0.9f, 0.62f, 1.0f}, {0.7f, 1.0f, 0.94f, 1.0f}};
  const eng::Color sparkle = sparkles[static_cast<std::size_t>(row.m_variant) % 3];
  auto& o = node(w, row.m_name, nullptr);
  auto& tool = o.add<C_Plaice>();
  tool.m_idPlase = row.m_variant;
  tool.e_dge = &trail_edge(o);
  auto& holder = node(w, "Tool", &o, {0.0f, C_Particle::kRest.y, kToolZ});
  tool.mt_trans = &holder.node();
  const InstrumentGrip& g = row.m_grip;
  sprite(w, "Look", &holder, row.m_art, {g.x, g.y, 0.0f}, {1.0f, 1.0f, 1.0f}, g.rotDeg);
  tool.mp_particle =
      &tool_particles(w, holder, "Sparkle", "spark", {0.0f, 0.0f, -0.05f}, sparkle_look(sparkle, 30.0f, -0.15f));
  return o;
}

// The growth tool: green sparkles and stars at the finger, the potion tipped over them.
eng::GameObject& build_growth(eng::World& w, const InstrumentRow& row) {
  auto& o = node(w, row.m_name, nullptr);
  auto& tool = o.add<C_HairExtensions>();
  tool.e_dge = &trail_edge(o);
  auto& e = tool_particles(w, o, "Growth", "star", {0.0f, C_Particle::kRest.y, C_HairExtensions::kZ},
                          sparkle_look({0.72f, 1.0f, 0.55f, 1.0f}, 36.0f, -0.4f));
  tool.mp_particle = &e;
  tool.mt_transParticle = &e.node();
  const InstrumentGrip& g = row.m_grip;
  sprite(w, "Look", &e.gameObject(), row.m_art, {g.x, g.y, kToolZ - C_HairExtensions::kZ}, {1.0f, 1.0f, 1.0f},
         g.rotDeg);
  return o;
}

// The tool object of an instrument row, by its kind of tool.
eng::GameObject& build_tool(eng::World& w, const InstrumentRow& row) {
  switch (row.m_tool) {
    case E_Tool::Shampoo: return build_shampoo(w, row);
    case E_Tool::Shower: return build_shower(w, row);
    case E_Tool::Towel: return build_towel(w, row);
    case E_Tool::Combo: return build_combo(w, row);
    case E_Tool::Hairdryer: return build_hairdryer(w, row);
    case E_Tool::Scissors: return build_scissors(w, row);
    case E_Tool::Plaice: return build_plaice(w, row);
    case E_Tool::HairExtensions: return build_growth(w, row);
    case E_Tool::HairColor: return build_spray(w, row);
  }
  // A kind with no builder: an empty tool with its picture at the finger.
  auto& o = node(w, row.m_name, nullptr);
  follow_picture(w, o, row);
  return o;
}

}  // namespace

void build_instruments(eng::World& w, const Layout& l, FrameRefs& f, const std::array<eng::GameObject*, 8>& slots) {
  register_instrument_sprites();
  f.manager->mc_Particle = &build_particle(w);

  auto& panelObject = node(w, "InstrumentController", nullptr);
  auto& panel = panelObject.add<C_InstrumentController>();
  f.manager->mC_InstrumentController = &panel;
  panel.mC_BubleController = &build_bubles(w);

  // The icons lie on the table's first slot holders (each row names its
  // slot), so they scroll with it; they spread evenly over the slot's
  // width in row order, clear of the curtains at the screen's sides.
  const float cx = l.halfWidth;
  const float slotWidth = 2.0f * cx;
  std::array<C_InstrumentButton*, kInstruments.size()> icons{};
  for (int s = 0; s < f_InstrumentSlots(); ++s) {
    const std::string name = "InstrumentSlot_" + std::to_string(s);
    eng::GameObject& holder = *slots.at(static_cast<std::size_t>(s));
    const eng::Vec3 top = holder.node().position();
    auto& slot = node(w, name.c_str(), &holder, {0.0f, kIconY - top.y, kIconZ - top.z});
    const auto count = std::count_if(kInstruments.begin(), kInstruments.end(),
                                     [s](const InstrumentRow& row) { return row.m_slot == s; });
    const float n = static_cast<float>(count);
    const float step = std::min((slotWidth - 2.0f * kCurtain) / n, 1.1f);
    int k = 0;
    for (const InstrumentRow& row : kInstruments) {
      if (row.m_slot != s) continue;
      const float x = (static_cast<float>(k++) - (n - 1.0f) * 0.5f) * step;
      icons[static_cast<std::size_t>(f_InstrumentId(row))] = &build_icon(w, slot, row, x, step);
    }
  }
  for (C_InstrumentButton* b : icons) panel.c_instrumentButton.push_back(b);

  // Tool objects by instrument id, all waiting until chosen.
  for (const InstrumentRow& row : kInstruments) {
    eng::GameObject& tool = build_tool(w, row);
    tool.set_active(false);
    panel.mg_instrument.push_back(&tool);
  }
}

}  // namespace scene
