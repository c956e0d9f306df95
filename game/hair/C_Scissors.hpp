#pragma once
#include "game/hair/C_StrokeTrail.hpp"
#include "platform/core/Component.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/draw/Emitter.hpp"
#include "platform/core/Node.hpp"

// The scissors: follow the pointer above the table, shorten every strand
// their trail touches and throw cut hair of that strand's colour.
class C_Scissors : public eng::Component {
  ENG_COMPONENT(C_Scissors)
 public:
  static constexpr std::size_t kTrail = 10;
  // Below this world height (the table) the scissors stay where they are.
  static constexpr float kLowest = -0.3f;

  eng::Ref<eng::Emitter> mp_particle;
  eng::Ref<eng::Node> mt_trans;
  eng::Ref<eng::Node> mt_transParticle;
  eng::Ref<eng::EdgeCollider2D> e_dge;
  eng::Ref<eng::Emitter> mp_emision;
  eng::Ref<eng::Emitter> mp_main;
  C_StrokeTrail l_pointsList{kTrail};
  eng::Vec3 m_pos{0.0f};

  void Start() override;
  void Update() override;
  void OnTriggerStay2D(eng::Collider2D& other) override;
  void Describe(eng::Fields& f) override;

 private:
  void f_Take();
};
