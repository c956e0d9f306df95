/*
 * Lays clip offsets over the nodes' own placement. Each frame Update advances the time, sample
 * gathers what the tracks and the clip function add into one slot per node and mixes in the fading
 * pose of an interrupted clip, and apply writes base plus offset. Slots appear when a clip first
 * touches a node and stay until rest puts the nodes back. Clip functions call move, turn and scale
 * during sample, so these only collect and leave the writing to apply.
 */
#include "platform/core/Animator.hpp"

#include <algorithm>

#include "platform/core/GameObject.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/Node.hpp"
#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"

namespace eng {

void Animator::add_clip(std::string name, Clip clip) {
  // Room for the nodes every clip moves (a clip drawn by a function gets a
  // few), so playing a clip first met late allocates nothing.
  m_slots.reserve(m_slots.capacity() + (clip.tracks.empty() ? 4 : clip.tracks.size()));
  for (auto& c : m_clips)
    if (c.name == name) {
      // Replacing in place keeps the clip's index, so m_current stays valid.
      c.clip = std::move(clip);
      return;
    }
  m_clips.push_back(NamedClip{std::move(name), std::move(clip)});
}

void Animator::add_clip(std::string name, float duration, ClipFn fn) {
  add_clip(std::move(name), Clip{duration, std::move(fn), {}});
}

bool Animator::has_clip(std::string_view name) const {
  return std::any_of(m_clips.begin(), m_clips.end(), [&](const NamedClip& c) { return c.name == name; });
}

std::string_view Animator::current_clip() const {
  return m_current >= 0 ? std::string_view(m_clips[static_cast<std::size_t>(m_current)].name) : std::string_view();
}

void Animator::set_trigger(std::string_view name) {
  // The event is built only when someone listens: a trigger allocates nothing.
  if (has_report_sink()) report("trigger", Json{{"object", gameObject().path()}, {"trigger", std::string(name)}});
  int found = -1;
  for (std::size_t i = 0; i < m_clips.size(); ++i)
    if (m_clips[i].name == name) found = static_cast<int>(i);
  // An unknown name leaves the running clip as it was.
  if (found < 0) return;
  if (m_current >= 0) {
    // Keep the pose reached: the new clip starts on top of it while it fades.
    for (auto& s : m_slots) {
      // The shown values already include any older carry, so a second trigger during a blend is
      // just as smooth.
      s.carryOffset = s.shownOffset;
      s.carryTurn = s.shownTurn;
      s.carryFactor = s.shownFactor;
    }
    m_blend = kBlendTime;
  }
  m_current = found;
  m_time = 0.0f;
}

void Animator::stop() {
  if (m_current >= 0) rest();
  m_current = -1;
  m_time = 0.0f;
}

Node* Animator::find_node(std::string_view path) const {
  Node* n = &node();
  // For "Body/Arm" the first pass looks for Body among the children, the second for Arm below it;
  // an empty path returns the animator's own node.
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    Node* next = nullptr;
    for (Node* c : n->children())
      if (c->object().name() == part && !c->object().destroying()) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    n = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return n;
}

Vec2 Animator::factor_over(const Node& n) const {
  Vec2 f(1.0f);
  // Counts a factor only while the node still holds the scale last written; a scale set by someone
  // else since then carries no factor.
  for (const Node* a = &n; a; a = a->parent())
    for (const auto& s : m_slots)
      if (s.node.get() == a && a->local_scale() == s.writtenScale) f *= s.shownFactor;
  return f;
}

Animator::Slot* Animator::slot_for(std::string_view path) {
  Node* n = find_node(path);
  if (!n) return nullptr;
  for (auto& s : m_slots)
    if (s.node.get() == n) return &s;
  Slot s;
  s.node = n;
  // Written starts equal to base, so the first apply sees no outside change.
  s.basePos = s.writtenPos = n->local_position();
  s.baseRot = s.writtenRot = n->local_rotation();
  s.baseScale = s.writtenScale = n->local_scale();
  m_slots.push_back(s);
  return &m_slots.back();
}

void Animator::move(std::string_view path, const Vec3& offset) {
  if (Slot* s = slot_for(path)) s->offset += offset;
}
void Animator::turn(std::string_view path, float degrees) {
  if (Slot* s = slot_for(path)) s->turn += degrees;
}
void Animator::scale(std::string_view path, const Vec2& factor) {
  if (Slot* s = slot_for(path)) s->factor *= factor;
}

void Animator::sample(float t) {
  // move, turn and scale accumulate, so last frame's sums must go first.
  for (auto& s : m_slots) {
    s.offset = Vec3(0.0f);
    s.turn = 0.0f;
    s.factor = Vec2(1.0f);
  }
  const Clip& clip = m_clips[static_cast<std::size_t>(m_current)].clip;
  for (const Track& tr : clip.tracks) {
    const float v = tr.curve.evaluate(t);
    switch (tr.channel) {
      case Channel::PositionX: move(tr.node, Vec3(v, 0, 0)); break;
      case Channel::PositionY: move(tr.node, Vec3(0, v, 0)); break;
      case Channel::PositionZ: move(tr.node, Vec3(0, 0, v)); break;
      case Channel::RotationZ: turn(tr.node, v); break;
      case Channel::ScaleX: scale(tr.node, Vec2(v, 1)); break;
      case Channel::ScaleY: scale(tr.node, Vec2(1, v)); break;
      case Channel::Scale: scale(tr.node, Vec2(v, v)); break;
    }
  }
  if (clip.fn) clip.fn(*this, t);
  // The interrupted pose eases out (weight 1 at the trigger, 0 after the blend).
  float w = 0.0f;
  if (m_blend > 0.0f) {
    const float x = m_blend / kBlendTime;
    // Halfway, with 0.075 of 0.15 s left, x and w are both 0.5 and a carried offset of 0.2 adds
    // 0.1.
    w = x * x * (3.0f - 2.0f * x);
  }
  for (auto& s : m_slots) {
    if (w <= 0.0f) {
      s.carryOffset = Vec3(0.0f);
      s.carryTurn = 0.0f;
      s.carryFactor = Vec2(1.0f);
    }
    s.shownOffset = s.offset + s.carryOffset * w;
    s.shownTurn = s.turn + s.carryTurn * w;
    // Factors fade towards 1, not 0: a carried 1.2 at weight 0.5 gives 1.1.
    s.shownFactor = s.factor * (Vec2(1.0f) + (s.carryFactor - Vec2(1.0f)) * w);
  }
}

// Writes base + offset to every node. A node whose value changed since our
// last write was placed by someone else: that becomes its new base.
void Animator::apply() {
  for (auto& s : m_slots) {
    Node* n = s.node.get();
    if (!n) continue;
    // With base y 1 and offset 0.2 the node holds 1.2; if a routine sets 3, the base becomes 3 and
    // the offset goes on top.
    if (n->local_position() != s.writtenPos) s.basePos = n->local_position();
    if (n->local_rotation() != s.writtenRot) s.baseRot = n->local_rotation();
    if (n->local_scale() != s.writtenScale) s.baseScale = n->local_scale();
    n->set_local_position(s.basePos + s.shownOffset);
    n->set_local_rotation(s.baseRot * rotation_z(s.shownTurn));
    n->set_local_scale(Vec3(s.baseScale.x * s.shownFactor.x, s.baseScale.y * s.shownFactor.y, s.baseScale.z));
    // Read back from the node, so the next comparison is with what it really holds.
    s.writtenPos = n->local_position();
    s.writtenRot = n->local_rotation();
    s.writtenScale = n->local_scale();
  }
}

void Animator::rest() {
  for (auto& s : m_slots) {
    s.offset = s.shownOffset = s.carryOffset = Vec3(0.0f);
    s.turn = s.shownTurn = s.carryTurn = 0.0f;
    s.factor = s.shownFactor = s.carryFactor = Vec2(1.0f);
  }
  // Must run before the clear: the slots hold the bases that are written back.
  apply();
  m_slots.clear();
  m_blend = 0.0f;
}

void Animator::Update() {
  if (m_current < 0) return;
  const Clip& clip = m_clips[static_cast<std::size_t>(m_current)].clip;
  const float dt = frame_time() * m_speed;
  m_time += dt;
  m_blend = std::max(0.0f, m_blend - dt);
  // Checked before sampling, so a clip is not sampled at or past its duration; a blend still
  // running is dropped by rest.
  if (m_time >= clip.duration) {
    rest();
    m_current = -1;
    m_time = 0.0f;
    return;
  }
  sample(m_time);
  apply();
}

void Animator::Describe(Fields& f) {
  f.value("m_speed", m_speed);
  f.shown("clip", std::string(current_clip()));
  f.shown("time", m_time);
}

}  // namespace eng
