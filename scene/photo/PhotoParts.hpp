#pragma once
// The photo that ends a salon visit: backdrop, frame, glow, particles, flash
// and a face mark on every salon character.
#include <vector>

#include "scene/SceneParts.hpp"

class C_Photo;

namespace scene {

C_Photo& build_photo(eng::World& w, const Layout& l, eng::GameObject& table,
                     const std::vector<BuiltCharacter>& characters);

}  // namespace scene
