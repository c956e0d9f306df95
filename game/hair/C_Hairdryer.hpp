#pragma once
#include "platform/core/Component.hpp"
#include "platform/draw/Emitter.hpp"
#include "platform/core/Node.hpp"

// The hairdryer: follows the pointer and, while it is beside the head, blows:
// every strand turns away from it and flutters, and the bubbles fly off one
// by one, the air stream pointing from the dryer at the head.
class C_Hairdryer : public eng::Component {
  ENG_COMPONENT(C_Hairdryer)
 public:
  // The band of world heights in which the dryer blows (both ends excluded).
  static constexpr float kLowest = -0.4f;
  static constexpr float kHighest = 0.85f;

  eng::Ref<eng::Node> mt_transParticle;
  eng::Ref<eng::Emitter> mp_particle;
  eng::Ref<eng::Emitter> mp_emission;

  void Update() override;
  void Describe(eng::Fields& f) override;
};
