#include "game/frame/C_Buttons.hpp"
#include "game/frame/C_GameMananger.hpp"
#include "game/menu/C_ArrowMeny.hpp"
#include "game/menu/C_Meny.hpp"
#include "game/menu/C_PlayerStart.hpp"
#include "game/menu/C_PopIn.hpp"
#include "game/menu/C_Relayout.hpp"
#include "platform/core/Animator.hpp"
#include "platform/core/AnimatorClips.hpp"
#include "platform/draw/Assets.hpp"
#include "platform/draw/Emitter.hpp"
#include "scene/hair/CharacterArt.hpp"
#include "scene/SceneParts.hpp"
#include "scene/frame/RoomLayout.hpp"
#include "scene/frame/SceneryArt.hpp"

namespace scene {

namespace {

using eng::Curve;

constexpr float kRoomZ = 5.0f;
constexpr float kPlayerZ = 1.0f;  // the body node sits at local z -1 from here
constexpr float kArrowZ = -3.0f;
constexpr float kButtonZ = -3.0f;
constexpr float kBurstZ = -4.0f;
// The burst rings the monster (its body spans about x +-0.56, y -1.1 .. 0.86).
constexpr float kBurstCentreY = -0.1f;
constexpr eng::Vec2 kBurstRing{0.62f, 0.92f};

// The three reactions a menu character can show, and a gentle idle-free rest.
void add_reactions(eng::Animator& anim) {
  anim.add_clip("Reaction_0", eng::clips::bounce(0.16f, 0.9f, "Body", 2));
  anim.add_clip("Reaction_1", eng::clips::wiggle(9.0f, 1.0f, "Body", 3.0f));
  anim.add_clip("Reaction_2", eng::clips::together({eng::clips::squash(0.16f, 0.8f, "Body"),
                                                    eng::clips::hop(0.12f, 0.8f, "Body")}));
}

C_ArrowMeny& arrow(eng::World& w, eng::GameObject& parent, const char* name, int direction, float shownX,
                   float hiddenX, float y) {
  // The back arrow is the forward arrow mirrored; its bob mirrors with it.
  const float sx = direction > 0 ? 1.0f : -1.0f;
  auto& o = node(w, name, &parent, {hiddenX, y, kArrowZ}, {sx, 1.0f, 1.0f});
  auto& collider = box(o, {0.5f, 0.5f});
  collider.set_enabled(false);
  auto& picture = sprite(w, "Picture", &o, "arrow");
  auto& a = o.add<C_ArrowMeny>();
  a.mc_collider = &collider;
  a.mt_transArrow = &picture.gameObject().node();
  a.m_direction = direction;
  // Slides in with a small overshoot past its place.
  a.ac_xMuve = Curve{{0.0f, hiddenX, 0.0f, 0.0f},
                     {0.75f, shownX + sx * 0.06f, 0.0f, 0.0f},
                     {1.0f, shownX, 0.0f, 0.0f}};
  // One bob: nudges outwards and back.
  a.ac_xMuveWait = Curve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.05f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
  return a;
}

C_Buttons& menu_button(eng::World& w, eng::GameObject& parent, const char* name, const char* art, E_UIEnum action,
                       eng::Vec2 at) {
  auto& view = sprite(w, name, &parent, art, {at.x, at.y, kButtonZ});
  auto& o = view.gameObject();
  box(o, {0.42f, 0.42f});
  auto& b = o.add<C_Buttons>();
  b.e_enum = action;
  b.mt_trans = &o.node();
  b.ac_xMuve = Curve::flat({{0.0f, at.x}, {1.0f, at.x}});
  b.ac_yMuve = Curve::flat({{0.0f, at.y}, {1.0f, at.y}});
  return b;
}

// One layer of the swap burst: particles start on a ring round the monster
// and fly outwards, so the burst fills the space around it.
struct BurstLook {
  const char* name;
  const char* art;
  eng::Color colour;
  int count;
  float speed, size, lifetime, gravity, spin;
};

eng::Emitter& burst(eng::World& w, eng::GameObject& parent, const BurstLook& look) {
  // Pops up big, then shrinks away.
  auto& e = particles(
      w, look.name, &parent, look.art, {0.0f, kBurstCentreY, kBurstZ},
      {.max = 3 * look.count, .rate = 30.0f, .burst = look.count, .life = look.lifetime, .lifeRandom = 0.35f,
       .speed = look.speed, .speedRandom = 0.6f, .spread = 50.0f, .gravity = look.gravity, .size = look.size,
       .sizeRandom = 0.4f, .spin = look.spin, .ring = kBurstRing,
       .sizeOverLife = Curve{{0.0f, 0.2f, 0.0f, 6.0f}, {0.2f, 1.1f, 0.0f, 0.0f}, {1.0f, 0.3f, 0.0f, 0.0f}},
       .alphaOverLife = fade_after(0.55f), .colour = look.colour});
  e.m_playOnStart = false;
  e.set_emission_enabled(false);
  return e;
}

// The new monster pops in from small with a squash and a stretch.
void add_pop_in(eng::GameObject& root) {
  auto& pop = root.add<C_PopIn>();
  pop.mt_trans = &root.node();
  pop.m_duration = 0.42f;
  pop.m_groundY = scenery::kCharacterFeetY;
  pop.ac_scaleX = Curve{{0.0f, 0.25f, 0.0f, 0.0f}, {0.45f, 1.18f, 0.0f, 0.0f}, {0.72f, 0.93f, 0.0f, 0.0f},
                        {1.0f, 1.0f, 0.0f, 0.0f}};
  pop.ac_scaleY = Curve{{0.0f, 0.2f, 0.0f, 0.0f}, {0.45f, 0.86f, 0.0f, 0.0f}, {0.72f, 1.07f, 0.0f, 0.0f},
                        {1.0f, 1.0f, 0.0f, 0.0f}};
}

}  // namespace

void build_menu(eng::World& w, const Layout& l, FrameRefs& f) {
  auto& menuObject = node(w, "Meny", nullptr);
  auto& meny = menuObject.add<C_Meny>();
  // A window of a new shape lays the menu out afresh.
  menuObject.add<C_Relayout>();

  // The room and what stands in it, laid out for this screen's shape.
  const layout::MenuLayout room = layout::menu_layout(l.halfWidth);
  auto& bg = node(w, "BG", &menuObject);
  sprite(w, "Room", &bg, "menu_room", {scenery::kRoomX, scenery::kRoomY, kRoomZ});
  build_scenery(w, scenery::menuScenery(l.halfWidth), &bg);
  sprite(w, "Halo", &bg, "menu_halo", {0.0f, 0.2f, kRoomZ - 0.08f});
  const struct {
    const layout::Piece& at;
    const char* name;
    const char* art;
    float mirrorX;
  } things[] = {{room.shelf, "Shelf", "menu_shelf", 1.0f},        {room.mirror, "Mirror", "menu_mirror", 1.0f},
                {room.picture, "Picture", "menu_picture", 1.0f},  {room.plantLeft, "PlantLeft", "menu_plant", 1.0f},
                {room.plantRight, "PlantRight", "menu_plant", -1.0f}};
  for (const auto& t : things)
    if (t.at.shown)
      sprite(w, t.name, &bg, t.art, {t.at.x, t.at.y, kRoomZ - 0.1f}, {t.mirrorX * t.at.scale, t.at.scale, 1.0f});

  // The characters belong to the menu's background: the salon hides them
  // with it, so the chosen one stays behind when the salon opens.
  auto& players = node(w, "Players", &bg);
  const auto& arts = characterArt();
  for (int i = 0; i < 8; ++i) {
    BuiltCharacter c = build_character(w, &players, i, false);
    c.root->node().set_local_position({0.0f, 0.0f, kPlayerZ});
    // Whole on the screen, ears and hair tips too, with room for a hop.
    fit_under(c, c.root->node().position().y, 1.0f, l.halfHeight, 0.07f);
    box(*c.root, {1.1f, 1.95f}, {0.0f, -0.12f});
    add_pop_in(*c.root);
    auto& anim = c.root->add<eng::Animator>();
    add_reactions(anim);
    auto& p = c.root->add<C_PlayerStart>();
    for (C_Dress* d : c.dresses) p.c_dress.push_back(d);
    p.mt_trans = &c.body->node();
    p.ma_anim = &anim;
    p.m_idPlayer = i;
    p.m_isBoy = arts[static_cast<std::size_t>(i)].boy;
    meny.c_playerStart.push_back(&p);
    meny.mg_player.push_back(c.root);
  }

  auto& arrows = node(w, "Arrows", &menuObject);
  const float hidden = room.arrowHiddenX;
  meny.c_arrowMenyLeft = &arrow(w, arrows, "ArrowForward", +1, room.arrowForward.x, hidden, room.arrowForward.y);
  meny.c_arrowMenyRight = &arrow(w, arrows, "ArrowBack", -1, room.arrowBack.x, -hidden, room.arrowBack.y);

  auto& buttons = node(w, "Buttons", &menuObject);
  meny.mg_button.push_back(
      &menu_button(w, buttons, "ButtonQuit", "btn_quit", E_UIEnum::Quit, {room.quit.x, room.quit.y}).gameObject());
  meny.mg_button.push_back(
      &menu_button(w, buttons, "ButtonRate", "btn_rate", E_UIEnum::Rate, {room.rate.x, room.rate.y}).gameObject());
  meny.mg_button.push_back(
      &menu_button(w, buttons, "ButtonKiro", "btn_kiro", E_UIEnum::Kiro, {room.kiro.x, room.kiro.y}).gameObject());

  auto& particles = node(w, "Burst", &menuObject);
  const BurstLook looks[3] = {
      {"Puffs", "puff", {1.0f, 1.0f, 1.0f, 0.95f}, 28, 0.9f, 0.36f, 0.75f, -0.2f, 40.0f},
      {"Stars", "star", {1.0f, 1.0f, 1.0f, 1.0f}, 20, 2.0f, 0.17f, 0.9f, 0.8f, 220.0f},
      {"Hearts", "heart", {1.0f, 1.0f, 1.0f, 1.0f}, 16, 1.3f, 0.16f, 1.05f, -0.6f, 60.0f},
  };
  for (const BurstLook& look : looks) meny.mp_particle.push_back(&burst(w, particles, look));

  meny.mg_bg = &bg;
  f.manager->mc_Meny = &meny;
}

}  // namespace scene
