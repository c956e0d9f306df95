/*
 * Turns short authoring calls into world objects: a node with its transform, and on top of it a
 * sprite, a collider or a particle emitter. sprite and particles both go through node and take
 * their art by name from the shared Assets. layout_of gives the builders the visible extent to
 * place things by.
 */
#include "scene/SceneKit.hpp"

#include "platform/draw/Assets.hpp"
#include "platform/core/Camera.hpp"

namespace scene {

// The main camera must be set before this is called, or its half height is taken as 1.25. At 1280
// by 720 that gives a half width of about 2.22; a world without a height yet counts as 16:9.
Layout layout_of(const eng::World& world) {
  const float halfHeight = world.main_camera() ? world.main_camera()->m_halfHeight : 1.25f;
  const float aspect = world.screen_height() > 0
                           ? static_cast<float>(world.screen_width()) / static_cast<float>(world.screen_height())
                           : 16.0f / 9.0f;
  return Layout{halfHeight * aspect, halfHeight};
}

eng::Vec2 art_size(const std::string& spriteName) { return eng::Assets::instance().sprite(spriteName)->size(); }

// Bits above the low 24 are ignored. For example 0xFF8000 gives red 1, green about 0.5 and blue 0.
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

// With hold 0.6 the value stays 1 until 0.6 and reaches 0 at 1. Keep hold between 0 and 1 so the
// three keys stay in time order.
eng::Curve fade_after(float hold) {
  return eng::Curve{{0.0f, 1.0f, 0.0f, 0.0f}, {hold, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
}

// Writes every plain field, so a look replaces earlier tuning of the emitter: what the look leaves
// out goes back to ParticleLook's default.
void set_look(eng::Emitter& e, const ParticleLook& look) {
  e.m_maxParticles = look.max;
  e.m_rate = look.rate;
  e.m_burstCount = look.burst;
  e.m_lifetime = look.life;
  e.m_lifetimeRandom = look.lifeRandom;
  e.m_speed = look.speed;
  e.m_speedRandom = look.speedRandom;
  e.m_spread = look.spread;
  e.m_gravity = look.gravity;
  e.m_startSize = look.size;
  e.m_sizeRandom = look.sizeRandom;
  e.m_spin = look.spin;
  e.m_ring = look.ring;
  // A look without a curve keeps the emitter's own.
  if (!look.sizeOverLife.keys().empty()) e.m_sizeOverLife = look.sizeOverLife;
  if (!look.alphaOverLife.keys().empty()) e.m_alphaOverLife = look.alphaOverLife;
  e.set_start_color(look.colour);
}

eng::Emitter& particles(eng::World& w, const char* name, eng::GameObject* parent, const std::string& spriteName,
                        eng::Vec3 localPos, const ParticleLook& look) {
  auto& e = node(w, name, parent, localPos).add<eng::Emitter>();
  e.set_sprite(eng::Assets::instance().sprite(spriteName));
  set_look(e, look);
  return e;
}

}  // namespace scene
