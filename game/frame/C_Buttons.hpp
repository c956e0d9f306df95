#pragma once
#include "game/frame/E_UIEnum.hpp"
#include "platform/core/Component.hpp"
#include "platform/base/Curve.hpp"
#include "platform/core/Node.hpp"

// A game button: a press squeezes and pops it with a click, then performs
// its action. The salon's buttons also slide in and out.
class C_Buttons : public eng::Component {
  ENG_COMPONENT(C_Buttons)
 public:
  E_UIEnum e_enum = E_UIEnum::Home;
  eng::Ref<eng::Node> mt_trans;
  eng::Curve ac_xMuve;
  eng::Curve ac_yMuve;
  bool _activ = false;

  void f_ActivButtons();
  void f_DiactivButtons();

  bool has_pointer_handler() const override { return true; }
  void OnPointerDown() override;
  void Describe(eng::Fields& f) override;

  eng::Routine IEActiv();
  eng::Routine IEDiactiv();
  eng::Routine IEScaleButton();
};
