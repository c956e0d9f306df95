/*
 * Maps strand forms and colours to sprites and names through one combined index.
 */
#include "game/hair/C_Sprite.hpp"

#include <string>

#include "game/frame/Registration.hpp"
#include "platform/core/Fields.hpp"

namespace {
constexpr const char* kNames[C_Sprite::kCount] = {
    "D_0_2", "D_1_2", "D_2_2", "D_3_2", "D_4_2", "D_5_2", "D_6_2", "D_7_2",
    "S_0_2", "S_1_2", "S_2_2", "S_3_2", "S_4_2", "S_5_2", "S_6_2", "S_7_2",
    "W_0_2", "W_1_2", "W_2_2", "W_3_2", "W_4_2", "W_5_2", "W_6_2", "W_7_2"};
}  // namespace

void C_Sprite::f_Init() { f_Register(mc_this, this); }

// at() throws on an index outside ms_hair; a negative one becomes a huge size_t and throws as
// well.
eng::Sprite* C_Sprite::f_Hair(int _idPlaice) const { return ms_hair.at(static_cast<std::size_t>(_idPlaice)); }

std::array<int, 2> C_Sprite::f_HairID(std::string_view _nameSprite) {
  // "W_5_2" sits at index 21, which gives {21 / 8, 21 % 8} = {2, 5}. An unknown name gives the
  // same {0, 0} as "D_0_2", so a caller cannot tell the two apart.
  for (int i = 0; i < kCount; ++i)
    if (_nameSprite == kNames[i]) return {i / kColors, i % kColors};
  return {0, 0};
}

const char* C_Sprite::f_Name(int _index) {
  return _index >= 0 && _index < kCount ? kNames[_index] : "";
}

void C_Sprite::Describe(eng::Fields& f) {
  // The sprites are assets: listed by the names they show.
  std::vector<std::string> names;
  names.reserve(ms_hair.size());
  for (const eng::Sprite* s : ms_hair) names.push_back(s ? s->name() : std::string());
  f.values("ms_hair", names, kCount);
  f.ref("mc_this", mc_this, true);
}
