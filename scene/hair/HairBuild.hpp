#pragma once
// The salon's hair: the strand sprite table, the hair sets of the eight
// characters with their depth markers, and the strands' hit boxes.
#include <vector>

#include "platform/core/World.hpp"

class C_Sprite;
class C_HairController;

namespace scene {

struct BuiltCharacter;

// The hit box of a strand of form 0 (straight), 1 (curls) or 2 (waves) in
// the strand node's space: measured from the opaque pixels of the form's art.
struct StrandBox {
  eng::Vec2 size;
  eng::Vec2 centre;
};
StrandBox strand_box(int form);

// The strand sprite table: the 24 strand sprites by plaice x 8 + colour.
C_Sprite& build_hair_sprites(eng::World& w, eng::GameObject* parent);
// The hair sets: each character's strands, with its front and middle depth markers.
C_HairController& build_hair_sets(eng::World& w, eng::GameObject* parent, const std::vector<BuiltCharacter>& salon);

}  // namespace scene
