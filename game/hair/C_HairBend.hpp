#pragma once
#include "platform/base/Math.hpp"
#include "platform/core/Component.hpp"
#include "platform/draw/SpriteView.hpp"

// How a strand is drawn: as hair, not as a stiff picture turned about its
// root. The strand's state (its pivot's turn, its length) stays what the
// tools make it; this draws it as a mesh bent along a curve from the root,
// which keeps the direction the strand grows from the head at, through the
// turn the tools gave it (carried along the strand, so the chord from root
// to tip lies about where the straight strand would), with the tip drooping
// a little once the strand is turned or grown, and a soft settle after each
// change. A strand at rest is drawn straight, as authored.
class C_HairBend : public eng::Component {
  ENG_COMPONENT(C_HairBend)
 public:
  // The settle: a spring of this angular frequency (rad/s) and damping.
  static constexpr float kSettleFrequency = 17.0f;
  static constexpr float kSettleDamping = 0.5f;
  // The droop's largest extra turn towards the ground at the tip (radians).
  static constexpr float kDroop = 0.45f;

  eng::Ref<eng::SpriteView> ms_hair;

  void Start() override;
  void Update() override;
  void Describe(eng::Fields& f) override;

  // The drawn turn relative to rest (radians) and the drawn length (world units).
  float shown_turn() const { return m_turn; }
  float shown_length() const { return m_length; }

 private:
  // The strand's chord now and at rest, in world units and radians.
  bool f_Chord(eng::Vec2& root, float& length, float& angle, float& restAngle) const;

  eng::Mat4 m_restPivot{1.0f};  // the pivot's local placement as laid out
  float m_restLength = 0.0f;
  float m_turn = 0.0f, m_turnSpeed = 0.0f;
  float m_length = 0.0f, m_lengthSpeed = 0.0f;
  bool m_rest = false;
};
