#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/draw/SpriteView.hpp"

namespace eng {
class Sprite;
}

// The picture on a dress icon: the icon's dress as the character chosen on
// the menu wears it, so the rack shows that character's own outfits.
class C_DressLook : public eng::Component {
  ENG_COMPONENT(C_DressLook)
 public:
  eng::Ref<eng::SpriteView> ms_look;
  std::vector<eng::Sprite*> ms_dressSprite;  // per character index

  void Start() override;
  void Describe(eng::Fields& f) override;
};
