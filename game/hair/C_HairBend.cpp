#include "game/hair/C_HairBend.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Camera.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/Node.hpp"
#include "platform/core/World.hpp"
#include "platform/draw/Sprite.hpp"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float wrap(float a) {
  while (a > kPi) a -= 2.0f * kPi;
  while (a < -kPi) a += 2.0f * kPi;
  return a;
}

// One step of a damped spring from `x` towards `target`.
void settle(float& x, float& v, float target, float dt) {
  constexpr float w = C_HairBend::kSettleFrequency, z = C_HairBend::kSettleDamping;
  v += (w * w * (target - x) - 2.0f * z * w * v) * dt;
  x += v * dt;
}

}  // namespace

void C_HairBend::Start() {
  if (!ms_hair) ms_hair = gameObject().get<eng::SpriteView>();
  const eng::Node* pivot = node().parent();
  if (pivot) m_restPivot = pivot->local_matrix();
  eng::Vec2 root;
  float angle = 0.0f, restAngle = 0.0f;
  if (f_Chord(root, m_restLength, angle, restAngle)) {
    m_length = m_restLength;
    m_turn = wrap(angle - restAngle);
  }
  m_rest = true;
}

bool C_HairBend::f_Chord(eng::Vec2& root, float& length, float& angle, float& restAngle) const {
  const eng::Node* pivot = node().parent();
  if (!ms_hair || !ms_hair->sprite() || !pivot) return false;
  const eng::Sprite& s = *ms_hair->sprite();
  const float tipY = -s.pivot().y * s.size().y;
  const eng::Mat4 m = node().local_to_world();
  const eng::Vec2 r(m * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  const eng::Vec2 tip(m * glm::vec4(0.0f, tipY, 0.0f, 1.0f));
  const eng::Mat4 group = pivot->parent() ? pivot->parent()->local_to_world() : eng::Mat4(1.0f);
  const eng::Mat4 rest = group * m_restPivot * node().local_matrix();
  const eng::Vec2 rr(rest * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  const eng::Vec2 rt(rest * glm::vec4(0.0f, tipY, 0.0f, 1.0f));
  const eng::Vec2 c = tip - r, rc = rt - rr;
  length = glm::length(c);
  if (!(length > 1e-6f) || !(glm::length(rc) > 1e-6f)) return false;
  root = r;
  angle = std::atan2(c.y, c.x);
  restAngle = std::atan2(rc.y, rc.x);
  return true;
}

void C_HairBend::Update() {
  if (!m_rest) return;
  eng::Vec2 root;
  float length = 0.0f, angle = 0.0f, restAngle = 0.0f;
  if (!f_Chord(root, length, angle, restAngle)) return;
  const float turn = wrap(angle - restAngle);
  // A turn that wraps past a half turn goes on from where it is shown.
  const float target = m_turn + wrap(turn - m_turn);
  const float dt = std::min(eng::frame_time(), 1.0f / 15.0f);
  for (int i = 0; i < 2; ++i) {
    settle(m_turn, m_turnSpeed, target, 0.5f * dt);
    settle(m_length, m_lengthSpeed, length, 0.5f * dt);
  }
  const float grown = m_restLength > 0.0f ? std::max(0.0f, m_length / m_restLength - 1.0f) : 0.0f;
  const float droop = std::clamp(std::abs(m_turn) / 0.8f + grown, 0.0f, 1.0f);
  if (std::abs(m_turn) < 1e-3f && std::abs(m_turnSpeed) < 1e-2f && std::abs(m_length - length) < 1e-4f &&
      droop < 1e-3f) {
    ms_hair->clear_bend();
    return;
  }
  // The spine in the world: from the root along the rest direction, turning
  // by the shown turn's share at each point (half again of it at the tip, so
  // the chord keeps about the strand's turn), plus the droop, marched edge
  // by edge.
  const eng::Sprite& s = *ms_hair->sprite();
  const float topY = (1.0f - s.pivot().y) * s.size().y, tipY = -s.pivot().y * s.size().y;
  const float along = -tipY;  // the strand's own length in the sprite's units
  if (!(along > 1e-6f)) return;
  constexpr int kRows = eng::SpriteView::kBendRows;
  const eng::Vec2 restDir(std::cos(restAngle), std::sin(restAngle));
  const float down = -0.5f * kPi;
  eng::Vec2 points[kRows + 1];
  auto march = [&](float drawn) {
    eng::Vec2 at = root;
    float fAt = 0.0f, top = root.y;
    for (int k = 0; k <= kRows; ++k) {
      const float y = topY - (topY - tipY) * static_cast<float>(k) / kRows;
      const float f = -y / along;  // 0 at the root, 1 at the tip, below 0 above the root
      eng::Vec2 p;
      if (f <= 0.0f) {
        p = root + restDir * (f * drawn);
      } else {
        const float mid = 0.5f * (fAt + f);
        const float g = 1.5f * (1.0f - (1.0f - mid) * (1.0f - mid));
        float theta = restAngle + m_turn * g;
        theta += kDroop * droop * mid * mid * wrap(down - theta) / kPi;
        p = at + eng::Vec2(std::cos(theta), std::sin(theta)) * ((f - fAt) * drawn);
        at = p;
        fAt = f;
      }
      points[k] = p;
      top = std::max(top, p.y);
    }
    return top;
  };
  // Hair grown long stays inside the picture: a strand that would reach past
  // the top edge is drawn as long as reaches it.
  float drawn = m_length;
  const eng::Camera* cam = world().main_camera();
  const float edge = cam ? cam->node().position().y + cam->m_halfHeight - 0.02f : 1e9f;
  const float top = march(drawn);
  if (top > edge && top > root.y + 1e-4f && edge > root.y) {
    drawn *= std::max(0.2f, (edge - root.y) / (top - root.y));
    march(drawn);
  }
  eng::SpriteView::Bend spine{};
  const eng::Mat4 toLocal = node().world_to_local();
  for (int k = 0; k <= kRows; ++k)
    spine[static_cast<std::size_t>(k)] = eng::Vec2(toLocal * glm::vec4(points[k].x, points[k].y, 0.0f, 1.0f));
  ms_hair->set_bend(spine);
}

void C_HairBend::Describe(eng::Fields& f) {
  f.ref("ms_hair", ms_hair, true);
  f.shown("m_turn", m_turn);
  f.shown("m_length", m_length);
}
