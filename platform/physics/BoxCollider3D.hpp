#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Component.hpp"
#include "platform/base/Math.hpp"

namespace eng {

class Physics2D;

// An axis-aligned 3D box for ray tests: `size` centred at `center` in its
// node's space, following the node's world position and scale (the node's
// rotation is not applied).
class BoxCollider3D : public Component {
  ENG_COMPONENT(BoxCollider3D)
 public:
  BoxCollider3D();
  explicit BoxCollider3D(Vec3 size, Vec3 center = Vec3(0.0f));
  ~BoxCollider3D() override;

  const char* collider_type() const { return "box3d"; }
  bool enabled() const { return m_enabled; }
  void set_enabled(bool enabled) { m_enabled = enabled; }
  bool is_trigger() const { return false; }
  Vec3 size() const { return m_size; }
  void set_size(Vec3 size) { m_size = size; }
  Vec3 center() const { return m_center; }
  void set_center(Vec3 center) { m_center = center; }

  const std::string& tag() const;
  bool compare_tag(std::string_view t) const;
  std::uint64_t serial() const { return m_serial; }

  // The world-space box now: false (and nothing written) when the node's
  // placement is not finite.
  bool world_bounds(Vec3& min, Vec3& max) const;

  void Describe(Fields& f) override;

 private:
  friend class Physics2D;
  Physics2D* m_physics = nullptr;
  std::uint64_t m_serial = 0;
  Vec3 m_size{1.0f};
  Vec3 m_center{0.0f};
  bool m_enabled = true;
};

}  // namespace eng
