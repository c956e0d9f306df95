/*
 * Slides the salon's two buttons in and out, starts the two side borders and carries out a
 * button's action once its press animation is done. C_Buttons passes its e_enum to f_ClikButton,
 * which hands the work on to the SDK manager, the fader or the photo controller.
 */
#include "game/frame/C_UIController.hpp"

#include "sdk/services/KiroManager.hpp"

#include "game/frame/C_GameMananger.hpp"
#include "game/frame/C_Variable.hpp"
#include "game/frame/Fader.hpp"
#include "game/frame/Registration.hpp"
#include "game/photo/C_Photo.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_UIController::f_Init() {
  f_Register(mc_this, this);
  c_border.at(0)->f_Start();
  c_border.at(1)->f_Start();
}

void C_UIController::f_ActivButtonGame() {
  c_buttons.at(0)->f_ActivButtons();
  c_buttons.at(1)->f_ActivButtons();
}

void C_UIController::f_DiactivButtonGame() {
  c_buttons.at(0)->f_DiactivButtons();
  c_buttons.at(1)->f_DiactivButtons();
}

void C_UIController::f_ClikButton(E_UIEnum e_enum) {
  switch (e_enum) {
    case E_UIEnum::Quit:
      // Quit, Rate and Kiro free the Button hold before acting; Home and Photo do not free it
      // here. Without a KiroManager the press then does nothing more.
      C_Variable::mc_this->f_ClikFree(E_ClikHold::Button);
      if (KiroManager* m = KiroManager::getInstance()) m->AppTryQuit();
      break;
    case E_UIEnum::Rate:
      C_Variable::mc_this->f_ClikFree(E_ClikHold::Button);
      if (KiroManager* m = KiroManager::getInstance()) m->f_ForGrownUps(&DazuVazovi::Main::KManager::RateApp);
      break;
    case E_UIEnum::Kiro:
      C_Variable::mc_this->f_ClikFree(E_ClikHold::Button);
      if (KiroManager* m = KiroManager::getInstance()) m->f_ForGrownUps(&DazuVazovi::Main::KManager::OpenSite);
      break;
    case E_UIEnum::Home:
      // The scene is reloaded from the fader's callback, not on the press itself.
      C_GameMananger::mc_this->mc_fader->Show(OnFaderShow::bind(this, &C_UIController::OnFaderChange), nullptr);
      break;
    case E_UIEnum::Photo:
      C_Photo::mc_this->f_Photo();
      break;
  }
}

void C_UIController::OnFaderChange() { world().load_scene(0); }

void C_UIController::Describe(eng::Fields& f) {
  f.shown("mc_this", static_cast<bool>(mc_this));
  f.refs("c_buttons", c_buttons, 2);
  f.refs("c_border", c_border, 2);
  f.ref("mc_this", mc_this, true);
}
