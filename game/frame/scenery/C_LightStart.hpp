#pragma once
#include "platform/core/Component.hpp"
#include "platform/draw/SpriteView.hpp"

// Two lights that pulse together: alpha falls to 0 and rises to 1, slowly.
class C_LightStart : public eng::Component {
  ENG_COMPONENT(C_LightStart)
 public:
  eng::Ref<eng::SpriteView> ms_spriteRenderer_0;
  eng::Ref<eng::SpriteView> ms_spriteRenderer_1;
  float m_a = 0.0f;
  bool m_up = false;

  void Update() override;
  void Describe(eng::Fields& f) override;
};
