#pragma once
// The styling tools' objects: comb, hairdryer and scissors, each with its
// picture in the hand and its particles; the picture that follows the finger.
#include "game/hair/Instruments.hpp"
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

// A tool picture that follows the pointer, held by the row's grip (for the
// tools that move none of their own).
void follow_picture(eng::World& w, eng::GameObject& tool, const InstrumentRow& row);

// The tool objects of these instrument rows.
eng::GameObject& build_combo(eng::World& w, const InstrumentRow& row);
eng::GameObject& build_hairdryer(eng::World& w, const InstrumentRow& row);
eng::GameObject& build_scissors(eng::World& w, const InstrumentRow& row);

}  // namespace scene
