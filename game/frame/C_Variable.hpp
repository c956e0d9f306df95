#pragma once
#include <cstdint>
#include <vector>

#include "game/frame/E_ClikHold.hpp"
#include "platform/core/Component.hpp"
#include "platform/base/Curve.hpp"
#include "platform/base/Math.hpp"

// Shared state: the input gates, the table's scroll state, the hair palette
// and the motion curves of instruments and decor pieces.
class C_Variable : public eng::Component {
  ENG_COMPONENT(C_Variable)
 public:
  eng::Curve ac_muveInstrument;
  eng::Curve ac_muveInstrumentReturn;
  eng::Curve ac_schadowInstrument;
  eng::Curve ac_schadowInstrumenReturnt;
  eng::Curve ac_muveDecorX;
  eng::Curve ac_muveDecorY;
  eng::Curve ac_returnDecorX;
  eng::Curve ac_returnDecorY;
  std::vector<eng::Color> mc_hairColor;
  std::int32_t m_idMuveTable = 0;
  bool m_muveTable = false;
  bool m_workInstrument = false;
  // The input gate: true only while no hold is left (see f_ClikHold).
  bool m_clik = false;
  bool m_muveDecor = false;
  // The holds keeping `m_clik` closed, one bit per E_ClikHold.
  std::int32_t m_clikHolds = 0;
  static inline eng::Ref<C_Variable> mc_this;

  void f_Init();
  // Input waits for `_hold` to be freed: `m_clik` closes at once.
  void f_ClikHold(E_ClikHold _hold);
  // `_hold` is over; `m_clik` opens when no other hold is left.
  void f_ClikFree(E_ClikHold _hold);
  bool f_ClikHeld(E_ClikHold _hold) const { return (m_clikHolds & static_cast<std::int32_t>(_hold)) != 0; }
  // Whether a press may act now: the gate of the registered shared state is
  // open. False also before start-up has registered one (a press in the first
  // frame of a scene reaches handlers before the scene has started).
  static bool f_ClikOpen() {
    const C_Variable* v = mc_this.get();
    return v && v->m_clik;
  }

  // A hold for as long as this object lives. A routine that keeps input
  // closed while it runs declares one first, so that the hold is also freed
  // when the routine is stopped or fails.
  class ClikHold {
   public:
    explicit ClikHold(E_ClikHold _hold);
    ~ClikHold();
    ClikHold(const ClikHold&) = delete;
    ClikHold& operator=(const ClikHold&) = delete;

   private:
    eng::Ref<C_Variable> mc_variable;
    E_ClikHold m_hold;
  };
  void f_SetMuve();
  float f_MuveInstrument(float _step) const { return ac_muveInstrument.evaluate(_step); }
  float f_Shadow(float _step) const { return ac_schadowInstrument.evaluate(_step); }
  void f_SetReturnInstrument(float _instrument, float _shadow);
  float f_ReturnInstrument(float _step) const { return ac_muveInstrumentReturn.evaluate(_step); }
  float f_ReturnShadow(float _step) const { return ac_schadowInstrumenReturnt.evaluate(_step); }
  void f_SteMuveDecor(eng::Vec2 _startPos, eng::Vec2 _donePos);
  void f_SteReturnDecor(eng::Vec2 _startPos, eng::Vec2 _donePos);
  eng::Vec2 f_MuveDecor(float _step) const;
  eng::Vec2 f_ReturnDecor(float _step) const;

  void Describe(eng::Fields& f) override;
};
