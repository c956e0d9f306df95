#pragma once
#include <cstdint>
#include <vector>

#include "game/menu/C_Dress.hpp"
#include "platform/core/Animator.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Node.hpp"

// A character on the menu carousel: wears a dress drawn at random, reacts
// when it becomes current, and starts the way into the salon when pressed.
class C_PlayerStart : public eng::Component {
  ENG_COMPONENT(C_PlayerStart)
 public:
  std::vector<eng::Ref<C_Dress>> c_dress;
  eng::Ref<eng::Node> mt_trans;
  eng::Ref<eng::Animator> ma_anim;
  std::int32_t m_idDress = 0;
  std::int32_t m_idPlayer = 0;
  bool m_isBoy = false;

  void f_Init();
  void f_Choise();
  void OnFaderChange();
  void OnFaderEnd();
  eng::Routine IEClik();

  bool has_pointer_handler() const override { return true; }
  void OnPointerDown() override;
  void Describe(eng::Fields& f) override;
};
