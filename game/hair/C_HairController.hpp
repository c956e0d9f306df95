#pragma once
#include <vector>

#include "game/hair/C_Hair.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Node.hpp"

// Which strands belong to which character: activates the chosen character's
// strands when the salon opens and passes whole-head operations to them.
class C_HairController : public eng::Component {
  ENG_COMPONENT(C_HairController)
 public:
  static constexpr int kCharacters = 8;

  std::vector<eng::Ref<C_Hair>> c_hairBuggi;
  std::vector<eng::Ref<C_Hair>> c_hairMummy;
  std::vector<eng::Ref<C_Hair>> c_hairFranki;
  std::vector<eng::Ref<C_Hair>> c_hairPampkin;
  std::vector<eng::Ref<C_Hair>> c_hairMinotavr;
  std::vector<eng::Ref<C_Hair>> c_hairRabbit;
  std::vector<eng::Ref<C_Hair>> c_hairScarecrow;
  std::vector<eng::Ref<C_Hair>> c_hairVampi;
  std::vector<eng::Ref<eng::Node>> m_forvardHair;
  std::vector<eng::Ref<eng::Node>> m_centrHair;
  std::vector<eng::Ref<C_Hair>> l_usedHair;
  static inline eng::Ref<C_HairController> mc_this;

  void f_Init(int _idPlayer);
  void f_SetHair(int _idPlayer);
  void f_UsedHairdryer(eng::Vec3 pos);
  void f_DoneTowel();
  void f_DoneCombo();

  // The strand array of a character id; null for ids outside 0..7.
  std::vector<eng::Ref<C_Hair>>* f_Strands(int _idPlayer);

  void Describe(eng::Fields& f) override;
};
