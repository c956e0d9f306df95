#pragma once
#include <cstdint>

#include "game/hair/C_StrokeTrail.hpp"
#include "platform/core/Component.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/draw/Emitter.hpp"
#include "platform/core/Node.hpp"

// A colour spray: every strand its stroke touches takes the spray's colour;
// the mist shows only over the head.
class C_HairColor : public eng::Component {
  ENG_COMPONENT(C_HairColor)
 public:
  static constexpr std::size_t kTrail = 30;
  static constexpr float kBand = -0.25f;  // no mist and no sound below this height

  eng::Ref<eng::Emitter> mp_particle;
  eng::Ref<eng::Node> mt_trans;
  eng::Ref<eng::EdgeCollider2D> e_dge;
  eng::Ref<eng::Emitter> mp_emision;
  eng::Ref<eng::Emitter> mp_main;
  C_StrokeTrail l_pointsList{kTrail};
  eng::Vec3 m_pos{0.0f};
  std::int32_t m_idColor = 0;

  void Start() override;
  void Update() override;
  void OnTriggerStay2D(eng::Collider2D& other) override;
  void Describe(eng::Fields& f) override;
};
