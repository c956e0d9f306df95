/*
 * Runs one decoration from the table to the character and back. f_StartGame lays it out, and the
 * pointer handlers lift it, carry it and, on release, either pass it to C_DecorInit or send it
 * home. f_Muve starts a flight: it clears m_muveDecor in C_Variable, which each handler checks,
 * and switches the collider off. IEMuve flies the piece, and f_Settle puts it on its exact spot
 * and gives both back. f_Land takes the same last step early.
 */
#include "game/salon/C_Decor.hpp"

#include "game/frame/C_Saund.hpp"
#include "game/frame/C_Variable.hpp"
#include "game/hair/PointerWorld.hpp"
#include "game/salon/C_DecorInit.hpp"
#include "game/salon/C_Player.hpp"
#include "platform/core/Animator.hpp"
#include "platform/core/Fields.hpp"
#include "platform/draw/Sprite.hpp"
#include "platform/core/World.hpp"

namespace {

// Pieces are let go onto the character above this height.
constexpr float kReleaseLine = -0.25f;

}  // namespace

void C_Decor::f_StartGame(int _idDecor, eng::Node* _doneParent, bool _boy) {
  mt_trans = &node();
  mt_trans->set_local_scale({1.0f, 1.0f, 1.0f});
  mt_trans->set_local_rotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  mt_doneParent = _doneParent;
  m_idDecorCategory = _idDecor;
  // Used as an index from here on: 0 for a boy, 1 otherwise. ms_sprite holds the table looks at 0
  // and 1 and the looks in the hand at 2 and 3, so it needs four entries.
  m_boy = _boy ? 0 : 1;
  f_OnOffShadow(true);
  const auto look = static_cast<std::size_t>(m_boy);
  ms_spriteRenderer->set_sprite(ms_sprite.at(look));
  mt_trans->set_local_position(m_startPos.at(look));
  if (ms_shadow) {
    ms_shadow->set_sprite(ms_shadowSprite.at(look));
    const eng::Vec2 s = mv_posShadow.at(look);
    ms_shadow->node().set_local_position({s.x, s.y, 0.1f});
  }
}

// The glare follows the shadow, but for a boy only when m_workBlikBoy is set.
void C_Decor::f_OnOffShadow(bool _activ) {
  if (mg_shadow) mg_shadow->set_active(_activ);
  if (mt_glare && (m_boy == 1 || (m_boy == 0 && m_workBlikBoy))) f_Wait(_activ);
}

void C_Decor::f_Wait(bool _wait) {
  if (_wait)
    StartRoutine("IEWait", IEWait());
  else
    StopRoutine("IEWait");
  mt_glare->object().set_active(_wait);
  // Each round of the glare grows from nothing, so the scale is cleared whether it starts or
  // stops.
  mt_glare->set_local_scale({0.0f, 0.0f, 1.0f});
}

// Each category has its own table position: 0 goes with -4, 1 with -5 and 2 with -6. At other
// positions the piece can't be handled.
bool C_Decor::f_ChekTable() const {
  const int p = C_Variable::mc_this->m_idMuveTable;
  return (p == -4 && m_idDecorCategory == 0) || (p == -5 && m_idDecorCategory == 1) ||
         (p == -6 && m_idDecorCategory == 2);
}

bool C_Decor::f_Accepts() const { return C_Variable::mc_this->m_muveDecor && f_ChekTable(); }

void C_Decor::OnPointerDown() {
  if (!f_Accepts()) return;
  C_Saund::mc_this->f_Click(eng::random().range(7, 12));
  // A worn piece hangs under the character, so picking it up brings it back under its table parent
  // first.
  mt_trans->set_parent(mt_startParent.get());
  ms_spriteRenderer->set_sprite(ms_sprite.at(static_cast<std::size_t>(m_boy + 2)));
  mt_trans->set_local_scale(C_Player::mc_this->m_decorScale.at(static_cast<std::size_t>(m_idDecor)));
  f_OnOffShadow(false);
}

void C_Decor::OnPointerDrag() {
  if (!f_Accepts()) return;
  const eng::Vec3 w = f_PointerWorld(world());
  // Holds the piece 0.1 units above the pointer, at depth 0.
  mt_trans->set_position({w.x, w.y + 0.1f, 0.0f});
}

void C_Decor::OnPointerUp() {
  if (!f_Accepts()) return;
  if (mt_trans->position().y > kReleaseLine) {
    mt_trans->set_parent(mt_doneParent.get());
    // The anchor may be in the middle of one of the body's motions (a twirl
    // flips its width, a hop squashes it): the piece keeps the look it had
    // in the hand, the scale it gets under the anchor at rest.
    if (eng::Animator* anim = C_Player::mc_this->ma_anim.get()) {
      const eng::Vec2 f = anim->factor_over(*mt_doneParent);
      const eng::Vec3 s = mt_trans->local_scale();
      mt_trans->set_local_scale({s.x * f.x, s.y * f.y, s.z});
    }
    C_DecorInit::mc_this->f_UsedDecor(m_idDecorCategory, this);
  } else {
    f_Muve(false);
  }
}

void C_Decor::f_Muve(bool _used) {
  C_Variable& v = *C_Variable::mc_this;
  // The flag is shared, so during this flight the other pieces refuse the pointer too.
  v.m_muveDecor = false;
  mc_collider->set_enabled(false);
  // This ends the glare's routine as well; f_Settle starts it again through f_OnOffShadow when the
  // piece is back on the table.
  StopAllRoutines();
  const eng::Vec3 p = mt_trans->local_position();
  if (_used) {
    const eng::Vec3 done = C_Player::mc_this->m_decorPos.at(static_cast<std::size_t>(m_idDecor));
    // The ends of the path are kept in C_Variable, not in the piece: IEMuve passes only its step,
    // and another flight of the same kind would replace them.
    v.f_SteMuveDecor({p.x, p.y}, {done.x, done.y});
  } else {
    mt_trans->set_parent(mt_startParent.get());
    const eng::Vec3 start = m_startPos.at(static_cast<std::size_t>(m_boy));
    // Read again after the change of parent, since the way home is measured in the table parent's
    // space.
    const eng::Vec3 q = mt_trans->local_position();
    // The table depth is set at once, because the flight moves only x and y.
    mt_trans->set_local_position({q.x, q.y, start.z});
    v.f_SteReturnDecor({q.x, q.y}, {start.x, start.y});
  }
  StartRoutine("IEMuve", IEMuve(_used));
}

eng::Routine C_Decor::IEMuve(bool _used) {
  float step = 0.0f;
  if (_used) {
    mt_trans->set_local_rotation(
        eng::rotation_z(C_Player::mc_this->m_decorRotation.at(static_cast<std::size_t>(m_idDecor))));
  } else {
    mt_trans->set_local_rotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    mt_trans->set_local_scale({1.0f, 1.0f, 1.0f});
  }
  do {
    // Two units a second: a flight lasts about half a second.
    step = step + 2.0f * eng::frame_time();
    const eng::Vec2 xy = _used ? C_Variable::mc_this->f_MuveDecor(step) : C_Variable::mc_this->f_ReturnDecor(step);
    mt_trans->set_local_position({xy.x, xy.y, mt_trans->local_position().z});
    co_await eng::next_frame();
  } while (step < 1.0f);
  // The heart, the sounds and f_Finish belong to a flight that runs to its end; a piece put down
  // by f_Land goes without them.
  if (_used) {
    C_DecorInit::mc_this->mp_heart->play();
    C_Saund::mc_this->f_Click(eng::random().range(7, 12));
    C_Saund::mc_this->f_Effect(C_Saund::kEffectLand);
    C_Player::mc_this->f_Finish();
  }
  f_Settle(_used);
}

// Ends a flight at once and does nothing when there is none. The parent tells which way the piece
// was going, since f_Muve and OnPointerUp change it before the flight starts.
void C_Decor::f_Land() {
  if (running_routines("IEMuve") == 0) return;
  StopRoutine("IEMuve");
  f_Settle(mt_trans->parent() == mt_doneParent.get());
}

// The last step of a flight may pass 1, so the position is set outright here. Only a piece that
// went home gets its shadow and table look back; a worn one keeps the look it had in the hand.
void C_Decor::f_Settle(bool _worn) {
  if (_worn) {
    mt_trans->set_local_position(C_Player::mc_this->m_decorPos.at(static_cast<std::size_t>(m_idDecor)));
  } else {
    f_OnOffShadow(true);
    mt_trans->set_local_position(m_startPos.at(static_cast<std::size_t>(m_boy)));
    ms_spriteRenderer->set_sprite(ms_sprite.at(static_cast<std::size_t>(m_boy)));
  }
  mc_collider->set_enabled(true);
  C_Variable::mc_this->m_muveDecor = true;
}

// One round of the glare: a random wait of 1 to 10 s, a second of growing, a spin of a few whole
// seconds, and a second of shrinking.
eng::Routine C_Decor::IEWait() {
  co_await eng::seconds(eng::random().range(1.0f, 10.0f));
  float step = mt_glare->local_scale().x;
  while (step < 1.0f) {
    step = step + eng::frame_time();
    mt_glare->set_local_scale({step, step, 1.0f});
    co_await eng::next_frame();
  }
  float time = static_cast<float>(eng::random().range(1, 5));
  int speed = eng::random().range(100, 200);
  const int a = eng::random().range(0, 2);
  // Half of the rounds turn the other way, at a speed drawn anew.
  if (a == 0) speed = eng::random().range(-200, -100);
  while (time > 0.0f) {
    time = time - eng::frame_time();
    mt_glare->rotate_z(static_cast<float>(speed) * eng::frame_time());
    co_await eng::next_frame();
  }
  step = mt_glare->local_scale().x;
  while (step > 0.0f) {
    step = step - eng::frame_time();
    mt_glare->set_local_scale({step, step, 1.0f});
    co_await eng::next_frame();
  }
  // Begins the next round with a new routine. The last shrinking step can go slightly below 0, and
  // f_Wait sets the scale back to 0.
  f_Wait(true);
}

void C_Decor::Describe(eng::Fields& f) {
  f.ref("mg_shadow", mg_shadow, true);
  f.ref("ms_shadow", ms_shadow, true);
  f.shown("ms_shadowSprite", static_cast<std::int32_t>(ms_shadowSprite.size()));
  f.values("mv_posShadow", mv_posShadow);
  f.ref("ms_spriteRenderer", ms_spriteRenderer);
  f.shown("ms_sprite", static_cast<std::int32_t>(ms_sprite.size()));
  f.values("m_startPos", m_startPos, 2);
  f.ref("mt_startParent", mt_startParent);
  f.ref("mc_collider", mc_collider);
  f.value("m_idDecor", m_idDecor);
  f.ref("mt_glare", mt_glare, true);
  f.ref("mt_trans", mt_trans, true);
  f.ref("mt_doneParent", mt_doneParent, true);
  f.value("m_idDecorCategory", m_idDecorCategory);
  f.value("m_boy", m_boy);
  f.value("m_workBlikBoy", m_workBlikBoy);
}
