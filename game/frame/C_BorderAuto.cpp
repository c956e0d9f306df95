/*
 * Lines a border up with the left or right screen edge, in world space; C_UIController::f_Init
 * starts it.
 */
#include "game/frame/C_BorderAuto.hpp"

#include "platform/core/Camera.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_BorderAuto::f_Start() {
  if (me_position != 3 && me_position != 5) return;
  const float sx = me_position == 3 ? 0.0f : static_cast<float>(world().screen_width());
  const eng::Vec3 edge = world().main_camera()->screen_to_world({sx, 0.0f, 0.0f});
  const eng::Vec3 p = node().position();
  // Only x changes; y and z stay as placed.
  node().set_position({edge.x, p.y, p.z});
}

void C_BorderAuto::Describe(eng::Fields& f) { f.value("me_position", me_position); }
