#pragma once
// The salon stage's pieces beyond the chair and the character: the scrolling
// table with its background, the decor pieces and the dress rack.
#include <array>
#include <vector>

#include "scene/SceneParts.hpp"

class C_MuveBG;
class C_DecorInit;

namespace scene {

struct TableRefs {
  C_MuveBG* muve = nullptr;
  eng::GameObject* table = nullptr;
  eng::GameObject* background = nullptr;
  std::array<eng::GameObject*, 8> slots{};  // slot i is shown at table position -i
  float slotWidth = 0.0f;                   // world units between neighbouring slots
};

// Background, table, slot holders, layout marks and the two table arrows,
// all under `stage` (whose local x 0 is the left screen edge).
TableRefs build_table(eng::World& w, const Layout& l, eng::GameObject& stage, FrameRefs& f);

// The fifteen decor pieces on slots 4 to 6, their anchors on every salon
// character, the hearts, and the dress rack on slot 7 with the characters'
// "Player" colliders. Fills the characters' decor tables.
C_DecorInit& build_decor(eng::World& w, const Layout& l, const TableRefs& table,
                         const std::vector<BuiltCharacter>& characters, eng::GameObject& heartsParent);

}  // namespace scene
