#pragma once
// The photo that ends a salon visit: backdrop, frame, glow, particles, flash
// and a face mark on every salon character.
#include <vector>

#include "scene/SceneParts.hpp"

class C_Photo;

namespace scene {

// The share of the screen the framed picture shows, so that the frame, tilted
// and at the top of its overshoot, stays whole on a screen of this half size.
float photo_picture_scale(float halfWidth, float halfHeight);

C_Photo& build_photo(eng::World& w, const Layout& l, eng::GameObject& table,
                     const std::vector<BuiltCharacter>& characters);

}  // namespace scene
