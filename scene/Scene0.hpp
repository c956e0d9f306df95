#pragma once
namespace eng {
class World;
}

namespace scene {

// Installs the builder of scene 0 and the object templates on a world. The
// first frame of the world builds scene 0; reloads build it again.
void install(eng::World& world);

// Builds scene `index` (only 0 exists) into the world.
void build(eng::World& world, int index);

// The SDK test panel instead of the game: its builder and the SDK's templates.
void install_sdk_panel(eng::World& world);
void build_sdk_panel(eng::World& world, int index);

}  // namespace scene
