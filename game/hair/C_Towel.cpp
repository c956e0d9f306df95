#include "game/hair/C_Towel.hpp"

#include "game/frame/C_Saund.hpp"
#include "game/hair/C_Buble.hpp"
#include "game/hair/C_Hair.hpp"
#include "game/hair/C_HairController.hpp"
#include "platform/core/Camera.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

// Room for every strand of a head, taken once.
C_Towel::C_Towel() { l_hairList.reserve(32); }

void C_Towel::Start() { l_pointsList.f_Prime(*e_dge); }

void C_Towel::Update() {
  const eng::Pointer& pointer = world().pointer();
  if (pointer.pressed) {
    l_pointsList.f_Clear();
  } else if (pointer.held) {
    m_pos = world().main_camera()->screen_to_world({pointer.screen.x, pointer.screen.y, 0.0f});
    // A pointer resting on a point already in the trail ends the frame here, with no pull and no
    // sound request.
    if (!l_pointsList.f_Add({m_pos.x, m_pos.y}, *e_dge)) return;
    if (!l_hairList.empty()) {
      for (auto& hair : l_hairList)
        if (hair) hair->f_Towel(m_pos);
      C_Saund::mc_this->f_WorkInstrument(2);
    }
  } else if (pointer.released) {
    l_hairList.clear();
    C_Saund::mc_this->f_StopInstrument();
    C_HairController::mc_this->f_DoneTowel();
    l_pointsList.f_Release(*e_dge);
  }
}

// Put down in the middle of a stroke (the stroke ended on a table icon,
// which chose another instrument before the towel saw the release): the
// stroke ends here, so no strand stays held.
void C_Towel::OnDisable() {
  if (l_hairList.empty() && l_pointsList.f_Count() == 0) return;
  l_hairList.clear();
  C_Saund::mc_this->f_StopInstrument();
  C_HairController::mc_this->f_DoneTowel();
  l_pointsList.f_Release(*e_dge);
}

void C_Towel::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!other.compare_tag("Hair")) return;
  C_Hair* hair = other.gameObject().get<C_Hair>();
  // m_used keeps a strand that enters again from being listed twice. This class sets the flag but
  // does not clear it, so a strand can be grabbed again only after it is reset elsewhere.
  if (!hair || hair->m_used) return;
  l_hairList.push_back(hair);
  hair->m_used = true;
}

void C_Towel::OnTriggerStay2D(eng::Collider2D& other) { C_Buble::f_Pop(other); }

void C_Towel::Describe(eng::Fields& f) {
  f.ref("e_dge", e_dge);
  f.shown("l_pointsList", static_cast<std::int32_t>(l_pointsList.f_Count()));
  f.shown("l_hairList", static_cast<std::int32_t>(l_hairList.size()));
  f.value("m_pos", m_pos);
}
