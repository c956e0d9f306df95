/*
 * Builds the salon stage under one root node and hands its parts to the manager and the UI
 * controller through `f`, so `f.manager` and `f.ui` must be set beforehand. Horizontal places
 * derive from the layout's half width and so follow the screen's shape. The motion curves are only
 * stored here.
 */
#include "game/frame/C_Buttons.hpp"
#include "game/frame/C_GameMananger.hpp"
#include "game/frame/C_UIController.hpp"
#include "platform/Assets.hpp"
#include "scene/SceneParts.hpp"

namespace scene {

namespace {

using eng::Curve;

constexpr float kSalonBackZ = 5.0f;
constexpr float kChairZ = 0.5f;
constexpr float kTableZ = -1.0f;
constexpr float kButtonZ = -3.0f;
constexpr float kButtonShownY = 1.0f;
// With a half height of 1.25 the button's 0.4 high box reaches down to 1.35, so it starts wholly
// above the screen.
constexpr float kButtonHiddenY = 1.55f;

// A salon button that drops in from above the screen with a little bounce.
C_Buttons& salon_button(eng::World& w, eng::GameObject& stage, const char* name, const char* art, E_UIEnum action,
                        float x) {
  auto& view = sprite(w, name, &stage, art, {x, kButtonHiddenY, kButtonZ});
  auto& o = view.gameObject();
  box(o, {0.4f, 0.4f});
  auto& b = o.add<C_Buttons>();
  b.e_enum = action;
  b.mt_trans = &o.node();
  b.ac_xMuve = Curve::flat({{0.0f, x}, {1.0f, x}});
  // Drops from 1.55 past its rest to 0.95 at time 0.72, then rises to 1.0; that overshoot is the
  // bounce.
  b.ac_yMuve = Curve{{0.0f, kButtonHiddenY, 0.0f, 0.0f},
                     {0.72f, kButtonShownY - 0.05f, 0.0f, 0.0f},
                     {1.0f, kButtonShownY, 0.0f, 0.0f}};
  return b;
}

}  // namespace

void build_salon(eng::World& w, const Layout& l, FrameRefs& f) {
  // The stage is authored from the left screen edge: local x 0 is that edge.
  auto& stage = node(w, "Game", nullptr);
  const float cx = l.halfWidth;
  auto& assets = eng::Assets::instance();
  const bool salonArt = assets.has_sprite("salon_wall");
  if (salonArt) {
    auto& wall = sprite(w, "SalonWall", &stage, "salon_wall", {0.0f, 0.0f, kSalonBackZ});
    (void)wall;
  } else {
    sprite(w, "SalonWall", &stage, "menu_room", {cx, 0.0f, kSalonBackZ});
  }
  if (assets.has_sprite("chair")) sprite(w, "Chair", &stage, "chair", {cx, 0.1f, kChairZ});

  auto& holder = node(w, "PlayerHolder", &stage);
  f.manager->mt_playerTransform = &holder.node();
  for (int i = 0; i < 8; ++i) {
    BuiltCharacter c = build_character(w, &holder, i, true);
    // Pushed in loop order, so the list follows the character index.
    f.manager->mg_player.push_back(c.root);
  }
  // The character slides in from the left and settles in the middle.
  f.manager->ac_playerMuve = Curve{{0.0f, -1.0f, 0.0f, 0.0f},
                                   {0.7f, cx + 0.08f, 0.0f, 0.0f},
                                   {1.0f, cx, 0.0f, 0.0f}};

  if (assets.has_sprite("table")) {
    for (int s = 0; s < 8; ++s) {
      const std::string name = "Table_" + std::to_string(s);
      // Tables stand one screen width (2 * cx) apart: with cx 2, table 0 is at x 2 and table 1 at
      // x 6, each centred on its own screen.
      sprite(w, name.c_str(), &stage, "table", {cx + 2.0f * cx * static_cast<float>(s), -0.6f, kTableZ});
    }
  }

  f.ui->c_buttons.push_back(&salon_button(w, stage, "ButtonHome", "btn_home", E_UIEnum::Home, 0.62f));
  // 2 * cx is the right edge, so this mirrors the home button's 0.62 inset.
  f.ui->c_buttons.push_back(&salon_button(w, stage, "ButtonPhoto", "btn_photo", E_UIEnum::Photo, 2.0f * cx - 0.62f));
  f.manager->mg_game = &stage;
}

}  // namespace scene
