#pragma once
// Plain value types shared by the engine and the game.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

// The 2D distance of two positions: the distance between their x, y parts.
inline float distance2d(const Vec3& a, const Vec3& b) {
  return glm::length(Vec2(a.x - b.x, a.y - b.y));
}

// Rotation about the view axis (z) by the given angle in degrees.
inline Quat rotation_z(float degrees) {
  return glm::angleAxis(glm::radians(degrees), Vec3(0.0f, 0.0f, 1.0f));
}

}  // namespace eng
