#pragma once
#include <cstdint>

#include "platform/core/Component.hpp"
#include "platform/base/Curve.hpp"
#include "platform/core/Node.hpp"

// One of the two table arrows: slides in and out along its local x, wiggles
// its arrow picture while shown, and asks the table for a scroll when pressed.
class C_ButtonBGMuve : public eng::Component {
  ENG_COMPONENT(C_ButtonBGMuve)
 public:
  eng::Ref<eng::Node> mt_trans;
  eng::Ref<eng::Node> mt_transArrow;
  eng::Curve ac_muve;
  eng::Curve ac_wait;
  bool _activ = false;
  std::int32_t _direction = 0;

  void f_ActivButton();
  void f_DiactivButton();
  eng::Routine IEActivButton();
  eng::Routine IEDiactivButton();
  eng::Routine IEWait();

  bool has_pointer_handler() const override { return true; }
  void OnPointerDown() override;
  void Describe(eng::Fields& f) override;
};
