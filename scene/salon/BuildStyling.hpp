#pragma once
// The styling tools' objects: comb, hairdryer and scissors, each with its
// picture in the hand and its particles.
#include "platform/World.hpp"

namespace scene {

eng::GameObject& build_combo(eng::World& w);
eng::GameObject& build_hairdryer(eng::World& w);
eng::GameObject& build_scissors(eng::World& w);

}  // namespace scene
