/*
 * Runs the stroke shared by the tools that derive from this class. Trigger entries collect strands
 * into l_hairList, and Update pulls them along whenever the trail accepts a new point. A release,
 * or being disabled mid-stroke, empties the list, stops the sound, calls f_Done and releases the
 * trail, in that order.
 */
#include "game/hair/C_HairGrab.hpp"

#include <cstdint>

#include "game/frame/C_Saund.hpp"
#include "game/hair/C_Buble.hpp"
#include "game/hair/C_Hair.hpp"
#include "game/hair/PointerWorld.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

// Room for every strand of a head, taken once.
C_HairGrab::C_HairGrab() { l_hairList.reserve(32); }

void C_HairGrab::Start() { l_pointsList.f_Prime(*e_dge); }

void C_HairGrab::Update() {
  const eng::Pointer& pointer = world().pointer();
  if (pointer.pressed) {
    l_pointsList.f_Clear();
  } else if (pointer.held) {
    m_pos = f_PointerWorld(world());
    // When the trail takes no point, the whole step is skipped: no pull, no sound and no f_Held.
    if (!l_pointsList.f_Add({m_pos.x, m_pos.y}, *e_dge)) return;
    if (!l_hairList.empty()) {
      for (auto& hair : l_hairList)
        if (hair) f_Pull(*hair);
      C_Saund::mc_this->f_WorkTool(f_Tool());
    }
    f_Held();
  } else if (pointer.released) {
    // f_Done already finds the list empty. Clearing it does not reset the strands' m_used flags,
    // and a strand with that flag set is not collected again.
    l_hairList.clear();
    C_Saund::mc_this->f_StopInstrument();
    f_Done();
    l_pointsList.f_Release(*e_dge);
  }
}

void C_HairGrab::OnDisable() {
  // With no strand held and no trail points there is no stroke to end, so disabling an idle tool
  // neither stops the sound nor calls f_Done.
  if (l_hairList.empty() && l_pointsList.f_Count() == 0) return;
  l_hairList.clear();
  C_Saund::mc_this->f_StopInstrument();
  f_Done();
  l_pointsList.f_Release(*e_dge);
}

void C_HairGrab::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!other.compare_tag("Hair")) return;
  C_Hair* hair = other.gameObject().get<C_Hair>();
  if (!hair) return;
  // The flag keeps a strand from being listed twice when the trail leaves it and touches it again;
  // f_Touch still runs on each entry.
  if (!hair->m_used) {
    l_hairList.push_back(hair);
    hair->m_used = true;
  }
  f_Touch(*hair);
}

void C_HairGrab::OnTriggerStay2D(eng::Collider2D& other) { C_Buble::f_Pop(other); }

void C_HairGrab::f_DescribeGrab(eng::Fields& f) {
  f.ref("e_dge", e_dge);
  f.shown("l_pointsList", static_cast<std::int32_t>(l_pointsList.f_Count()));
  f.shown("l_hairList", static_cast<std::int32_t>(l_hairList.size()));
}
