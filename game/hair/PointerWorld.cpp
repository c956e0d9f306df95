/*
 * Takes the pointer's pixel position and unprojects it through the main camera at depth 0.
 */
#include "game/hair/PointerWorld.hpp"

#include "platform/core/Camera.hpp"
#include "platform/core/World.hpp"

eng::Vec3 f_PointerWorld(const eng::World& _world) {
  const eng::Vec2 s = _world.pointer().screen;
  return _world.main_camera()->screen_to_world({s.x, s.y, 0.0f});
}
