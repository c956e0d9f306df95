#include "game/hair/C_Towel.hpp"

#include "game/hair/C_Hair.hpp"
#include "game/hair/C_HairController.hpp"
#include "platform/core/Fields.hpp"

void C_Towel::f_Pull(C_Hair& _hair) { _hair.f_Towel(m_pos); }

void C_Towel::f_Done() { C_HairController::mc_this->f_DoneTowel(); }

void C_Towel::Describe(eng::Fields& f) {
  f_DescribeGrab(f);
  f.value("m_pos", m_pos);
}
