#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Curve.hpp"
#include "platform/Math.hpp"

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
  bool m_clik = false;
  bool m_muveDecor = false;
  static inline eng::Ref<C_Variable> mc_this;

  void f_Init();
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
