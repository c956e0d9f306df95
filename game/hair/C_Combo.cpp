#include "game/hair/C_Combo.hpp"

#include <algorithm>
#include <cstdint>

#include "game/frame/C_Saund.hpp"
#include "game/hair/C_Buble.hpp"
#include "game/hair/C_Hair.hpp"
#include "game/hair/C_HairController.hpp"
#include "game/hair/PointerWorld.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

// Room for every strand of a head in both lists, taken once.
C_Combo::C_Combo() {
  l_hairList.reserve(32);
  l_hairListCombo.reserve(32);
}

void C_Combo::Start() { l_pointsList.f_Prime(*e_dge); }

void C_Combo::Update() {
  const eng::Pointer& pointer = world().pointer();
  if (pointer.pressed) {
    l_pointsList.f_Clear();
  } else if (pointer.held) {
    m_pos = f_PointerWorld(world());
    if (!l_pointsList.f_Add({m_pos.x, m_pos.y}, *e_dge)) return;
    if (!l_hairList.empty()) {
      for (auto& hair : l_hairList)
        if (hair) hair->f_Combo(m_pos);
      C_Saund::mc_this->f_WorkInstrument(2);
    } else if (!l_hairListCombo.empty()) {
      // The comb has left every strand: the stroke's depth list is dropped.
      l_hairListCombo.clear();
      C_HairController::mc_this->f_DoneCombo();
    }
    for (auto& hair : l_hairListCombo)
      if (hair) hair->f_ComboPos(m_pos);
  } else if (pointer.released) {
    l_hairList.clear();
    l_hairListCombo.clear();
    C_Saund::mc_this->f_StopInstrument();
    C_HairController::mc_this->f_DoneCombo();
    l_pointsList.f_Release(*e_dge);
  }
}

void C_Combo::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!other.compare_tag("Hair")) return;
  C_Hair* hair = other.gameObject().get<C_Hair>();
  if (!hair) return;
  if (!hair->m_used) {
    l_hairList.push_back(hair);
    hair->m_used = true;
  }
  if (!hair->m_usedCombo) {
    l_hairListCombo.push_back(hair);
    hair->m_usedCombo = true;
  }
}

void C_Combo::OnTriggerStay2D(eng::Collider2D& other) { C_Buble::f_Pop(other); }

void C_Combo::OnTriggerExit2D(eng::Collider2D& other) {
  if (!other.compare_tag("Hair")) return;
  C_Hair* hair = other.gameObject().get<C_Hair>();
  if (!hair) return;
  std::erase_if(l_hairList, [hair](const eng::Ref<C_Hair>& h) { return h.get() == hair; });
  hair->m_used = false;
}

void C_Combo::Describe(eng::Fields& f) {
  f.ref("e_dge", e_dge);
  f.shown("l_pointsList", static_cast<std::int32_t>(l_pointsList.f_Count()));
  f.shown("l_hairList", static_cast<std::int32_t>(l_hairList.size()));
  f.shown("l_hairListCombo", static_cast<std::int32_t>(l_hairListCombo.size()));
  f.value("m_pos", m_pos);
}
