#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

// One dress: a group of scene objects switched on and off together.
class C_Dress : public eng::Component {
  ENG_COMPONENT(C_Dress)
 public:
  std::vector<eng::Ref<eng::GameObject>> mg_dress;

  void f_Dress(bool _activ);
  void Describe(eng::Fields& f) override;
};
