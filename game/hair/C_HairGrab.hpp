#pragma once
#include <vector>

#include "game/hair/C_StrokeTrail.hpp"
#include "game/hair/Instruments.hpp"
#include "platform/core/Component.hpp"
#include "platform/physics/EdgeCollider2D.hpp"

class C_Hair;

// What the towel and the comb share: a short stroke trail on an edge
// collider that collects every free strand it touches, pulls the collected
// strands after the pointer while the stroke moves, pops the bubbles it
// passes and lets the strands go when the stroke ends. Each tool says how a
// strand is pulled and what the release does to the head.
class C_HairGrab : public eng::Component {
 public:
  static constexpr std::size_t kTrail = 5;

  // The trail's edge primed; a press starts an empty trail, each step of a
  // held stroke pulls the held strands, the release lets them go.
  void Start() override;
  void Update() override;
  // A strand not held yet is held from now on.
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerStay2D(eng::Collider2D& other) override;
  // Put down in the middle of a stroke (the stroke ended on a table icon,
  // which chose another instrument before this tool saw the release): the
  // stroke ends here, so no strand stays held.
  void OnDisable() override;

  eng::Ref<eng::EdgeCollider2D> e_dge;
  C_StrokeTrail l_pointsList{kTrail};
  std::vector<eng::Ref<C_Hair>> l_hairList;
  eng::Vec3 m_pos{0.0f};

 protected:
  C_HairGrab();

  // The tool whose work sound plays while held strands are pulled.
  virtual E_Tool f_Tool() const = 0;
  // One held strand follows the stroke to m_pos.
  virtual void f_Pull(C_Hair& _hair) = 0;
  // After the held strands were pulled (or none was held) on a stroke step.
  virtual void f_Held() {}
  // A strand the trail touched, after it was collected if it was free.
  virtual void f_Touch(C_Hair&) {}
  // The stroke ended, the held strands are let go and the sound stopped.
  virtual void f_Done() = 0;

  // e_dge, l_pointsList and l_hairList, in that order.
  void f_DescribeGrab(eng::Fields& f);
};
