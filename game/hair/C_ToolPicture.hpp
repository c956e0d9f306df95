#pragma once
#include "platform/core/Component.hpp"
#include "platform/base/Math.hpp"

// The picture of a tool that moves none of its own (shampoo, towel, comb):
// it sits at the pointer while the pointer is held and waits below the
// screen otherwise. It lives on a child of the tool object, so it shows only
// while that tool is chosen.
class C_ToolPicture : public eng::Component {
  ENG_COMPONENT(C_ToolPicture)
 public:
  // Where the picture's pivot sits relative to the pointer.
  eng::Vec2 m_offset{0.0f, 0.0f};
  eng::Vec2 m_rest{0.0f, -3.0f};

  void Start() override;
  void Update() override;
  void Describe(eng::Fields& f) override;

 private:
  void f_Place();
};
