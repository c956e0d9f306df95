#pragma once
#include "platform/core/Component.hpp"

// Lays the game out afresh when the window changes shape. On the menu with input
// open (nothing under way) it starts the game over at the new size, as a fresh
// start there would look; anywhere else (a fade, a swap, a visit to the salon)
// it waits, and the old layout stays on screen fitted with bars. The next scene
// load takes the new size in any case.
class C_Relayout : public eng::Component {
  ENG_COMPONENT(C_Relayout)
 public:
  void Update() override;
  void Describe(eng::Fields& f) override;
  // True when a pending size may be taken now: the menu is shown and open.
  static bool f_MayRelayout();
};
