#pragma once
#include <cstdint>

#include "platform/core/Component.hpp"

// Keeps a side border at its screen edge: middle left (3) or middle right (5).
class C_BorderAuto : public eng::Component {
  ENG_COMPONENT(C_BorderAuto)
 public:
  // Nine screen anchors, upper left 0 to lower right 8.
  std::int32_t me_position = 3;

  void f_Start();
  void Describe(eng::Fields& f) override;
};
