/*
 * Brings the scene up with the salon hidden, then turns it into the salon for one character. Start
 * initialises the shared controllers and hides the salon and every player; OnFaderChange takes the
 * player id from C_Meny, shows the salon and sets its parts up for that id; OnFaderEnd slides the
 * buttons in and frees input. Start must come first, as it registers mc_this and hides what
 * OnFaderChange later shows.
 */
#include "game/frame/C_GameMananger.hpp"

#include "sdk/services/KFirebase.hpp"
#include "sdk/services/KiroManager.hpp"

#include "game/frame/C_Saund.hpp"
#include "game/frame/C_UIController.hpp"
#include "game/frame/C_Variable.hpp"
#include "game/frame/Fader.hpp"
#include "game/frame/Registration.hpp"
#include "game/hair/C_HairController.hpp"
#include "game/hair/C_InstrumentController.hpp"
#include "game/hair/C_Particle.hpp"
#include "game/hair/C_Sprite.hpp"
#include "game/menu/C_Meny.hpp"
#include "game/salon/C_Player.hpp"
#include "game/salon/C_DecorInit.hpp"
#include "game/salon/C_MuveBG.hpp"
#include "game/photo/C_Photo.hpp"
#include "platform/draw/Assets.hpp"
#include "platform/core/Camera.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_GameMananger::Start() {
  f_Register(mc_this, this);
  // The first start after launch makes the SDK (and yields no manager):
  // the start-up analytics go out once per launch.
  if (!KiroManager::getInstance()) KFirebase::Init();
  mc_Variable->f_Init();
  mc_UIController->f_Init();
  mc_Sprite->f_Init();
  mc_Saund->f_Init();
  mc_Photo->f_Init();
  mc_Particle->f_Init();
  mc_fader->Init();
  mc_Meny->f_Init();

  // Pixel x 0 is turned into a world x, so the salon's root sits on the left screen edge whatever
  // the view's width.
  const eng::Vec3 leftEdge = world().main_camera()->screen_to_world({0.0f, 0.0f, 0.0f});
  eng::Node& game = mg_game->node();
  const eng::Vec3 g = game.position();
  game.set_position({leftEdge.x, g.y, g.z});
  for (auto& player : mg_player) player->set_active(false);
  const eng::Vec3 hp = mt_playerTransform->local_position();
  mt_playerTransform->set_local_position({0.0f, hp.y, hp.z});
  mg_game->set_active(false);
}

void C_GameMananger::OnFaderChange(int _idDecor) {
  const int idPlayer = C_Meny::mc_this->m_idPlayerActive;
  mg_game->set_active(true);
  mc_Meny->f_OffBG();
  mc_MuveBG->f_Init();
  mC_InstrumentController->f_Init();
  mC_DecorInit->f_Init(idPlayer, _idDecor);
  // One id picks from both mg_player and c_player, so the two lists must keep the same order. at()
  // throws on an id outside them, a negative one included, since the cast makes it huge.
  mg_player.at(static_cast<std::size_t>(idPlayer))->set_active(true);
  c_player.at(static_cast<std::size_t>(idPlayer))->f_Init(_idDecor);
  mC_HairController->f_Init(idPlayer);
  StartRoutine("IEPlayerMuve", IEPlayerMuve());
  mc_Photo->f_SetTarget(idPlayer);
  // The menu is not drawn in the salon: its art gives its room to the salon's.
  eng::Assets::instance().drop_undrawn();
}

void C_GameMananger::OnFaderEnd() {
  C_UIController::mc_this->f_ActivButtonGame();
  // The hold is freed as the slide begins, not when it ends: at 1.5 per second the buttons need
  // about 0.67 s.
  C_Variable::mc_this->f_ClikFree(E_ClikHold::Choise);
}

eng::Routine C_GameMananger::IEPlayerMuve() {
  float step = 0.0f;
  do {
    // The step grows before the curve is read, so with 0.25 s frames x takes the curve's values at
    // 0.25, 0.5, 0.75 and 1.0, never at 0.
    step = step + eng::frame_time();
    const eng::Vec3 p = mt_playerTransform->local_position();
    mt_playerTransform->set_local_position({ac_playerMuve.evaluate(step), p.y, p.z});
    co_await eng::next_frame();
  } while (step < 1.0f);
}

void C_GameMananger::Describe(eng::Fields& f) {
  f.refs("mg_player", mg_player, 8);
  f.refs("c_player", c_player, 8);
  f.ref("mt_playerTransform", mt_playerTransform);
  f.ref("mg_game", mg_game);
  f.ref("mc_Variable", mc_Variable);
  f.ref("mc_UIController", mc_UIController);
  f.ref("mc_Sprite", mc_Sprite);
  f.ref("mc_Saund", mc_Saund);
  f.ref("mc_Photo", mc_Photo);
  f.ref("mc_Particle", mc_Particle);
  f.ref("mc_Meny", mc_Meny);
  f.ref("mC_InstrumentController", mC_InstrumentController);
  f.ref("mC_HairController", mC_HairController);
  f.ref("mc_MuveBG", mc_MuveBG);
  f.ref("mC_DecorInit", mC_DecorInit);
  f.ref("mc_fader", mc_fader);
  f.curve("ac_playerMuve", ac_playerMuve);
  f.ref("mc_this", mc_this, true);
}
