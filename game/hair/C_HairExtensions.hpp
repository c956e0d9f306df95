#pragma once
#include "game/hair/C_StrokeTrail.hpp"
#include "platform/core/Component.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/draw/Emitter.hpp"
#include "platform/core/Node.hpp"

// The growth tool: strands its stroke touches grow, while the stroke is over
// the head; its last trail stays live after a release up there.
class C_HairExtensions : public eng::Component {
  ENG_COMPONENT(C_HairExtensions)
 public:
  static constexpr std::size_t kTrail = 15;
  static constexpr float kBand = -0.25f;
  static constexpr float kZ = -1.0f;  // depth of the growth sparkle

  eng::Ref<eng::Emitter> mp_particle;
  eng::Ref<eng::Node> mt_transParticle;
  eng::Ref<eng::EdgeCollider2D> e_dge;
  eng::Ref<eng::Emitter> mp_emision;
  C_StrokeTrail l_pointsList{kTrail};
  eng::Vec3 m_pos{0.0f};

  void Start() override;
  void Update() override;
  void OnTriggerStay2D(eng::Collider2D& other) override;
  void Describe(eng::Fields& f) override;
};
