#pragma once
// Small helpers the scene builder uses to author objects.
#include <stdexcept>
#include <string>

#include "platform/BoxCollider2D.hpp"
#include "platform/GameObject.hpp"
#include "platform/SpriteView.hpp"
#include "platform/World.hpp"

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

}  // namespace scene
