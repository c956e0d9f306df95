#pragma once
#include "platform/physics/Collider2D.hpp"
#include "platform/core/Component.hpp"
#include "platform/base/Math.hpp"

// One shampoo bubble: breathes while it sits on the hair, pops when a tool
// touches it, flies off when the dryer blows it.
class C_Buble : public eng::Component {
  ENG_COMPONENT(C_Buble)
 public:
  void f_Work();
  void f_Shower();
  void f_Hairbray(eng::Vec3 _pos);

  // Every tool pops the bubbles it touches: true when `_other` was a bubble.
  static bool f_Pop(eng::Collider2D& _other);

  eng::Routine IEWork();
  eng::Routine IEWorkClear();
  eng::Routine IEHairbray();

  void Describe(eng::Fields& f) override;

 private:
  void f_Collider(bool _on);
  void f_Scale(float _step);
};
