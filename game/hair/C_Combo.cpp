#include "game/hair/C_Combo.hpp"

#include <algorithm>
#include <cstdint>

#include "game/hair/C_Hair.hpp"
#include "game/hair/C_HairController.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/GameObject.hpp"

// Room for every strand of a head in the depth list, taken once.
C_Combo::C_Combo() { l_hairListCombo.reserve(32); }

void C_Combo::f_Pull(C_Hair& _hair) { _hair.f_Combo(m_pos); }

void C_Combo::f_Held() {
  if (l_hairList.empty() && !l_hairListCombo.empty()) {
    // The comb has left every strand: the stroke's depth list is dropped.
    l_hairListCombo.clear();
    C_HairController::mc_this->f_DoneCombo();
  }
  for (auto& hair : l_hairListCombo)
    if (hair) hair->f_ComboPos(m_pos);
}

void C_Combo::f_Touch(C_Hair& _hair) {
  if (_hair.m_usedCombo) return;
  l_hairListCombo.push_back(&_hair);
  _hair.m_usedCombo = true;
}

void C_Combo::f_Done() {
  l_hairListCombo.clear();
  C_HairController::mc_this->f_DoneCombo();
}

void C_Combo::OnTriggerExit2D(eng::Collider2D& other) {
  if (!other.compare_tag("Hair")) return;
  C_Hair* hair = other.gameObject().get<C_Hair>();
  if (!hair) return;
  std::erase_if(l_hairList, [hair](const eng::Ref<C_Hair>& h) { return h.get() == hair; });
  // m_usedCombo stays set because the strand is still in the depth list; clearing it here would
  // let a second touch list it twice.
  hair->m_used = false;
}

void C_Combo::Describe(eng::Fields& f) {
  f_DescribeGrab(f);
  f.shown("l_hairListCombo", static_cast<std::int32_t>(l_hairListCombo.size()));
  f.value("m_pos", m_pos);
}
