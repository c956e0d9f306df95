#pragma once
// Small helpers the scene builder uses to author objects.
#include <stdexcept>
#include <string>

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/draw/Emitter.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/draw/SpriteView.hpp"
#include "platform/core/World.hpp"

namespace scene {

// The authored scene is missing something the code relies on.
class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The screen as the builder finds it.
struct Layout {
  float halfWidth;   // world units from the centre to the left or right edge
  float halfHeight;  // 1.25
  float left() const { return -halfWidth; }
  float right() const { return halfWidth; }
};
Layout layout_of(const eng::World& world);

// A sprite's size in world units as its art gives it (the SVG viewBox,
// 100 user units to the unit), so the builder scales art without repeating it.
eng::Vec2 art_size(const std::string& spriteName);

// 0xRRGGBB as a colour.
eng::Color rgb(unsigned hex, float alpha = 1.0f);

eng::GameObject& node(eng::World& w, const char* name, eng::GameObject* parent, eng::Vec3 localPos = {},
                      eng::Vec3 scale = {1.0f, 1.0f, 1.0f}, float rotDeg = 0.0f);
eng::SpriteView& sprite(eng::World& w, const char* name, eng::GameObject* parent, const std::string& spriteName,
                        eng::Vec3 localPos = {}, eng::Vec3 scale = {1.0f, 1.0f, 1.0f}, float rotDeg = 0.0f);
eng::BoxCollider2D& box(eng::GameObject& o, eng::Vec2 size, eng::Vec2 offset = {}, bool trigger = false);

// How a particle emitter looks and moves. Every field starts as the
// emitter's own default, so a look names only what it changes.
struct ParticleLook {
  int max = 100;  // particles alive at once
  float rate = 10.0f;
  int burst = 20;
  float life = 1.0f, lifeRandom = 0.0f;
  float speed = 1.0f, speedRandom = 0.0f;
  float spread = 360.0f, gravity = 0.0f;
  float size = 0.1f, sizeRandom = 0.0f, spin = 0.0f;
  eng::Vec2 ring{0.0f, 0.0f};
  eng::Curve sizeOverLife{}, alphaOverLife{};
  eng::Color colour{1.0f, 1.0f, 1.0f, 1.0f};
};
// Alpha over life: full until `hold` of the life, then fading out.
eng::Curve fade_after(float hold);
void set_look(eng::Emitter& e, const ParticleLook& look);
// An emitter of the sprite `spriteName` on a new node, set to `look`.
eng::Emitter& particles(eng::World& w, const char* name, eng::GameObject* parent, const std::string& spriteName,
                        eng::Vec3 localPos, const ParticleLook& look);

}  // namespace scene
