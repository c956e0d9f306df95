#pragma once
#include <vector>

#include "game/hair/C_StrokeTrail.hpp"
#include "platform/core/Component.hpp"
#include "platform/physics/EdgeCollider2D.hpp"

class C_Hair;

// The comb: the strands its stroke touches follow the pointer, a little
// stretched, and every strand touched since it last touched none moves
// forward or back with the pointer's distance.
class C_Combo : public eng::Component {
  ENG_COMPONENT(C_Combo)
 public:
  static constexpr std::size_t kTrail = 5;

  eng::Ref<eng::EdgeCollider2D> e_dge;
  C_StrokeTrail l_pointsList{kTrail};
  std::vector<eng::Ref<C_Hair>> l_hairList;
  std::vector<eng::Ref<C_Hair>> l_hairListCombo;
  eng::Vec3 m_pos{0.0f};

  C_Combo();
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerStay2D(eng::Collider2D& other) override;
  void OnTriggerExit2D(eng::Collider2D& other) override;
  void Describe(eng::Fields& f) override;
};
