#pragma once
#include "platform/base/Math.hpp"

namespace eng {
class World;
}

// Where the pointer is in the world: its screen point as the main camera
// sees it, on the camera's plane (x and y in world units, z the camera's).
// The one place the tools, the table and the drag-and-drop pieces turn the
// pointer's pixels into world units.
eng::Vec3 f_PointerWorld(const eng::World& _world);
