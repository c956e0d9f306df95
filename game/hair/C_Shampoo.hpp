#pragma once
#include "platform/physics/Collider2D.hpp"
#include "platform/core/Component.hpp"

// The shampoo: wherever the pointer is held over a strand, a bubble appears
// on the hair.
class C_Shampoo : public eng::Component {
  ENG_COMPONENT(C_Shampoo)
 public:
  eng::Ref<eng::Collider2D> r_hit;

  void Update() override;
  void Describe(eng::Fields& f) override;
};
