#include "platform/core/Camera.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

namespace eng {

float Camera::units_per_pixel() const {
  const int h = world().screen_height();
  return h > 0 ? 2.0f * m_halfHeight / static_cast<float>(h) : 0.0f;
}

float Camera::half_width() const {
  return units_per_pixel() * static_cast<float>(world().screen_width()) * 0.5f;
}

Vec3 Camera::screen_to_world(const Vec3& s) const {
  const Vec3 c = node().position();
  const float upp = units_per_pixel();
  const float w = static_cast<float>(world().screen_width());
  const float h = static_cast<float>(world().screen_height());
  return Vec3(c.x + (s.x - 0.5f * w) * upp, c.y + (s.y - 0.5f * h) * upp, c.z + s.z);
}

Vec3 Camera::world_to_screen(const Vec3& p) const {
  const Vec3 c = node().position();
  const float upp = units_per_pixel();
  const float w = static_cast<float>(world().screen_width());
  const float h = static_cast<float>(world().screen_height());
  if (upp <= 0.0f) return Vec3(0.0f);
  return Vec3((p.x - c.x) / upp + 0.5f * w, (p.y - c.y) / upp + 0.5f * h, p.z - c.z);
}

void Camera::Describe(Fields& f) {
  f.value("m_halfHeight", m_halfHeight);
  f.value("m_background", m_background);
}

}  // namespace eng
