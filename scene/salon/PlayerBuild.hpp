#pragma once
// The salon version of a character: its controller and its eight motions.
#include "platform/core/Animator.hpp"

class C_Player;

namespace scene {

struct BuiltCharacter;

// Adds the animator with "Idle", "Work", "Reaction_0..2", "Dressing",
// "Drag_Right", "Drag_Left" and the C_Player to a salon character.
C_Player& add_salon_player(BuiltCharacter& c, int index);
// The eight motions on `anim`; each moves the node "Body" and ends at rest.
void add_salon_motions(eng::Animator& anim);
// How long each motion lasts, by animation index (the wait before the next choice).
extern const float kSalonMotionTime[8];

}  // namespace scene
