#include <algorithm>
#include <cmath>

#include "game/salon/C_Decor.hpp"
#include "game/salon/C_DecorInit.hpp"
#include "game/salon/C_DressButton.hpp"
#include "game/salon/C_DressLook.hpp"
#include "game/salon/C_DressMuver.hpp"
#include "game/salon/C_Player.hpp"
#include "platform/draw/Assets.hpp"
#include "platform/physics/BoxCollider3D.hpp"
#include "platform/draw/Emitter.hpp"
#include "scene/hair/CharacterArt.hpp"
#include "scene/salon/SalonParts.hpp"

namespace scene {

namespace {

using eng::Curve;
using eng::Vec3;

// One decor piece's art: the sprite stem "decor_<name>_<boy|girl>_<table|worn>",
// the worn look's height in world units (the table look is 0.72 of it), its
// shadow, and its glare: none, girls only, or both looks.
enum class Glare { None, Girl, Both };
struct PieceArt {
  const char* name;
  float width, height;
  const char* shadow;  // nullptr: no shadow
  Glare glare;
};
constexpr float kTableLook = 0.72f;
const PieceArt kPieces[15] = {
    {"necklace", 0.52f, 0.50f, "decor_shadow_flat", Glare::Girl},
    {"bowtie", 0.44f, 0.26f, "decor_shadow_flat", Glare::None},
    {"scarf", 0.60f, 0.56f, "decor_shadow_flat", Glare::None},
    {"medal", 0.36f, 0.48f, "decor_shadow_flat", Glare::Both},
    {"flower", 0.36f, 0.34f, nullptr, Glare::None},
    {"glasses_round", 0.64f, 0.30f, "decor_shadow_flat", Glare::None},
    {"glasses_star", 0.68f, 0.36f, "decor_shadow_flat", Glare::Girl},
    {"glasses_heart", 0.64f, 0.32f, "decor_shadow_flat", Glare::Girl},
    {"sunglasses", 0.64f, 0.30f, "decor_shadow_flat", Glare::Both},
    {"monocle", 0.36f, 0.68f, nullptr, Glare::None},
    {"tophat", 0.80f, 0.61f, "decor_shadow_wide", Glare::None},
    {"crown", 0.68f, 0.52f, "decor_shadow_wide", Glare::Both},
    {"cap", 0.80f, 0.54f, "decor_shadow_wide", Glare::None},
    {"bow", 0.72f, 0.48f, "decor_shadow_flat", Glare::None},
    {"witchhat", 0.88f, 0.66f, "decor_shadow_wide", Glare::Girl},
};

// Where decor sits on each character, from its art (world units from the
// neck, y up): the eyes, the head circle and the shoulders.
struct HeadFit {
  float eyeY, eyeDX, headY, headR, shoulder;
  float hatFit = 1.0f;  // horns and ears leave less room on some heads
};
const HeadFit kHeads[8] = {
    {0.31f, 0.14f, 0.35f, 0.38f, 0.30f},          // Buggi
    {0.29f, 0.13f, 0.35f, 0.36f, 0.26f},          // Mummy
    {0.32f, 0.14f, 0.36f, 0.38f, 0.47f},          // Franki
    {0.32f, 0.15f, 0.36f, 0.44f, 0.24f},          // Pampkin
    {0.41f, 0.14f, 0.35f, 0.35f, 0.36f, 0.86f},   // Minotavr
    {0.33f, 0.14f, 0.34f, 0.35f, 0.26f},          // Rabbit
    {0.32f, 0.14f, 0.36f, 0.36f, 0.28f},          // Scarecrow
    {0.31f, 0.13f, 0.35f, 0.35f, 0.24f},          // Vampi
};
// Pieces are drawn for a head of radius 0.37, eyes 0.14 off centre and
// shoulders 0.3 wide; the character is 0.7 of its size while dressing up.
constexpr float kPoseScale = 0.7f;
constexpr float kHatBelowTop = 0.07f;

// Depths: pieces on the table lie in front of it, and their shadows (0.1
// behind the piece) too; worn pieces sit in front of dress and hair (front
// strands come forward by up to 0.35).
constexpr float kPieceZ = -0.15f;
constexpr float kGlareZ = -0.01f;
constexpr float kHatZ = -0.46f;
constexpr float kGlassesZ = -0.44f;
constexpr float kTrappingsZ = -0.42f;
constexpr float kIconZ = -0.2f;

eng::Sprite* art(const std::string& name) { return eng::Assets::instance().sprite(name); }

// Every piece's place, size and turn on character `i`.
void fill_decor_tables(C_Player& p, int i) {
  const HeadFit& h = kHeads[static_cast<std::size_t>(i)];
  const float hat = h.headR / 0.37f * h.hatFit;
  const float glasses = h.eyeDX / 0.14f;
  const float trap = std::clamp(h.shoulder / 0.3f, 0.85f, 1.3f);
  p.m_decorPos.assign(15, Vec3(0.0f));
  p.m_decorScale.assign(15, Vec3(1.0f));
  p.m_decorRotation.assign(15, 0.0f);
  auto set = [&](int id, float fit, Vec3 pos, float rot) {
    const auto k = static_cast<std::size_t>(id);
    p.m_decorPos[k] = pos;
    p.m_decorScale[k] = {kPoseScale * fit, kPoseScale * fit, 1.0f};
    p.m_decorRotation[k] = rot;
  };
  // Trappings at the neck; the flower pinned on the chest.
  set(0, trap, {0.0f, 0.0f, 0.0f}, 0.0f);
  set(1, trap, {0.0f, -0.03f, 0.0f}, 0.0f);
  set(2, trap, {0.0f, 0.01f, 0.0f}, 0.0f);
  set(3, trap, {0.0f, -0.01f, 0.0f}, 0.0f);
  set(4, trap, {0.16f * trap, -0.14f, 0.0f}, 8.0f);
  // Glasses on the eyes (the monocle on the right one).
  for (int id = 5; id <= 9; ++id) set(id, glasses, {0.0f, 0.0f, 0.0f}, 0.0f);
  // Hats at a jaunty angle; the bow on one side of the head.
  set(10, hat, {0.02f, 0.0f, 0.0f}, -7.0f);
  set(11, hat, {0.0f, 0.02f, 0.0f}, 5.0f);
  set(12, hat, {-0.03f, 0.0f, 0.0f}, 0.0f);
  set(13, hat, {0.55f * h.headR, -0.06f, 0.0f}, -22.0f);
  set(14, hat, {0.0f, 0.0f, 0.0f}, 7.0f);
}

C_Decor& piece(eng::World& w, eng::GameObject& slot, int id, float x, float y) {
  const PieceArt& a = kPieces[static_cast<std::size_t>(id)];
  const std::string stem = std::string("decor_") + a.name;
  const std::string holderName = std::string("Place_") + a.name;
  auto& holder = node(w, holderName.c_str(), &slot, {x, y, 0.0f});
  auto& view = sprite(w, a.name, &holder, stem + "_boy_table", {0.0f, 0.0f, kPieceZ});
  auto& o = view.gameObject();
  auto& d = o.add<C_Decor>();
  d.ms_spriteRenderer = &view;
  d.ms_sprite = {art(stem + "_boy_table"), art(stem + "_girl_table"), art(stem + "_boy_worn"),
                 art(stem + "_girl_worn")};
  d.m_startPos = {Vec3(0.0f, 0.0f, kPieceZ), Vec3(0.0f, 0.0f, kPieceZ)};
  d.mt_startParent = &holder.node();
  d.mc_collider = &box(o, {std::max(a.width, 0.4f) * kTableLook, std::max(a.height, 0.4f) * kTableLook});
  d.m_idDecor = id;
  const float low = -0.5f * a.height * kTableLook;
  if (a.shadow) {
    auto& shadow = sprite(w, "Shadow", &o, a.shadow, {0.0f, low + 0.02f, 0.1f}, {a.width / 0.6f, 1.0f, 1.0f});
    d.mg_shadow = &shadow.gameObject();
    d.ms_shadow = &shadow;
    d.ms_shadowSprite = {art(a.shadow), art(a.shadow)};
    d.mv_posShadow = {eng::Vec2(0.0f, low + 0.02f), eng::Vec2(0.0f, low + 0.02f)};
  }
  if (a.glare != Glare::None) {
    auto& glare = sprite(w, "Glare", &o, "spark",
                         {0.28f * a.width * kTableLook, 0.22f * a.height * kTableLook, kGlareZ}, {0.0f, 0.0f, 1.0f});
    glare.gameObject().set_active(false);
    d.mt_glare = &glare.gameObject().node();
    d.m_workBlikBoy = a.glare == Glare::Both;
  }
  return d;
}

eng::Emitter& hearts(eng::World& w, eng::GameObject& parent, float x) {
  // Over the character's head while it dresses up.
  auto& e = particles(
      w, "Hearts", &parent, "heart", {x, 0.55f, -0.5f},
      {.max = 60, .burst = 16, .life = 1.3f, .lifeRandom = 0.35f, .speed = 1.3f, .speedRandom = 0.5f,
       .spread = 150.0f, .gravity = -0.25f, .size = 0.13f, .sizeRandom = 0.4f, .spin = 60.0f,
       .sizeOverLife = Curve{{0.0f, 0.2f, 0.0f, 5.0f}, {0.2f, 1.1f, 0.0f, 0.0f}, {1.0f, 0.8f, 0.0f, 0.0f}},
       .alphaOverLife = fade_after(0.7f)});
  e.m_playOnStart = false;
  e.set_emission_enabled(false);
  return e;
}

C_DressButton& dress_entry(eng::World& w, eng::GameObject& slot, int id, float x, float y) {
  const std::string name = "Dress_" + std::to_string(id);
  auto& holder = node(w, name.c_str(), &slot, {x, y, kIconZ});
  auto& b = holder.add<C_DressButton>();
  b.m_idDress = id;
  eng::GameObject* looks[2] = {};
  for (int girl = 0; girl < 2; ++girl) {
    auto& icon = sprite(w, girl ? "Girl" : "Boy", &holder, girl ? "dress_icon_girl" : "dress_icon_boy",
                        {0.0f, 0.0f, -0.1f}, {0.72f, 0.72f, 1.0f});
    auto& o = icon.gameObject();
    box(o, {0.6f, 0.74f}, {0.0f, -0.02f});
    auto& m = o.add<C_DressMuver>();
    m.m_idDress = id;
    // Home is the entry's own place; the way back ends with a little dip.
    m.ac_muveX = Curve::flat({{0.0f, 0.0f}, {1.0f, 0.0f}});
    m.ac_muveY = Curve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.75f, -0.035f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    // The dress itself hangs on the plate, as the chosen character wears it.
    auto& look = sprite(w, "Look", &o, characterArt()[0].dress[static_cast<std::size_t>(id)], {0.0f, 0.06f, -0.01f},
                        {0.52f, 0.52f, 1.0f});
    auto& dl = o.add<C_DressLook>();
    dl.ms_look = &look;
    for (const CharacterArt& c : characterArt()) dl.ms_dressSprite.push_back(art(c.dress[static_cast<std::size_t>(id)]));
    o.set_active(false);  // each character shows one look; the other stays hidden
    looks[girl] = &o;
  }
  b.mg_boy = looks[0];
  b.mg_gerl = looks[1];
  return b;
}

}  // namespace

C_DecorInit& build_decor(eng::World& w, const Layout& l, const TableRefs& table,
                         const std::vector<BuiltCharacter>& characters, eng::GameObject& heartsParent) {
  auto& o = node(w, "Decor", table.table);
  auto& init = o.add<C_DecorInit>();
  init.mp_heart = &hearts(w, heartsParent, l.halfWidth);

  // Five pieces per group slot, spread over the table between the curtains,
  // lying alternately a little further back and forward.
  const float usable = 2.0f * l.halfWidth - 0.95f;
  const float spacing = std::min(0.8f, usable / 4.3f);
  for (int id = 0; id < 15; ++id) {
    const int k = id % 5;
    eng::GameObject& slot = *table.slots[static_cast<std::size_t>(4 + id / 5)];
    const float x = spacing * static_cast<float>(k - 2);
    const float y = (k % 2) ? -0.24f : -0.33f;
    init.c_decor.push_back(&piece(w, slot, id, x, y));
  }

  // Every character carries an anchor per group on its body, so worn pieces
  // follow its moves; the decor tables place each piece on that anchor.
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const BuiltCharacter& c = characters[i];
    const HeadFit& h = kHeads[i];
    init.mt_trappingsParent.push_back(&node(w, "TrappingsAnchor", c.body, {0.0f, -0.01f, kTrappingsZ}).node());
    init.mt_glassesParent.push_back(&node(w, "GlassesAnchor", c.body, {0.0f, h.eyeY, kGlassesZ}).node());
    init.mt_hatsParent.push_back(
        &node(w, "HatsAnchor", c.body, {0.0f, h.headY + h.headR - kHatBelowTop, kHatZ}).node());
    fill_decor_tables(*c.root->get<C_Player>(), static_cast<int>(i));
    // The dress icons test for the character with a ray into the screen.
    c.root->set_tag("Player");
    c.root->add<eng::BoxCollider3D>(Vec3(0.9f, 1.35f, 0.6f), Vec3(0.0f, 0.38f, 0.0f));
  }

  // The dress rack on the last slot: a rail low on the table with one entry
  // per dress hanging from it, below the character's reach.
  eng::GameObject& rackSlot = *table.slots[7];
  const float rackSpacing = std::min(0.78f, usable / 4.2f);
  const float railY = -0.02f;
  sprite(w, "Rack", &rackSlot, "dress_rack", {0.0f, railY - 0.51f, -0.1f},
         {(4.0f * rackSpacing + 0.7f) / 3.0f, 1.0f, 1.0f});
  for (int id = 0; id < 5; ++id)
    init.c_dressButton.push_back(
        &dress_entry(w, rackSlot, id, rackSpacing * static_cast<float>(id - 2), railY - 0.27f));
  return init;
}

}  // namespace scene
