/*
 * Places a tool's picture from the current pointer state alone, keeping its z.
 */
#include "game/hair/C_ToolPicture.hpp"

#include "game/hair/PointerWorld.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

// Start places it too, so the picture does not wait for the first Update to leave its scene
// position.
void C_ToolPicture::Start() { f_Place(); }
void C_ToolPicture::Update() { f_Place(); }

void C_ToolPicture::f_Place() {
  const eng::Pointer& pointer = world().pointer();
  eng::Node& own = node();
  const float z = own.position().z;
  if (pointer.held) {
    const eng::Vec3 w = f_PointerWorld(world());
    own.set_position({w.x + m_offset.x, w.y + m_offset.y, z});
  } else {
    own.set_position({m_rest.x, m_rest.y, z});
  }
}

void C_ToolPicture::Describe(eng::Fields& f) {
  f.value("m_offset", m_offset);
  f.value("m_rest", m_rest);
}
