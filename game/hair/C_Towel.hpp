#pragma once
#include <vector>

#include "game/hair/C_StrokeTrail.hpp"
#include "platform/core/Component.hpp"
#include "platform/physics/EdgeCollider2D.hpp"

class C_Hair;

// The towel: grabs every strand its stroke touches and pulls it after the
// pointer until the stroke ends, then lets the whole head spring back.
class C_Towel : public eng::Component {
  ENG_COMPONENT(C_Towel)
 public:
  static constexpr std::size_t kTrail = 5;

  eng::Ref<eng::EdgeCollider2D> e_dge;
  C_StrokeTrail l_pointsList{kTrail};
  std::vector<eng::Ref<C_Hair>> l_hairList;
  eng::Vec3 m_pos{0.0f};

  C_Towel();
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerStay2D(eng::Collider2D& other) override;
  void Describe(eng::Fields& f) override;
};
