#pragma once
#include "platform/core/Component.hpp"
#include "platform/draw/Emitter.hpp"
#include "platform/core/Node.hpp"

// The shower: its water follows the pointer, turns the strands it touches
// and pops bubbles, but only above the middle of the screen.
class C_Shower : public eng::Component {
  ENG_COMPONENT(C_Shower)
 public:
  static constexpr eng::Vec2 kRest{0.0f, -1.0f};

  eng::Ref<eng::Emitter> mg_particle;
  eng::Ref<eng::Node> mt_trans;
  eng::Ref<eng::Emitter> mp_emision;

  void Update() override;
  void OnTriggerStay2D(eng::Collider2D& other) override;
  void Describe(eng::Fields& f) override;

 private:
  void f_Muve(float _x, float _y);
};
