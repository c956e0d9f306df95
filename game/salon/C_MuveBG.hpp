#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/base/Curve.hpp"
#include "platform/core/Node.hpp"

class C_ButtonBGMuve;

// The table under the salon chair and the background behind it: lays them
// out for the screen, slides them one slot per swipe or arrow press (the
// background by a smaller step), and tells the character and the instrument
// panel about every move.
class C_MuveBG : public eng::Component {
  ENG_COMPONENT(C_MuveBG)
 public:
  eng::Ref<C_ButtonBGMuve> c_buttonBGMuveLeft;
  eng::Ref<C_ButtonBGMuve> c_buttonBGMuveRight;
  eng::Ref<eng::Node> mt_bgTrans;
  eng::Ref<eng::Node> mt_tableTrans;
  std::vector<eng::Ref<eng::Node>> mt_instrument;
  eng::Curve ac_muveBG;
  eng::Curve ac_muveTable;
  std::vector<eng::Ref<eng::Node>> mt_targetMuve;
  float m_stepBGMuve = 0.0f;
  float m_stepTableMuve = 0.0f;
  float m_down = 0.0f;
  float m_up = 0.0f;
  bool m_clik = false;
  static inline eng::Ref<C_MuveBG> mc_this;

  void f_Init();
  void f_SetMuveBG(int _direction);
  void f_DiactivButtons();
  eng::Routine IEMuveBG();

  void Update() override;
  void Describe(eng::Fields& f) override;

 private:
  void f_SetPosDistance();
  void f_StartGame();
};
