/*
 * Turns swipes in the table band into single steps of a position index held in C_Variable, which
 * f_SetMuveBG keeps between 0 and -7. f_Init measures the step lengths from marker nodes and
 * slides the table in. After that a swipe read by Update, or an outside call, reaches f_SetMuveBG,
 * which sets the curves' end points and starts IEMuveBG. That routine turns m_muveTable off while
 * it slides, so Update reads no swipe from a half-way position.
 */
#include "game/salon/C_MuveBG.hpp"

#include "game/frame/C_Saund.hpp"
#include "game/frame/C_Variable.hpp"
#include "game/frame/Registration.hpp"
#include "game/hair/C_InstrumentController.hpp"
#include "game/hair/PointerWorld.hpp"
#include "game/salon/C_ButtonBGMuve.hpp"
#include "game/salon/C_Player.hpp"
#include "platform/core/Camera.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

namespace {

// The swipe zone is the table's band at the bottom of the screen.
constexpr float kSwipeTop = -0.6f;
constexpr float kSwipeMin = 0.1f;

}  // namespace

void C_MuveBG::f_Init() {
  f_Register(mc_this, this);
  m_clik = false;
  f_SetPosDistance();
}

void C_MuveBG::f_SetPosDistance() {
  const eng::Camera& cam = *world().main_camera();
  const float W = static_cast<float>(world().screen_width());
  eng::Node& corner = *mt_targetMuve.at(0);
  corner.set_position(cam.screen_to_world({W, 0.0f, 0.0f}));
  const eng::Vec3 c = corner.position();
  // Both markers are brought level with the corner, so the distances below are purely horizontal.
  for (std::size_t i = 1; i <= 2; ++i) {
    eng::Node& mark = *mt_targetMuve.at(i);
    mark.set_position({mark.position().x, c.y, c.z});
  }
  // Seven moves lead from index 0 to -7, so seven background steps cover the whole distance from
  // the corner to marker 1.
  m_stepBGMuve = eng::distance2d(mt_targetMuve.at(1)->position(), c) / 7.0f;
  m_stepTableMuve = eng::distance2d(mt_targetMuve.at(2)->position(), c) / 6.0f;

  // Marker 2's distance past the right screen edge is measured from the screen centre instead and
  // turned into a world x. With W 1000 and K 1600 that is pixel 1100, and a sixth of its world x
  // is the slot spacing. It can match m_stepTableMuve only if world x 0 lies at the screen centre.
  const float K = cam.world_to_screen(mt_targetMuve.at(2)->position()).x;
  const float S = cam.screen_to_world({0.5f * W + (K - W), 0.0f, 0.0f}).x / 6.0f;
  for (std::size_t i = 0; i < 8; ++i) {
    eng::Node& slot = *mt_instrument.at(i);
    const eng::Vec3 p = slot.position();
    slot.set_position({S * static_cast<float>(i), p.y, p.z});
  }
  const eng::Vec3 bg = mt_bgTrans->local_position();
  mt_bgTrans->set_local_position({0.0f, bg.y, 9.5f});
  const eng::Vec3 t = mt_tableTrans->local_position();
  // Placed off to the right so that f_StartGame slides it in to 0, while the background, already
  // at 0, stays put.
  mt_tableTrans->set_local_position({2.5f, t.y, t.z});
  f_StartGame();
}

void C_MuveBG::f_StartGame() {
  ac_muveTable.set_key(0, 0.0f, mt_tableTrans->local_position().x);
  ac_muveTable.set_key(1, 1.0f, 0.0f);
  ac_muveBG.set_key(0, 0.0f, mt_bgTrans->local_position().x);
  ac_muveBG.set_key(1, 1.0f, 0.0f);
  StartRoutine("IEMuveBG", IEMuveBG());
  c_buttonBGMuveRight->f_ActivButton();
}

void C_MuveBG::f_SetMuveBG(int _direction) {
  C_Variable& v = *C_Variable::mc_this;
  const int p = v.m_idMuveTable;
  // At 0 a +1 is refused and at -7 a -1; from -6 a -1 still passes and gives -7.
  if ((_direction == 1 && p < 0) || (_direction == -1 && p >= -6)) {
    const float d = static_cast<float>(_direction);
    const float bgX = mt_bgTrans->local_position().x;
    ac_muveBG.set_key(0, 0.0f, bgX);
    ac_muveBG.set_key(1, 1.0f, bgX + d * m_stepBGMuve);
    const float tableX = mt_tableTrans->local_position().x;
    ac_muveTable.set_key(0, 0.0f, tableX);
    ac_muveTable.set_key(1, 1.0f, tableX + d * m_stepTableMuve);
    v.m_idMuveTable = p + _direction;
    C_InstrumentController::mc_this->f_MuveBg();
    StartRoutine("IEMuveBG", IEMuveBG());
  }
  // Runs even when the limit refused the move. Each arrow is switched off at its end and on again
  // one step before it, so coming back from an end restores it. The dress-up pose changes between
  // -3 and -4.
  switch (v.m_idMuveTable) {
    case 0: c_buttonBGMuveLeft->f_DiactivButton(); break;
    case -1: c_buttonBGMuveLeft->f_ActivButton(); break;
    case -3: C_Player::mc_this->f_ActivDress(false); break;
    case -4: C_Player::mc_this->f_ActivDress(true); break;
    case -6: c_buttonBGMuveRight->f_ActivButton(); break;
    case -7: c_buttonBGMuveRight->f_DiactivButton(); break;
    default: break;
  }
  C_Player::mc_this->f_MuveTable(_direction);
}

void C_MuveBG::f_DiactivButtons() {
  C_Variable::mc_this->m_muveTable = false;
  c_buttonBGMuveLeft->f_DiactivButton();
  c_buttonBGMuveRight->f_DiactivButton();
}

eng::Routine C_MuveBG::IEMuveBG() {
  C_Variable::mc_this->m_muveTable = false;
  C_Saund::mc_this->f_Click(1);
  float step = 0.0f;
  do {
    // Two units a second, so a slide takes about half a second.
    step = step + 2.0f * eng::frame_time();
    const eng::Vec3 bg = mt_bgTrans->local_position();
    mt_bgTrans->set_local_position({ac_muveBG.evaluate(step), bg.y, bg.z});
    const eng::Vec3 t = mt_tableTrans->local_position();
    mt_tableTrans->set_local_position({ac_muveTable.evaluate(step), t.y, t.z});
    co_await eng::next_frame();
  } while (step < 1.0f);
  C_Variable::mc_this->m_muveTable = true;
}

void C_MuveBG::Update() {
  if (!C_Variable::mc_this->m_muveTable) return;
  const eng::Pointer& ptr = world().pointer();
  if (!ptr.pressed && !ptr.released) return;
  const eng::Vec3 w = f_PointerWorld(world());
  if (ptr.pressed && w.y < kSwipeTop) {
    m_clik = true;
    m_down = w.x;
    return;
  }
  if (ptr.released && w.y < kSwipeTop && m_clik) {
    m_clik = false;
    m_up = w.x;
    // Pressed at 0.50 and released at 0.62 gives +1, and the table follows the finger to the
    // right; released at 0.45 it moves nothing.
    if (m_up >= m_down + kSwipeMin)
      f_SetMuveBG(1);
    else if (m_up <= m_down - kSwipeMin)
      f_SetMuveBG(-1);
  }
}

void C_MuveBG::Describe(eng::Fields& f) {
  f.ref("c_buttonBGMuveLeft", c_buttonBGMuveLeft);
  f.ref("c_buttonBGMuveRight", c_buttonBGMuveRight);
  f.ref("mt_bgTrans", mt_bgTrans);
  f.ref("mt_tableTrans", mt_tableTrans);
  f.refs("mt_instrument", mt_instrument, 8);
  f.curve("ac_muveBG", ac_muveBG, 2);
  f.curve("ac_muveTable", ac_muveTable, 2);
  f.refs("mt_targetMuve", mt_targetMuve, 3);
  f.value("m_stepBGMuve", m_stepBGMuve);
  f.value("m_stepTableMuve", m_stepTableMuve);
  f.value("m_down", m_down);
  f.value("m_up", m_up);
  f.value("m_clik", m_clik);
  f.shown("mc_this", static_cast<bool>(mc_this));
}
