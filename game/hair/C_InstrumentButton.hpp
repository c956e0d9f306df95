#pragma once
#include <cstdint>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Node.hpp"

// One instrument icon on the table: a tap chooses its instrument (or puts it
// back), the chosen icon lifts and bobs over its shrinking shadow, and an
// idle icon twinkles now and then with a turning glare.
class C_InstrumentButton : public eng::Component {
  ENG_COMPONENT(C_InstrumentButton)
 public:
  eng::Ref<eng::Node> mt_transShadow;
  eng::Ref<eng::Node> mt_tarns;
  eng::Ref<eng::GameObject> mt_glare;
  bool _work = false;
  std::int32_t m_idInstrumet = 0;

  bool has_pointer_handler() const override { return true; }
  // A press that began on the icon ends: choose, or put back.
  void OnPointerUp() override;

  void f_DoneWork();
  // Glare on (twinkling from scratch) or off; the glare starts unscaled.
  void f_Wait(bool _wait);

  eng::Routine IEWork();
  eng::Routine IEDoneWork();
  eng::Routine IEWait();

  void Describe(eng::Fields& f) override;

  // The icon's opacity while its tool is in the hand: the copy at the
  // pointer is the one the child holds, the icon on the table only marks
  // where it goes back.
  static constexpr float kFaint = 0.33f;

 private:
  void f_Lift(float _step);
  // The icon drawn faint (true) or whole (false).
  void f_Faint(bool _faint);
};
