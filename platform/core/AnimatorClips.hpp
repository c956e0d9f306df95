#pragma once
// Ready-made procedural clips for Animator: each takes an amplitude and a
// duration, and optionally the path of the node it moves ("" = the
// animator's own node). Every clip starts and ends at rest.
#include <initializer_list>
#include <string>

#include "platform/core/Animator.hpp"

namespace eng::clips {

// Hops up `height` world units, twice, each lower than the last.
Animator::Clip bounce(float height, float duration, std::string path = "", int hops = 2);
// Rocks about z by up to `degrees`, dying out over `cycles` swings.
Animator::Clip wiggle(float degrees, float duration, std::string path = "", float cycles = 3.0f);
// Squashes (wider and lower by `amount`, 0.2 = 20 %), then stretches back and settles.
Animator::Clip squash(float amount, float duration, std::string path = "");
// Leans over by `degrees` (positive: to the left), holds, and comes back.
Animator::Clip lean(float degrees, float duration, std::string path = "");
// Nods forward by `degrees`, `times` times.
Animator::Clip nod(float degrees, float duration, std::string path = "", int times = 2);
// One jump of `height`: crouch, fly with a stretch, land with a squash.
Animator::Clip hop(float height, float duration, std::string path = "");
// A quick press: shrinks by `amount` and springs back.
Animator::Clip tap(float amount, float duration, std::string path = "");
// Several clips at once; lasts as long as the longest.
Animator::Clip together(std::initializer_list<Animator::Clip> parts);

}  // namespace eng::clips
