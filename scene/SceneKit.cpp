#include "scene/SceneKit.hpp"

#include "platform/Assets.hpp"
#include "platform/Camera.hpp"

namespace scene {

Layout layout_of(const eng::World& world) {
  const float halfHeight = world.main_camera() ? world.main_camera()->m_halfHeight : 1.25f;
  const float aspect = world.screen_height() > 0
                           ? static_cast<float>(world.screen_width()) / static_cast<float>(world.screen_height())
                           : 16.0f / 9.0f;
  return Layout{halfHeight * aspect, halfHeight};
}

eng::Vec2 art_size(const std::string& spriteName) { return eng::Assets::instance().sprite(spriteName)->size(); }

eng::Color rgb(unsigned hex, float alpha) {
  return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
          static_cast<float>(hex & 0xff) / 255.0f, alpha};
}

eng::GameObject& node(eng::World& w, const char* name, eng::GameObject* parent, eng::Vec3 localPos, eng::Vec3 scale,
                      float rotDeg) {
  eng::GameObject& o = w.create(name, parent);
  o.node().set_local_position(localPos);
  o.node().set_local_scale(scale);
  if (rotDeg != 0.0f) o.node().set_local_rotation(eng::rotation_z(rotDeg));
  return o;
}

eng::SpriteView& sprite(eng::World& w, const char* name, eng::GameObject* parent, const std::string& spriteName,
                        eng::Vec3 localPos, eng::Vec3 scale, float rotDeg) {
  eng::GameObject& o = node(w, name, parent, localPos, scale, rotDeg);
  return o.add<eng::SpriteView>(eng::Assets::instance().sprite(spriteName));
}

eng::BoxCollider2D& box(eng::GameObject& o, eng::Vec2 size, eng::Vec2 offset, bool trigger) {
  auto& c = o.add<eng::BoxCollider2D>();
  c.set_size(size);
  c.set_offset(offset);
  c.set_trigger(trigger);
  return c;
}

}  // namespace scene
