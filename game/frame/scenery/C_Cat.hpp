#pragma once
#include "platform/core/Animator.hpp"
#include "platform/core/Component.hpp"

// The cat: a tap (while input is open) makes it mew and play its "tap" motion.
class C_Cat : public eng::Component {
  ENG_COMPONENT(C_Cat)
 public:
  eng::Ref<eng::Animator> ma_anim;

  bool has_pointer_handler() const override { return true; }
  void OnPointerDown() override;
  void Describe(eng::Fields& f) override;
};
