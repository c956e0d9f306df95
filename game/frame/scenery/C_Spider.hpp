#pragma once
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/Component.hpp"
#include "platform/base/Curve.hpp"
#include "platform/draw/LineRenderer.hpp"
#include "platform/core/Node.hpp"

// A spider that lowers itself on its thread to a random place, hangs there
// for a while and climbs back. A tap makes a hanging spider climb at once.
class C_Spider : public eng::Component {
  ENG_COMPONENT(C_Spider)
 public:
  eng::Ref<eng::LineRenderer> ml_line;
  eng::Ref<eng::Node> mt_spider;
  eng::Ref<eng::Node> mt_parent;
  eng::Curve ac_muve;
  eng::Ref<eng::BoxCollider2D> mc_collider;
  eng::Vec2 m_randomPosX{0.0f, 0.0f};
  eng::Vec2 m_randomPosY{-0.5f, -0.3f};
  float m_time = 0.0f;
  float m_wait = 0.0f;

  void Update() override;
  void f_ChangePos();
  bool has_pointer_handler() const override { return true; }
  void OnPointerDown() override;
  void Describe(eng::Fields& f) override;
};
