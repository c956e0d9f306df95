/*
 * Simulates particles in a pool whose first m_alive slots are the living ones. Start, play, emit
 * and simulate each call reserve_pool() first, so pool size and random stream are ready before
 * spawn_one() draws on them. Update passes the frame time to simulate(), which ages and moves the
 * living, then emits new ones.
 */
#include "platform/draw/Emitter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

namespace eng {

Emitter::Emitter() {
  m_sizeOverLife = Curve::flat({{0.0f, 1.0f}});
  m_alphaOverLife = Curve::smooth({{0.0f, 1.0f}, {1.0f, 0.0f}});
}

void Emitter::reserve_pool() {
  const std::size_t want = static_cast<std::size_t>(std::max(0, m_maxParticles));
  // A changed m_maxParticles takes effect here; shrinking also cuts m_alive, so living indexes
  // stay inside the pool.
  if (m_pool.size() != want) {
    m_pool.resize(want);
    m_alive = std::min(m_alive, static_cast<int>(want));
  }
  if (!m_seeded) {
    // Its own random stream, so particles never shift the game's numbers;
    // seeded from the run's seed and the emitter's place in creation order.
    std::uint32_t index = 0;
    const auto& all = world().components();
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i] == this) index = static_cast<std::uint32_t>(i);
    m_random.seed(world().config().seed * 2654435761u + index * 40503u + 17u);
    m_seeded = true;
  }
}

void Emitter::Start() {
  reserve_pool();
  if (m_playOnStart) m_playing = true;
}

void Emitter::Update() { simulate(frame_time()); }

void Emitter::play() {
  reserve_pool();
  m_playing = true;
  // The burst ignores m_emissionEnabled, which gates only the steady rate in simulate().
  emit(m_burstCount);
}

void Emitter::stop(bool clearParticles) {
  m_playing = false;
  m_emitCarry = 0.0f;
  if (clearParticles) m_alive = 0;
}

void Emitter::emit(int count) {
  reserve_pool();
  for (int i = 0; i < count; ++i) spawn_one();
}

void Emitter::spawn_one() {
  if (m_alive >= static_cast<int>(m_pool.size())) return;
  Particle& p = m_pool[static_cast<std::size_t>(m_alive++)];
  const Node& n = node();
  p.position = n.position();
  // Angle 0 points along +x, so 90 turns it to the node's up; unrotated with a spread of 60,
  // angles run from 60 to 120.
  float angle = n.rotation_z_degrees() + 90.0f + m_random.range(-0.5f, 0.5f) * m_spread;
  if (m_ring.x > 0.0f || m_ring.y > 0.0f) {
    // A place on the ring, then outwards from the centre through it.
    const float at = glm::radians(m_random.range(0.0f, 360.0f));
    const Vec2 offset(std::cos(at) * m_ring.x, std::sin(at) * m_ring.y);
    p.position.x += offset.x;
    p.position.y += offset.y;
    // Replaces the node's angle, so its rotation has no effect on a ring.
    angle = glm::degrees(std::atan2(offset.y, offset.x)) + m_random.range(-0.5f, 0.5f) * m_spread;
  }
  const float speed = m_speed * (1.0f - m_speedRandom * m_random.range(0.0f, 1.0f));
  const float rad = glm::radians(angle);
  p.velocity = Vec2(std::cos(rad), std::sin(rad)) * speed;
  p.age = 0.0f;
  // The floor keeps age / lifetime in simulate() from dividing by zero.
  p.lifetime = std::max(1e-3f, m_lifetime * (1.0f - m_lifetimeRandom * m_random.range(0.0f, 1.0f)));
  p.size = m_startSize * (1.0f - m_sizeRandom * m_random.range(0.0f, 1.0f));
  p.rotation = m_spin != 0.0f ? m_random.range(0.0f, 360.0f) : 0.0f;
  p.spin = m_random.range(-m_spin, m_spin);
  p.scale = m_sizeOverLife.evaluate(0.0f);
  p.alpha = m_alphaOverLife.evaluate(0.0f);
}

void Emitter::simulate(float dt) {
  reserve_pool();
  // Age and move; the dead are swapped out of the living range.
  for (int i = 0; i < m_alive;) {
    Particle& p = m_pool[static_cast<std::size_t>(i)];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last living particle fills the gap, and i stays put so that the moved one is still
      // stepped this time.
      p = m_pool[static_cast<std::size_t>(--m_alive)];
      continue;
    }
    p.velocity.y -= m_gravity * dt;
    p.position.x += p.velocity.x * dt;
    p.position.y += p.velocity.y * dt;
    p.rotation += p.spin * dt;
    const float life = p.age / p.lifetime;
    p.scale = m_sizeOverLife.evaluate(life);
    p.alpha = m_alphaOverLife.evaluate(life);
    ++i;
  }
  if (m_playing && m_emissionEnabled && m_rate > 0.0f) {
    // Carries fractions between steps: at rate 10 and dt 0.016 each adds 0.16, so the seventh
    // reaches 1.12, emits one and keeps 0.12.
    m_emitCarry += m_rate * dt;
    const int n = static_cast<int>(m_emitCarry);
    m_emitCarry -= static_cast<float>(n);
    // Born after the move loop, these stay at age 0 until the next step.
    for (int k = 0; k < n; ++k) spawn_one();
  } else {
    // No fraction survives a pause in emission.
    m_emitCarry = 0.0f;
  }
}

void Emitter::Describe(Fields& f) {
  f.value("m_maxParticles", m_maxParticles);
  f.value("m_rate", m_rate);
  f.value("m_burstCount", m_burstCount);
  f.value("m_lifetime", m_lifetime);
  f.value("m_speed", m_speed);
  f.value("m_spread", m_spread);
  f.value("m_ring", m_ring);
  f.value("m_gravity", m_gravity);
  f.value("m_startSize", m_startSize);
  f.value("m_startColor", m_startColor);
  f.value("m_emissionEnabled", m_emissionEnabled);
  f.shown("alive", static_cast<std::int32_t>(m_alive));
}

}  // namespace eng
