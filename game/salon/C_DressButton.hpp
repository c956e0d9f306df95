#pragma once
#include <cstdint>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

// One entry of the dress rack: its icon in the boy and the girl look; the
// icon of the character's look is hidden while that dress is worn.
class C_DressButton : public eng::Component {
  ENG_COMPONENT(C_DressButton)
 public:
  eng::Ref<eng::GameObject> mg_boy;
  eng::Ref<eng::GameObject> mg_gerl;
  bool m_boy = false;
  std::int32_t m_idDress = 0;

  void f_Init(bool _boy, bool _activ);
  void f_SetDress(bool _activ);
  void Describe(eng::Fields& f) override;
};
