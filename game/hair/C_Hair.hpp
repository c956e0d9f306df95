#pragma once
#include <cstdint>

#include "platform/core/Component.hpp"
#include "platform/base/Math.hpp"
#include "platform/core/Node.hpp"
#include "platform/draw/SpriteView.hpp"

// One hair strand: a sprite hanging from its pivot node. The tools turn it
// towards or away from the pointer, stretch and cut it, mirror it, move it
// in depth and swap its form or colour; it keeps its rest length, its depth
// target and its form and colour ids between the tools' calls.
class C_Hair : public eng::Component {
  ENG_COMPONENT(C_Hair)
 public:
  float m_xScale = 0.0f;
  float m_yScaleHair = 0.0f;
  float m_zPosTarget = 0.0f;
  float m_time = 0.0f;
  eng::Ref<eng::Node> mt_trans;
  eng::Ref<eng::Node> mt_transParent;
  eng::Ref<eng::SpriteView> ms_hair;
  std::int32_t m_idPlaice = 0;
  std::int32_t m_idColor = 0;
  bool m_used = false;
  bool m_usedCombo = false;

  // Reads the ids from the shown sprite, hands the pivot's length over to the
  // strand and picks the depth target from the front (zF) and middle (zC) depths.
  C_Hair* f_Activ(float _zPosForvard, float _zPosCenter);
  void f_Shower(eng::Vec2 _pos);
  void f_Towel(eng::Vec3 _pos);
  void f_DoneTowel();
  void f_Combo(eng::Vec3 _pos);
  void f_ComboPos(eng::Vec3 _pos);
  // Shortens the strand by the frame time's share; returns its colour id.
  int f_Scissors();
  void f_UsedHairdryer(eng::Vec3 pos);
  void f_HairExtensions();
  void f_SetPlaice(int idPlaice);
  void f_SetColor(int idColor);

  void Describe(eng::Fields& f) override;

 private:
  // Towel and comb: turn to the pointer, stretch after it, spring back to `back`.
  void f_Follow(eng::Vec3 _pos, float back);
  void f_SetLength(float y);
  float f_Length() const { return mt_trans->local_scale().y; }
  void f_PivotZ(float z);
};
