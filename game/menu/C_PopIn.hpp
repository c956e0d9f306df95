#pragma once
#include "platform/core/Component.hpp"
#include "platform/base/Curve.hpp"
#include "platform/core/Routine.hpp"

// Makes a character pop in whenever it is shown: its node grows from small
// with a squash and a stretch, its feet staying on the floor. It pops at its
// Start (the first showing) and each time its object is made active again.
class C_PopIn : public eng::Component {
  ENG_COMPONENT(C_PopIn)
 public:
  eng::Ref<eng::Node> mt_trans;  // the node that pops (scaled and lifted)
  eng::Curve ac_scaleX;          // x-scale over the pop's time 0..1
  eng::Curve ac_scaleY;          // y-scale over 0..1
  float m_duration = 0.4f;       // seconds
  float m_groundY = -1.1f;       // local y of the feet below the node's pivot; stays put
  float m_restY = 0.0f;          // the node's local y at rest, read before the first pop
  bool m_restRead = false;

  void Start() override;
  void OnEnable() override;
  void Describe(eng::Fields& f) override;
  // Shows the pose at time t (0..1) of the pop.
  void f_Pose(float t);

 private:
  eng::Routine IEPop();
};
