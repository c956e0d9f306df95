#include "game/salon/C_DressMuver.hpp"

#include "game/frame/C_Variable.hpp"
#include "game/hair/PointerWorld.hpp"
#include "game/salon/C_DecorInit.hpp"
#include "platform/core/Fields.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/core/World.hpp"

namespace {

// The character's collider lies behind the icons, within this reach.
constexpr float kRayLength = 20.0f;

}  // namespace

void C_DressMuver::OnPointerDrag() {
  if (!C_Variable::mc_this->m_clik) return;
  const eng::Vec3 w = f_PointerWorld(world());
  node().set_position({w.x, w.y + 0.1f, 0.0f});
}

void C_DressMuver::OnPointerUp() {
  if (!C_Variable::mc_this->m_muveDecor) return;
  StartRoutine("IEReturn", IEReturn(f_Ray()));
}

bool C_DressMuver::f_Ray() const {
  eng::RaycastHit3D hit;
  if (!world().physics().raycast3d(node().position(), {0.0f, 0.0f, 1.0f}, kRayLength, hit)) return false;
  return hit.tag == "Player";
}

eng::Routine C_DressMuver::IEReturn(bool _used) {
  // Input stays closed on the way home; opening it again is left to the
  // gate, so a fade that holds it meanwhile keeps it closed.
  const C_Variable::ClikHold hold(E_ClikHold::Dress);
  if (_used) {
    C_DecorInit::mc_this->f_ChoiseDress(m_idDress);
  } else {
    const eng::Vec3 p = node().local_position();
    ac_muveX.set_key(0, 0.0f, p.x);
    ac_muveY.set_key(0, 0.0f, p.y);
    float step = 0.0f;
    do {
      step = step + 3.0f * eng::frame_time();
      node().set_local_position({ac_muveX.evaluate(step), ac_muveY.evaluate(step), node().local_position().z});
      co_await eng::next_frame();
    } while (step < 1.0f);
  }
  node().set_local_position({ac_muveX.evaluate(1.0f), ac_muveY.evaluate(1.0f), -0.1f});
}

void C_DressMuver::Describe(eng::Fields& f) {
  f.curve("ac_muveX", ac_muveX, 2);
  f.curve("ac_muveY", ac_muveY, 2);
  f.value("m_idDress", m_idDress);
}
