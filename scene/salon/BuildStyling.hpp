#pragma once
// The styling tools' objects: comb, hairdryer and scissors, each with its
// picture in the hand and its particles.
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/core/World.hpp"
#include "scene/SceneKit.hpp"

namespace scene {

// A trail tool's edge collider, on the tool object, which stays at the world
// origin, unturned and unscaled (the trail's world points are its points).
eng::EdgeCollider2D& trail_edge(eng::GameObject& tool);
// A tool's particles: playing from the start, emitting only while the tool works.
eng::Emitter& tool_particles(eng::World& w, eng::GameObject& parent, const char* name, const char* art, eng::Vec3 pos,
                             const ParticleLook& look);

eng::GameObject& build_combo(eng::World& w);
eng::GameObject& build_hairdryer(eng::World& w);
eng::GameObject& build_scissors(eng::World& w);

}  // namespace scene
