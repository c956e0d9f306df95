#pragma once
// The face through which a world steps its physics in each frame (step 3:
// fixed steps and triggers; step 4: pointer events on colliders), so that the
// core never sees a collider type. The physics wing provides it: Physics2D.
#include <memory>

namespace eng {

class Component;
class GameObject;
class World;

class WorldPhysics {
 public:
  WorldPhysics() = default;
  virtual ~WorldPhysics() = default;
  WorldPhysics(const WorldPhysics&) = delete;
  WorldPhysics& operator=(const WorldPhysics&) = delete;

  // A component was just attached to an object of this world.
  virtual void adopt(Component& c) = 0;
  // An object and its subtree are being destroyed.
  virtual void on_destroy(GameObject& object) = 0;
  // As many fixed steps as are due after a frame of `dt`.
  virtual void simulate(float dt) = 0;
  // Press, drag and release on colliders for this frame's pointer phases.
  virtual void dispatch_pointer() = 0;
};

// Made with every world. Defined by the physics wing (physics/Physics2D.cpp),
// which also defines World::physics().
std::unique_ptr<WorldPhysics> make_world_physics(World& world);

}  // namespace eng
