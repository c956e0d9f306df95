#pragma once
#include "platform/core/Component.hpp"
#include "platform/base/Math.hpp"

namespace eng {

// The orthographic main camera: its half-height in world units and its
// node's position fix the conversions between screen pixels (origin at the
// lower left, y up) and world units.
class Camera : public Component {
  ENG_COMPONENT(Camera)
 public:
  float m_halfHeight = 1.25f;
  Color m_background{0.0f, 0.0f, 0.0f, 1.0f};

  // Screen (sx, sy, sz) to the world point at the camera's z plus sz.
  Vec3 screen_to_world(const Vec3& screen) const;
  Vec3 world_to_screen(const Vec3& world) const;
  // World units per pixel.
  float units_per_pixel() const;
  float half_width() const;

  void Describe(Fields& f) override;
};

}  // namespace eng
