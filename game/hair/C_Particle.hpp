#pragma once
#include "platform/core/Component.hpp"
#include "platform/draw/Emitter.hpp"
#include "platform/core/Node.hpp"

// The chosen instrument's sparkle, and a node that follows the pointer while
// it is held and waits below the screen otherwise.
class C_Particle : public eng::Component {
  ENG_COMPONENT(C_Particle)
 public:
  static constexpr eng::Vec2 kRest{0.0f, -3.0f};

  eng::Ref<eng::Emitter> mp_particle;
  eng::Ref<eng::Emitter> mp_emmision;
  eng::Ref<eng::Node> mt_trans;
  static inline eng::Ref<C_Particle> mc_this;

  void f_Init();
  void Update() override;
  // The sparkle sits on `_instrument` and sparkles.
  void f_SetWorkInstrument(eng::Node& _instrument);
  void f_DoneWorkInstrument();

  void Describe(eng::Fields& f) override;
};
