#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Node.hpp"

// Clouds drifting past the window, each coming round again on the left.
class C_Sky : public eng::Component {
  ENG_COMPONENT(C_Sky)
 public:
  std::vector<eng::Ref<eng::Node>> mt_cloud;

  void Update() override;
  void Describe(eng::Fields& f) override;
};
