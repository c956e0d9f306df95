#pragma once
#include "platform/core/Component.hpp"

// The dryer's picture turns with its aim at the head; on the head's right it
// would hang upside down, so there it is mirrored along its barrel and the
// handle stays below.
class C_HairdryerPicture : public eng::Component {
  ENG_COMPONENT(C_HairdryerPicture)
 public:
  void Update() override;
  void Describe(eng::Fields& f) override;

 private:
  bool m_mirrored = false;
};
