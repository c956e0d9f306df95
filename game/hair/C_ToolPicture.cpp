#include "game/hair/C_ToolPicture.hpp"

#include "platform/core/Camera.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_ToolPicture::Start() { f_Place(); }
void C_ToolPicture::Update() { f_Place(); }

void C_ToolPicture::f_Place() {
  const eng::Pointer& pointer = world().pointer();
  eng::Node& own = node();
  const float z = own.position().z;
  if (pointer.held) {
    const eng::Vec3 w = world().main_camera()->screen_to_world({pointer.screen.x, pointer.screen.y, 0.0f});
    own.set_position({w.x + m_offset.x, w.y + m_offset.y, z});
  } else {
    own.set_position({m_rest.x, m_rest.y, z});
  }
}

void C_ToolPicture::Describe(eng::Fields& f) {
  f.value("m_offset", m_offset);
  f.value("m_rest", m_rest);
}
