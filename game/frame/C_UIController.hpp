#pragma once
#include <vector>

#include "game/frame/C_BorderAuto.hpp"
#include "game/frame/C_Buttons.hpp"
#include "game/frame/E_UIEnum.hpp"
#include "platform/core/Component.hpp"

// The game buttons' controller: performs button actions, slides the salon's
// two buttons in and out, and places the side borders at start-up.
class C_UIController : public eng::Component {
  ENG_COMPONENT(C_UIController)
 public:
  std::vector<eng::Ref<C_Buttons>> c_buttons;
  std::vector<eng::Ref<C_BorderAuto>> c_border;
  static inline eng::Ref<C_UIController> mc_this;

  void f_Init();
  void f_ActivButtonGame();
  void f_DiactivButtonGame();
  void f_ClikButton(E_UIEnum e_enum);
  void OnFaderChange();
  void Describe(eng::Fields& f) override;
};
