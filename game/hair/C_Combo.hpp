#pragma once
#include <vector>

#include "game/hair/C_HairGrab.hpp"

// The comb: the strands its stroke touches follow the pointer, a little
// stretched, and every strand touched since it last touched none moves
// forward or back with the pointer's distance.
class C_Combo : public C_HairGrab {
  ENG_COMPONENT(C_Combo)
 public:
  std::vector<eng::Ref<C_Hair>> l_hairListCombo;

  C_Combo();
  // A strand the trail leaves is let go (it keeps its depth in the stroke).
  void OnTriggerExit2D(eng::Collider2D& other) override;
  void Describe(eng::Fields& f) override;

 protected:
  E_Tool f_Tool() const override { return E_Tool::Combo; }
  void f_Pull(C_Hair& _hair) override;
  void f_Held() override;
  void f_Touch(C_Hair& _hair) override;
  void f_Done() override;
};
