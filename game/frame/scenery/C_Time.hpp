#pragma once
#include <array>

#include "platform/core/Component.hpp"
#include "platform/base/Curve.hpp"
#include "platform/core/Node.hpp"

// The wall clock: hour and minute hands show the device's time; a third
// hand swings along an authored curve.
class C_Time : public eng::Component {
  ENG_COMPONENT(C_Time)
 public:
  std::array<eng::Ref<eng::Node>, 3> mt_arrowTime{};
  eng::Curve ac_rotate;
  float m_time = 0.0f;
  static constexpr float m_hours = 30.0f;
  static constexpr float m_minutes = 6.0f;

  void Update() override;
  void Describe(eng::Fields& f) override;
};
