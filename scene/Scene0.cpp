#include "scene/Scene0.hpp"

#include "platform/core/Camera.hpp"
#include "platform/native/DesktopNative.hpp"
#include "platform/native/NativeBridge.hpp"
#include "platform/core/World.hpp"
#include "scene/SceneParts.hpp"

namespace scene {

void install(eng::World& world) {
  world.set_scene_builder([](eng::World& w, int index) { build(w, index); });
  register_sdk_templates(world);
  // The desktop's native classes for the SDK, unless a host (a test) has
  // put its own in their place.
  if (!eng::NativeBridge::is_registered(eng::DesktopNative::kQuitClass) ||
      !eng::NativeBridge::is_registered("com.dazuvazovi.support.Support"))
    eng::DesktopNative::install();
}

void build(eng::World& world, int /*index*/) {
  auto& cam = world.create("Main Camera");
  cam.node().set_local_position({0.0f, 0.0f, -10.0f});
  auto& camera = cam.add<eng::Camera>();
  camera.m_halfHeight = 1.25f;
  camera.m_background = {0.98f, 0.9f, 0.86f, 1.0f};
  world.set_main_camera(&camera);

  register_hair_sprites();
  const Layout layout = layout_of(world);
  FrameRefs frame = build_frame(world, layout);
  build_salon(world, layout, frame);
  build_menu(world, layout, frame);
  check_scene(world);
}

}  // namespace scene
