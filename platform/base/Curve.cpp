/*
 * Builds keyed curves and evaluates them as cubic Hermite segments. evaluate first brings the time
 * into the key range by the wrap mode, then finds the segment and blends its two values and
 * tangents; the key weights play no part. It relies on keys in ascending time order, which only
 * the constructor taking keys establishes: flat, smooth, set_key and the mutable keys() leave the
 * order to the caller.
 */
#include "platform/base/Curve.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

Curve::Curve(std::initializer_list<Key> keys, Wrap pre, Wrap post) : m_keys(keys), m_pre(pre), m_post(post) {
  // Stable, so keys at the same time keep their given order and form a step from one value to the
  // next.
  std::stable_sort(m_keys.begin(), m_keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::flat(std::initializer_list<std::pair<float, float>> points) {
  Curve c;
  for (auto [t, v] : points) c.m_keys.push_back(Key{t, v, 0.0f, 0.0f, 0.0f, 0.0f});
  return c;
}

Curve Curve::smooth(std::initializer_list<std::pair<float, float>> points) {
  Curve c = flat(points);
  auto& k = c.m_keys;
  for (std::size_t i = 1; i + 1 < k.size(); ++i) {
    const float dt = k[i + 1].time - k[i - 1].time;
    // The slope between the two neighbours: points (0, 0), (1, 2), (4, 6) give the middle key 6 /
    // 4 = 1.5. The end keys keep flat tangents.
    const float slope = dt > 0.0f ? (k[i + 1].value - k[i - 1].value) / dt : 0.0f;
    k[i].inTangent = k[i].outTangent = slope;
  }
  return c;
}

void Curve::set_key(int index, float time, float value) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_keys.size()) return;
  m_keys[static_cast<std::size_t>(index)] = Key{time, value, 0.0f, 0.0f, 0.0f, 0.0f};
}

namespace {

float wrap_time(float t, float start, float end, Curve::Wrap mode) {
  const float len = end - start;
  if (len <= 0.0f) return start;
  switch (mode) {
    case Curve::Wrap::Clamp:
      return std::clamp(t, start, end);
    case Curve::Wrap::Loop: {
      float u = std::fmod(t - start, len);
      // fmod keeps the sign of its first operand: over 0 to 2, a time of -0.5 gives -0.5, lifted
      // here to 1.5.
      if (u < 0.0f) u += len;
      return start + u;
    }
    case Curve::Wrap::PingPong: {
      float u = std::fmod(t - start, 2.0f * len);
      if (u < 0.0f) u += 2.0f * len;
      // The second half of the double period runs backwards: over 0 to 2, time 3 gives 4 - 3 = 1.
      return start + (u <= len ? u : 2.0f * len - u);
    }
  }
  return start;
}

}  // namespace

float Curve::evaluate(float time) const {
  if (m_keys.empty()) return 0.0f;
  if (m_keys.size() == 1) return m_keys.front().value;
  const Key& first = m_keys.front();
  const Key& last = m_keys.back();
  if (time < first.time) {
    if (m_pre == Wrap::Clamp) return first.value;
    time = wrap_time(time, first.time, last.time, m_pre);
  } else if (time > last.time) {
    if (m_post == Wrap::Clamp) return last.value;
    time = wrap_time(time, first.time, last.time, m_post);
  }
  // Find the segment [k0, k1] holding time.
  std::size_t i = 1;
  while (i < m_keys.size() - 1 && m_keys[i].time < time) ++i;
  const Key& k0 = m_keys[i - 1];
  const Key& k1 = m_keys[i];
  const float dt = k1.time - k0.time;
  if (dt <= 0.0f) return k1.value;
  const float s = (time - k0.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so dt scales them to the segment's 0 to 1 parameter.
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace eng
