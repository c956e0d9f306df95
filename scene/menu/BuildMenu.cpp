#include "game/frame/C_Buttons.hpp"
#include "game/frame/C_GameMananger.hpp"
#include "game/menu/C_ArrowMeny.hpp"
#include "game/menu/C_Meny.hpp"
#include "game/menu/C_PlayerStart.hpp"
#include "platform/Animator.hpp"
#include "platform/AnimatorClips.hpp"
#include "platform/Assets.hpp"
#include "platform/Emitter.hpp"
#include "scene/hair/CharacterArt.hpp"
#include "scene/SceneParts.hpp"
#include "scene/frame/SceneryArt.hpp"

namespace scene {

namespace {

using eng::Curve;

constexpr float kRoomZ = 5.0f;
constexpr float kPlayerZ = 1.0f;  // the body node sits at local z -1 from here
constexpr float kArrowZ = -3.0f;
constexpr float kButtonZ = -3.0f;
constexpr float kBurstZ = -4.0f;

// The three reactions a menu character can show, and a gentle idle-free rest.
void add_reactions(eng::Animator& anim) {
  anim.add_clip("Reaction_0", eng::clips::bounce(0.16f, 0.9f, "Body", 2));
  anim.add_clip("Reaction_1", eng::clips::wiggle(9.0f, 1.0f, "Body", 3.0f));
  anim.add_clip("Reaction_2", eng::clips::together({eng::clips::squash(0.16f, 0.8f, "Body"),
                                                    eng::clips::hop(0.12f, 0.8f, "Body")}));
}

C_ArrowMeny& arrow(eng::World& w, eng::GameObject& parent, const char* name, int direction, float shownX,
                   float hiddenX) {
  // The back arrow is the forward arrow mirrored; its bob mirrors with it.
  const float sx = direction > 0 ? 1.0f : -1.0f;
  auto& o = node(w, name, &parent, {hiddenX, scenery::kArrowY, kArrowZ}, {sx, 1.0f, 1.0f});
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

eng::Emitter& burst(eng::World& w, eng::GameObject& parent, const char* name, const char* art, eng::Color colour,
                    float speed, float size) {
  auto& o = node(w, name, &parent, {0.0f, 0.05f, kBurstZ});
  auto& e = o.add<eng::Emitter>();
  e.set_sprite(eng::Assets::instance().sprite(art));
  e.m_maxParticles = 80;
  e.m_rate = 60.0f;
  e.m_burstCount = 18;
  e.m_lifetime = 0.9f;
  e.m_lifetimeRandom = 0.4f;
  e.m_speed = speed;
  e.m_speedRandom = 0.5f;
  e.m_spread = 360.0f;
  e.m_gravity = 0.6f;
  e.m_startSize = size;
  e.m_sizeRandom = 0.4f;
  e.m_spin = 180.0f;
  e.m_sizeOverLife = Curve{{0.0f, 0.3f, 0.0f, 4.0f}, {0.25f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.2f, 0.0f, 0.0f}};
  e.m_alphaOverLife = Curve{{0.0f, 1.0f, 0.0f, 0.0f}, {0.6f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
  e.set_start_color(colour);
  e.m_playOnStart = false;
  e.set_emission_enabled(false);
  return e;
}

}  // namespace

void build_menu(eng::World& w, const Layout& l, FrameRefs& f) {
  auto& menuObject = node(w, "Meny", nullptr);
  auto& meny = menuObject.add<C_Meny>();

  auto& bg = node(w, "BG", &menuObject);
  sprite(w, "Room", &bg, "menu_room", {scenery::kRoomX, scenery::kRoomY, kRoomZ});
  build_scenery(w, scenery::menuScenery(l.halfWidth), &bg);

  // The characters belong to the menu's background: the salon hides them
  // with it, so the chosen one stays behind when the salon opens.
  auto& players = node(w, "Players", &bg);
  const auto& arts = characterArt();
  for (int i = 0; i < 8; ++i) {
    BuiltCharacter c = build_character(w, &players, i, false);
    c.root->node().set_local_position({0.0f, 0.0f, kPlayerZ});
    box(*c.root, {1.1f, 1.95f}, {0.0f, -0.12f});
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
  const float hidden = l.halfWidth + 0.45f;
  const float shown = std::min(scenery::kArrowShownX, l.halfWidth - 0.55f);
  meny.c_arrowMenyLeft = &arrow(w, arrows, "ArrowForward", +1, shown, hidden);
  meny.c_arrowMenyRight = &arrow(w, arrows, "ArrowBack", -1, -shown, -hidden);

  auto& buttons = node(w, "Buttons", &menuObject);
  const float top = scenery::kButtonY;
  const float inset = std::min(scenery::kButtonInset, l.halfWidth * 0.3f);
  const float gap = 0.5f;
  meny.mg_button.push_back(
      &menu_button(w, buttons, "ButtonQuit", "btn_quit", E_UIEnum::Quit, {-l.halfWidth + inset, top}).gameObject());
  meny.mg_button.push_back(
      &menu_button(w, buttons, "ButtonRate", "btn_rate", E_UIEnum::Rate, {l.halfWidth - inset - gap, top})
           .gameObject());
  meny.mg_button.push_back(
      &menu_button(w, buttons, "ButtonKiro", "btn_kiro", E_UIEnum::Kiro, {l.halfWidth - inset, top}).gameObject());

  auto& particles = node(w, "Burst", &menuObject);
  meny.mp_particle.push_back(&burst(w, particles, "Sparks", "spark", {1.0f, 0.95f, 0.6f, 1.0f}, 2.3f, 0.1f));
  meny.mp_particle.push_back(&burst(w, particles, "Stars", "star", {1.0f, 1.0f, 1.0f, 1.0f}, 1.8f, 0.14f));
  meny.mp_particle.push_back(&burst(w, particles, "Hearts", "heart", {1.0f, 1.0f, 1.0f, 1.0f}, 1.4f, 0.13f));

  meny.mg_bg = &bg;
  f.manager->mc_Meny = &meny;
}

}  // namespace scene
