#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/draw/Sprite.hpp"

// The strand sprites: entry plaice x 8 + colour of `ms_hair` is the strand of
// that form ("D" straight, "S" curls, "W" waves) and colour, and a sprite's
// name ("W_5_2") tells its plaice and colour back.
class C_Sprite : public eng::Component {
  ENG_COMPONENT(C_Sprite)
 public:
  static constexpr int kPlaices = 3;
  static constexpr int kColors = 8;
  static constexpr int kCount = kPlaices * kColors;

  std::vector<eng::Sprite*> ms_hair;
  static inline eng::Ref<C_Sprite> mc_this;

  void f_Init();
  // The sprite at the combined index plaice x 8 + colour.
  eng::Sprite* f_Hair(int _idPlaice) const;
  // {plaice, colour} of a strand sprite's name; any other name gives {0, 0}.
  static std::array<int, 2> f_HairID(std::string_view _nameSprite);
  // "D_0_2" ... "W_7_2" by combined index.
  static const char* f_Name(int _index);

  void Describe(eng::Fields& f) override;
};
