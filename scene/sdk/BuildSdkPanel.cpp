// The SDK test panel as a scene of its own ("frizzle --scene sdk-panel").
#include "platform/core/Camera.hpp"
#include "platform/native/DesktopNative.hpp"
#include "platform/native/NativeBridge.hpp"
#include "platform/core/World.hpp"
#include "scene/Scene0.hpp"
#include "scene/SceneParts.hpp"
#include "sdk/tools/GuiExample.hpp"

namespace scene {

// Prepares the world before the panel scene is built: the builder is stored as a callback that
// passes the scene index through, and the SDK templates go into the same world.
void install_sdk_panel(eng::World& world) {
  world.set_scene_builder([](eng::World& w, int index) { build_sdk_panel(w, index); });
  register_sdk_templates(world);
  // One missing class is enough to run the install; with both present, the existing registrations
  // stay.
  if (!eng::NativeBridge::is_registered(eng::DesktopNative::kQuitClass) ||
      !eng::NativeBridge::is_registered("com.dazuvazovi.support.Support"))
    eng::DesktopNative::install();
}

// The index is ignored, so every scene number gives the same panel.
void build_sdk_panel(eng::World& world, int) {
  auto& cam = world.create("Main Camera");
  cam.node().set_local_position({0.0f, 0.0f, -10.0f});
  auto& camera = cam.add<eng::Camera>();
  camera.m_halfHeight = 1.25f;
  camera.m_background = {0.93f, 0.95f, 0.98f, 1.0f};
  world.set_main_camera(&camera);
  world.create("GuiExample").add<GuiExample>();
}

}  // namespace scene
