/*
 * Shapes one strand through two nodes: the pivot carries position, rotation and width, the strand
 * node carries length. f_Activ must run first, as it caches both nodes, the sprite ids, the rest
 * length m_yScaleHair and the rest depth m_zPosTarget. The tool methods then turn the pivot,
 * stretch the strand against the rest length and shift depth from the rest depth. Cutting and
 * extending change the rest length itself.
 */
#include "game/hair/C_Hair.hpp"

#include <cmath>

#include "game/hair/C_Sprite.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"

namespace {

constexpr float kRadToDeg = 57.29578f;

// A direction of unit length; a vector too short to have one gives zero.
eng::Vec3 normalised(const eng::Vec3& v) {
  const float len = glm::length(v);
  return len > 1e-5f ? v / len : eng::Vec3(0.0f);
}

}  // namespace

C_Hair* C_Hair::f_Activ(float _zPosForvard, float _zPosCenter) {
  eng::Node& strand = node();
  mt_trans = &strand;
  // A strand laid out without a pivot turns about its own node.
  mt_transParent = strand.parent() ? strand.parent() : &strand;
  ms_hair = gameObject().get<eng::SpriteView>();

  const std::array<int, 2> id = C_Sprite::f_HairID(ms_hair ? ms_hair->sprite_name() : std::string());
  m_idPlaice = id[0];
  m_idColor = id[1];

  eng::Node& pivot = *mt_transParent;
  // Moves the length from pivot to strand: a pivot scaled (0.8, 1.5) becomes (0.8, 1) and the
  // strand takes y 1.5. When both are the same node this would reset its length to 1, hence the
  // test.
  if (&pivot != &strand) {
    const eng::Vec3 ps = pivot.local_scale();
    strand.set_local_scale({strand.local_scale().x, ps.y, 1.0f});
    pivot.set_local_scale({ps.x, 1.0f, 1.0f});
  }
  m_xScale = pivot.local_scale().x;
  m_yScaleHair = strand.local_scale().y;

  // Sorts the strand into a depth band. With limits 0 and 1, z -0.5 gives -0.2, z 0.5 gives 0.9
  // and z 2 gives 2; a z equal to _zPosCenter leaves m_zPosTarget as it was.
  const float z = strand.position().z;
  if (z < _zPosForvard)
    m_zPosTarget = _zPosForvard - 0.2f;
  else if (z < _zPosCenter)
    m_zPosTarget = _zPosCenter - 0.1f;
  else if (z > _zPosCenter)
    m_zPosTarget = _zPosCenter + 1.0f;
  return this;
}

void C_Hair::f_SetLength(float y) {
  const eng::Vec3 s = mt_trans->local_scale();
  mt_trans->set_local_scale({s.x, y, 1.0f});
}

void C_Hair::f_PivotZ(float z) {
  const eng::Vec3 p = mt_transParent->position();
  mt_transParent->set_position({p.x, p.y, z});
}

void C_Hair::f_Shower(eng::Vec2 /*_pos*/) {
  const eng::Vec3 p = mt_transParent->position();
  // Depth falls with height: a pivot at y 2 lies 0.2 below the rest depth.
  mt_transParent->set_position({p.x, p.y, m_zPosTarget - p.y / 10.0f});
  mt_trans->set_local_scale({mt_trans->local_scale().z, m_yScaleHair, 1.0f});
  mt_transParent->set_local_rotation(eng::Quat(0.0f, 0.0f, 0.0f, 1.0f));  // w, x, y, z: half turn about z
}

void C_Hair::f_Follow(eng::Vec3 _pos, float back) {
  const eng::Vec3 d = normalised(_pos - mt_transParent->position());
  // Turns the strand's up axis to the pointer: straight above gives 0 degrees, to the right gives
  // -90.
  mt_transParent->set_rotation(eng::rotation_z(std::atan2(-d.x, d.y) * kRadToDeg));
  // The order matters, as the second test reads the length just set. With a rest length of 1, a
  // distance of 0.44 stretches to 1.1 and stays; 0.6 gives 1.5, beyond 1.14, so the strand springs
  // to `back`. That value must stay within 0.15 of rest or the next call could not stretch again.
  if (f_Length() <= m_yScaleHair + 0.15f) f_SetLength(2.5f * eng::distance2d(mt_trans->position(), _pos));
  if (f_Length() > m_yScaleHair + 0.14f) f_SetLength(back);
}

void C_Hair::f_Towel(eng::Vec3 _pos) {
  f_Follow(_pos, m_yScaleHair);
  f_PivotZ(m_zPosTarget - eng::distance2d(mt_transParent->position(), _pos) / 20.0f);
}

void C_Hair::f_DoneTowel() {
  m_used = false;
  f_SetLength(m_yScaleHair);
}

void C_Hair::f_Combo(eng::Vec3 _pos) { f_Follow(_pos, m_yScaleHair + 0.09f); }

// Changes depth alone, so strands the comb has already left keep their angle and length.
void C_Hair::f_ComboPos(eng::Vec3 _pos) {
  f_PivotZ(m_zPosTarget - eng::distance2d(mt_transParent->position(), _pos) / 20.0f);
}

int C_Hair::f_Scissors() {
  if (f_Length() > 0.3f) {
    // Shortens the rest length by 0.5 per second, so the cut outlasts later stretching; the second
    // test stops it at 0.3. The colour id is returned whether or not anything was cut.
    m_yScaleHair = m_yScaleHair - 0.5f * eng::frame_time();
    f_SetLength(m_yScaleHair);
  }
  if (f_Length() < 0.3f) {
    m_yScaleHair = 0.3f;
    f_SetLength(0.3f);
  }
  return m_idColor;
}

void C_Hair::f_UsedHairdryer(eng::Vec3 pos) {
  eng::Node& pivot = *mt_transParent;
  const eng::Vec3 d = normalised(pos - pivot.position());
  // Signs are the reverse of f_Follow, so the strand points away from `pos`.
  pivot.set_rotation(eng::rotation_z(std::atan2(d.x, -d.y) * kRadToDeg));
  m_time = m_time - 1.5f * eng::frame_time();
  // Mirrors the width each time the timer runs out, about every 0.03 seconds and at most once per
  // call, which makes the strand flutter.
  if (m_time < 0.0f) {
    m_time = 0.05f;
    m_xScale = -m_xScale;
  }
  pivot.set_local_scale({m_xScale, pivot.local_scale().y, 1.0f});
  f_PivotZ(m_zPosTarget + eng::distance2d(pivot.position(), pos) / 20.0f);
}

void C_Hair::f_HairExtensions() {
  if (f_Length() < 2.0f) {
    // Grows by a fixed amount per call, not per second; the last step may pass 2, as from 1.96 to
    // 2.01.
    m_yScaleHair = m_yScaleHair + 0.05f;
    f_SetLength(m_yScaleHair);
  }
}

void C_Hair::f_SetPlaice(int idPlaice) {
  if (idPlaice == m_idPlaice) return;
  if (idPlaice >= 0 && idPlaice < C_Sprite::kPlaices && m_idColor >= 0 && m_idColor < C_Sprite::kColors)
    ms_hair->set_sprite(C_Sprite::mc_this->f_Hair(idPlaice * C_Sprite::kColors + m_idColor));
  // The id is stored even when it is out of range and the sprite stays, and f_SetColor then leaves
  // the sprite alone until a valid id is set.
  m_idPlaice = idPlaice;
}

void C_Hair::f_SetColor(int idColor) {
  // Sprites lie in rows of kColors, one row per m_idPlaice, so a new colour moves only within the
  // row.
  if (idColor == m_idColor) return;
  if (idColor >= 0 && idColor < C_Sprite::kColors && m_idPlaice >= 0 && m_idPlaice < C_Sprite::kPlaices)
    ms_hair->set_sprite(C_Sprite::mc_this->f_Hair(m_idPlaice * C_Sprite::kColors + idColor));
  m_idColor = idColor;
}

void C_Hair::Describe(eng::Fields& f) {
  f.value("m_xScale", m_xScale);
  f.value("m_yScaleHair", m_yScaleHair);
  f.value("m_zPosTarget", m_zPosTarget);
  f.value("m_time", m_time);
  // Taken from the strand's own object at activation.
  f.ref("mt_trans", mt_trans, true);
  f.ref("mt_transParent", mt_transParent, true);
  f.ref("ms_hair", ms_hair, true);
  f.value("m_idPlaice", m_idPlaice);
  f.value("m_idColor", m_idColor);
  f.value("m_used", m_used);
  f.value("m_usedCombo", m_usedCombo);
}
