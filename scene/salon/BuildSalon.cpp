#include "game/frame/C_Buttons.hpp"
#include "game/frame/C_GameMananger.hpp"
#include "game/frame/C_UIController.hpp"
#include "game/hair/C_HairController.hpp"
#include "game/hair/C_Sprite.hpp"
#include "game/menu/C_Dress.hpp"
#include "game/photo/C_Photo.hpp"
#include "game/salon/C_DecorInit.hpp"
#include "game/salon/C_MuveBG.hpp"
#include "game/salon/C_Player.hpp"
#include "scene/photo/PhotoParts.hpp"
#include "scene/salon/SalonParts.hpp"
#include "scene/SceneParts.hpp"
#include "scene/hair/HairBuild.hpp"
#include "scene/salon/PlayerBuild.hpp"

namespace scene {

namespace {

using eng::Curve;

// The character sits behind the table and the pieces lying on it (whose
// front strands come forward by up to 0.35), in front of the chair.
constexpr float kPlayerZ = 0.8f;
// Behind the strands a tool sends to the back of the head (middle depth + 1).
constexpr float kChairZ = kPlayerZ + 1.2f;
// The character's neck, where C_Player.f_Init puts it (local y -0.8), sits
// this high on the stage.
constexpr float kHolderY = 0.8f;
// Room kept between a character's top and the screen's top edge.
constexpr float kTopRoom = 0.07f;
constexpr float kButtonZ = -3.0f;
constexpr float kButtonShownY = 1.0f;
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
  // The wall behind the chair (with the clock, the clouds in its window, the
  // spider, the cat and the two lights on it) and the table with its slots
  // and arrows.
  const TableRefs table = build_table(w, l, stage, f);
  f.manager->mc_MuveBG = table.muve;
  sprite(w, "Chair", &stage, "chair", {cx, -0.55f, kChairZ});
  auto& holder = node(w, "PlayerHolder", &stage, {0.0f, kHolderY, kPlayerZ});
  f.manager->mt_playerTransform = &holder.node();
  std::vector<BuiltCharacter> characters;
  for (int i = 0; i < 8; ++i) {
    BuiltCharacter c = build_character(w, &holder, i, true);
    c.root->node().set_local_position({0.0f, -0.8f, 0.0f});
    // Authored wearing its first dress; the others wait on the rack.
    for (std::size_t d = 1; d < c.dresses.size(); ++d) c.dresses[d]->f_Dress(false);
    // Whole on the screen, ears and hair tips too, seated and in the
    // dress-up pose (neck raised to 0.4, scaled 0.7), with room for a hop.
    fit_under(c, kHolderY - 0.8f, 1.0f, l.halfHeight, kTopRoom);
    fit_under(c, kHolderY - 0.4f, 0.7f, l.halfHeight, kTopRoom);
    f.manager->mg_player.push_back(c.root);
    f.manager->c_player.push_back(&add_salon_player(c, i));
    characters.push_back(c);
  }
  f.manager->mc_Sprite = &build_hair_sprites(w, nullptr);
  f.manager->mC_HairController = &build_hair_sets(w, nullptr, characters);
  // The character slides in from the left and settles in the middle.
  f.manager->ac_playerMuve = Curve{{0.0f, -1.0f, 0.0f, 0.0f},
                                   {0.7f, cx + 0.08f, 0.0f, 0.0f},
                                   {1.0f, cx, 0.0f, 0.0f}};

  // Decor pieces, the dress rack and the hearts over the character.
  f.manager->mC_DecorInit = &build_decor(w, l, table, characters, stage);
  // The photo that ends the visit, with a face mark on every character.
  f.manager->mc_Photo = &build_photo(w, l, *table.table, characters);

  build_instruments(w, l, f, table.slots);

  f.ui->c_buttons.push_back(&salon_button(w, stage, "ButtonHome", "btn_home", E_UIEnum::Home, 0.62f));
  f.ui->c_buttons.push_back(&salon_button(w, stage, "ButtonPhoto", "btn_photo", E_UIEnum::Photo, 2.0f * cx - 0.62f));
  f.manager->mg_game = &stage;
}

}  // namespace scene
