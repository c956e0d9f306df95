#pragma once
#include <cstdint>

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/Component.hpp"
#include "platform/base/Curve.hpp"
#include "platform/core/Node.hpp"

// One carousel arrow: slides in, bobs while shown, slides out; a press
// swaps the character in its direction.
class C_ArrowMeny : public eng::Component {
  ENG_COMPONENT(C_ArrowMeny)
 public:
  eng::Ref<eng::BoxCollider2D> mc_collider;
  eng::Ref<eng::Node> mt_transArrow;
  eng::Curve ac_xMuve;
  eng::Curve ac_xMuveWait;
  eng::Ref<eng::Node> mt_trans;
  std::int32_t m_direction = 1;

  void f_StartGame();
  void f_ActivButton();
  void f_DiactivButton();
  eng::Routine IEActiv();
  eng::Routine IEWait();
  eng::Routine IEDiactiv();

  bool has_pointer_handler() const override { return true; }
  void OnPointerDown() override;
  void Describe(eng::Fields& f) override;
};
