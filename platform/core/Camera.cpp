#include "platform/core/Camera.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

namespace eng {

// The conversions go through the world's viewport: the picture laid out for
// the screen size, drawn at `scale` with its lower left at (x, y).

float Camera::units_per_pixel() const {
  const float h = world().viewport().h;
  return h > 0.0f ? 2.0f * m_halfHeight / h : 0.0f;
}

float Camera::half_width() const {
  const int h = world().screen_height();
  const float upp = h > 0 ? 2.0f * m_halfHeight / static_cast<float>(h) : 0.0f;
  return upp * static_cast<float>(world().screen_width()) * 0.5f;
}

Vec3 Camera::screen_to_world(const Vec3& s) const {
  const Vec3 c = node().position();
  const float upp = units_per_pixel();
  const Letterbox& v = world().viewport();
  return Vec3(c.x + (s.x - v.x - 0.5f * v.w) * upp, c.y + (s.y - v.y - 0.5f * v.h) * upp, c.z + s.z);
}

Vec3 Camera::world_to_screen(const Vec3& p) const {
  const Vec3 c = node().position();
  const float upp = units_per_pixel();
  const Letterbox& v = world().viewport();
  if (upp <= 0.0f) return Vec3(0.0f);
  return Vec3((p.x - c.x) / upp + v.x + 0.5f * v.w, (p.y - c.y) / upp + v.y + 0.5f * v.h, p.z - c.z);
}

void Camera::Describe(Fields& f) {
  f.value("m_halfHeight", m_halfHeight);
  f.value("m_background", m_background);
}

}  // namespace eng
