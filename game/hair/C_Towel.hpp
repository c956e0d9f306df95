#pragma once
#include "game/hair/C_HairGrab.hpp"

// The towel: grabs every strand its stroke touches and pulls it after the
// pointer until the stroke ends, then lets the whole head spring back.
class C_Towel : public C_HairGrab {
  ENG_COMPONENT(C_Towel)
 public:
  void Describe(eng::Fields& f) override;

 protected:
  E_Tool f_Tool() const override { return E_Tool::Towel; }
  void f_Pull(C_Hair& _hair) override;
  void f_Done() override;
};
