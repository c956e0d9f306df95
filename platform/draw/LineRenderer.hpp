#pragma once
#include "platform/core/Component.hpp"
#include "platform/base/Math.hpp"

namespace eng {

// A straight line between two points given in its node's space, drawn as a
// band of the given width (world units) in one colour, sorted with the
// sprites by the node's world z.
class LineRenderer : public Component {
  ENG_COMPONENT(LineRenderer)
 public:
  void set_points(const Vec3& a, const Vec3& b) {
    m_start = a;
    m_end = b;
  }
  void set_point(int index, const Vec3& p) { (index == 0 ? m_start : m_end) = p; }
  Vec3 point(int index) const { return index == 0 ? m_start : m_end; }
  bool enabled() const { return m_enabled; }
  void set_enabled(bool on) { m_enabled = on; }

  void Describe(Fields& f) override;

  Vec3 m_start{0.0f};
  Vec3 m_end{0.0f};
  float m_width = 0.02f;
  Color m_color{1.0f, 1.0f, 1.0f, 1.0f};
  bool m_enabled = true;
};

}  // namespace eng
