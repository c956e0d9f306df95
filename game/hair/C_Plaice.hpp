#pragma once
#include <cstdint>

#include "game/hair/C_StrokeTrail.hpp"
#include "platform/core/Component.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/draw/Emitter.hpp"
#include "platform/core/Node.hpp"

// A hair-form tool (straight, curls, waves): every strand its stroke touches
// takes the tool's form, keeping its colour.
class C_Plaice : public eng::Component {
  ENG_COMPONENT(C_Plaice)
 public:
  static constexpr std::size_t kTrail = 30;
  static constexpr float kBand = -0.25f;  // sparkle and sound start from this height up

  eng::Ref<eng::Emitter> mp_particle;
  eng::Ref<eng::Node> mt_trans;
  eng::Ref<eng::EdgeCollider2D> e_dge;
  C_StrokeTrail l_pointsList{kTrail};
  eng::Ref<eng::Emitter> mp_emission;
  eng::Vec3 m_pos{0.0f};
  std::int32_t m_idPlase = 0;

  void Start() override;
  void Update() override;
  void OnTriggerStay2D(eng::Collider2D& other) override;
  void Describe(eng::Fields& f) override;
};
