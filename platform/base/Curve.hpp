#pragma once
#include <initializer_list>
#include <vector>

namespace eng {

// An animation curve: keys joined by cubic Hermite segments.
class Curve {
 public:
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    float inWeight = 0.0f;
    float outWeight = 0.0f;
  };
  // What the curve does before its first and after its last key.
  enum class Wrap { Clamp, Loop, PingPong };

  Curve() = default;
  Curve(std::initializer_list<Key> keys, Wrap pre = Wrap::Clamp, Wrap post = Wrap::Clamp);

  // A curve through the given (time, value) points with flat tangents.
  static Curve flat(std::initializer_list<std::pair<float, float>> points);
  // A curve through the given points with smooth (Catmull-Rom style) tangents.
  static Curve smooth(std::initializer_list<std::pair<float, float>> points);

  float evaluate(float time) const;

  // Replaces key `index` by (time, value) with flat tangents and zero weights.
  // An index past the end is ignored.
  void set_key(int index, float time, float value);

  const std::vector<Key>& keys() const { return m_keys; }
  std::vector<Key>& keys() { return m_keys; }
  Wrap pre_wrap() const { return m_pre; }
  Wrap post_wrap() const { return m_post; }
  void set_wrap(Wrap pre, Wrap post) {
    m_pre = pre;
    m_post = post;
  }

 private:
  std::vector<Key> m_keys;
  Wrap m_pre = Wrap::Clamp;
  Wrap m_post = Wrap::Clamp;
};

}  // namespace eng
