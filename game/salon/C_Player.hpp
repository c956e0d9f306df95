#pragma once
#include <cstdint>
#include <vector>

#include "game/menu/C_Dress.hpp"
#include "platform/core/Animator.hpp"
#include "platform/core/Component.hpp"
#include "platform/base/Curve.hpp"
#include "platform/base/Math.hpp"

// The character in the salon chair: plays its body animations by trigger
// and decides what follows each one, speaks, wears one of its dresses, and
// takes the smaller, raised dress-up pose while the table shows the decor.
class C_Player : public eng::Component {
  ENG_COMPONENT(C_Player)
 public:
  // Animation indices and their trigger names.
  static constexpr int kAnimations = 8;
  static const char* const kTriggers[kAnimations];

  std::vector<eng::Ref<C_Dress>> c_dress;
  std::vector<float> m_workAnimation;
  eng::Curve ac_muveY;
  eng::Curve ac_scale;
  eng::Ref<eng::Animator> ma_anim;
  float m_workTime = 0.0f;
  std::int32_t m_idAnimation = 0;
  bool m_workInstrument = false;
  bool m_activDress = false;
  std::vector<eng::Vec3> m_decorPos;
  std::vector<eng::Vec3> m_decorScale;
  std::vector<float> m_decorRotation;
  static inline eng::Ref<C_Player> mc_this;
  std::int32_t m_startIdDress = 0;
  bool m_boy = false;

  void f_Init(int _idDress);
  void f_Idle();
  void f_WorkInstrument();
  void f_Happy();
  void f_Dressing();
  void f_Finish();
  void f_MuveTable(int _direction);
  // Puts on dress `_idDress` (all others off); with `_animation` the character reacts.
  void f_ActivDress(int _idDress, bool _animation);
  // Moves into (true) or out of (false) the dress-up pose.
  void f_ActivDress(bool _activ);

  void Describe(eng::Fields& f) override;

 private:
  void f_RandomAnimation(int _min, int _max);
  void f_Voice(int _min, int _max);
  eng::Routine IEWorkAnimation();
  eng::Routine IEActivDress();
};
