/*
 * Tests the particle emitter's fixed pool, its emission switch, its bursts and the repeatability
 * of its random numbers. Each test adds one emitter to a small scene through make, advances the
 * world in steps of a sixtieth of a second, and reads the live particles back by index. Two of
 * them also draw the scene, to tie the number of live particles to the quads drawn.
 */
#include <gtest/gtest.h>

#include "platform/draw/Emitter.hpp"
#include "tests/draw_fixture.hpp"

using namespace eng;
using namespace drawtest;

namespace {
constexpr float kDt = 1.0f / 60.0f;

Emitter& make(Scene& s, int maxParticles, float rate, int burst) {
  auto& o = s.world.create("Emitter");
  auto& em = o.add<Emitter>();
  // The settings are written after the component is added, so the tests step the world before they
  // rely on them.
  em.m_maxParticles = maxParticles;
  em.m_rate = rate;
  em.m_burstCount = burst;
  em.m_lifetime = 0.5f;
  em.m_speed = 1.0f;
  em.m_spread = 90.0f;
  return em;
}
}  // namespace

TEST(DrawEmitter, PoolIsBoundedAndNeverReallocates) {
  Scene s;
  // Each step is due about 1000 / 60 = 16 particles, more than the 10 slots, so the limit is
  // pressed all along.
  Emitter& em = make(s, 10, 1000.0f, 5);
  s.world.step(kDt);
  ASSERT_EQ(em.capacity(), 10);
  const Emitter::Particle* first = &em.particle(0);
  for (int i = 0; i < 30; ++i) {
    s.world.step(kDt);
    ASSERT_LE(em.alive_count(), 10);
  }
  EXPECT_EQ(em.alive_count(), 10);  // 1000 a second fills it at once
  em.play();                        // a burst into a full pool is dropped
  EXPECT_EQ(em.alive_count(), 10);
  EXPECT_EQ(&em.particle(0), first);
  EXPECT_EQ(em.capacity(), 10);
}

TEST(DrawEmitter, EmissionOffStopsNewParticlesAndTheOldOnesDie) {
  Scene s;
  Emitter& em = make(s, 100, 60.0f, 0);
  for (int i = 0; i < 12; ++i) s.world.step(kDt);
  EXPECT_NEAR(em.alive_count(), 11, 1);  // one a frame at 60 a second
  em.set_emission_enabled(false);
  EXPECT_FALSE(em.emission_enabled());
  int before = em.alive_count();
  for (int i = 0; i < 10; ++i) {
    s.world.step(kDt);
    ASSERT_LE(em.alive_count(), before);
    before = em.alive_count();
  }
  // With the 10 steps above this makes 40, or 0.67 s, against a lifetime of 0.5 s.
  for (int i = 0; i < 30; ++i) s.world.step(kDt);  // past the lifetime
  EXPECT_EQ(em.alive_count(), 0);
  s.draw();
  EXPECT_EQ(s.renderer.stats().quads, 0);
}

TEST(DrawEmitter, PlayBurstsAndParticlesFlyFallAndFade) {
  Scene s;
  Emitter& em = make(s, 50, 0.0f, 7);
  em.m_gravity = 9.8f;
  em.m_spread = 0.0f;  // straight up
  em.m_startColor = Color(1, 0, 0, 1);
  s.world.step(kDt);
  EXPECT_EQ(em.alive_count(), 0);
  em.play();
  EXPECT_TRUE(em.is_playing());
  ASSERT_EQ(em.alive_count(), 7);
  s.world.step(kDt);
  const Emitter::Particle& p = em.particle(0);
  EXPECT_NEAR(p.velocity.x, 0.0f, 1e-5f);
  EXPECT_LT(p.velocity.y, 1.0f);  // gravity pulls
  EXPECT_GT(p.position.y, 0.0f);  // but it still rises
  EXPECT_LT(p.alpha, 1.0f);       // and fades over its life
  s.draw();
  EXPECT_EQ(s.renderer.stats().quads, 7);
  EXPECT_EQ(s.renderer.stats().batches, 1);
  // Untextured particles show their colour.
  const Vec3 at = s.camera->world_to_screen(p.position);
  EXPECT_GT(channel(s.pixel(static_cast<int>(at.x), static_cast<int>(at.y)), 16), 128);
  for (int i = 0; i < 40; ++i) s.world.step(kDt);
  EXPECT_EQ(em.alive_count(), 0);
}

TEST(DrawEmitter, SameSeedSameParticles) {
  float x[2] = {0, 0};
  for (int run = 0; run < 2; ++run) {
    Scene s;
    Emitter& em = make(s, 50, 30.0f, 10);
    em.m_speedRandom = 0.5f;
    s.world.step(kDt);
    em.play();
    for (int i = 0; i < 5; ++i) s.world.step(kDt);
    // Weighting by index + 1 makes the sum depend on which slot holds which particle, not only on
    // the set of positions.
    for (int i = 0; i < em.alive_count(); ++i) x[run] += em.particle(i).position.x * static_cast<float>(i + 1);
  }
  // Guards against two runs that agree only because nothing spread sideways.
  EXPECT_NE(x[0], 0.0f);
  EXPECT_EQ(x[0], x[1]);
}
