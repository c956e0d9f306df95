#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/base/Curve.hpp"
#include "platform/base/Math.hpp"
#include "platform/base/Random.hpp"

namespace eng {

class Sprite;

// A particle emitter. Particles live in world space in a fixed pool of
// m_maxParticles (nothing is allocated while it runs): while emission is on
// it emits m_rate particles a second; play() emits a burst of m_burstCount.
// Each particle starts at the node's world position and flies at m_speed
// along the node's up direction turned by up to +-m_spread/2 degrees; with an
// m_ring, it starts instead on that ellipse round the node (half axes, world
// units) and flies outwards from the node, turned by up to +-m_spread/2. It falls
// with m_gravity, and lives m_lifetime seconds, its size and alpha following
// the curves over its life (0..1). A full pool drops new particles.
class Emitter : public Component {
  ENG_COMPONENT(Emitter)
 public:
  struct Particle {
    Vec3 position{0.0f};
    Vec2 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.1f;
    float rotation = 0.0f;  // degrees
    float spin = 0.0f;      // degrees per second
    float scale = 1.0f;     // size over life, this frame
    float alpha = 1.0f;     // alpha over life, this frame
  };

  Emitter();

  void Start() override;
  void Update() override;
  void Describe(Fields& f) override;

  // Emits a burst of m_burstCount particles now and keeps the emitter going.
  void play();
  // Stops emitting; with `clear`, removes the living particles as well.
  void stop(bool clear = false);
  bool is_playing() const { return m_playing; }
  void emit(int count);
  void clear() { m_alive = 0; }

  bool emission_enabled() const { return m_emissionEnabled; }
  void set_emission_enabled(bool on) { m_emissionEnabled = on; }
  Color start_color() const { return m_startColor; }
  void set_start_color(const Color& c) { m_startColor = c; }
  Sprite* sprite() const { return m_sprite; }
  void set_sprite(Sprite* s) { m_sprite = s; }

  int alive_count() const { return m_alive; }
  int capacity() const { return static_cast<int>(m_pool.size()); }
  const Particle& particle(int i) const { return m_pool[static_cast<std::size_t>(i)]; }
  // Advances the particles by dt seconds (Update does this with frame time).
  void simulate(float dt);

  Sprite* m_sprite = nullptr;
  int m_maxParticles = 100;
  float m_rate = 10.0f;        // particles per second while emission is on
  int m_burstCount = 20;       // particles per play()
  float m_lifetime = 1.0f;     // seconds
  float m_lifetimeRandom = 0.0f;  // fraction taken off at random (0..1)
  float m_speed = 1.0f;        // world units per second
  float m_speedRandom = 0.0f;  // fraction taken off at random (0..1)
  float m_spread = 360.0f;     // degrees around the node's up direction
  float m_gravity = 0.0f;      // world units per second squared, downwards
  float m_startSize = 0.1f;    // world units (the sprite's height)
  float m_sizeRandom = 0.0f;   // fraction taken off at random (0..1)
  float m_spin = 0.0f;         // up to +-m_spin degrees per second
  Vec2 m_ring{0.0f, 0.0f};     // start ellipse's half axes; (0, 0) starts at the node
  Curve m_sizeOverLife;        // factor over life 0..1
  Curve m_alphaOverLife;       // alpha over life 0..1
  Color m_startColor{1.0f, 1.0f, 1.0f, 1.0f};
  bool m_emissionEnabled = true;
  bool m_playOnStart = true;
  bool m_enabled = true;       // drawn

 private:
  void reserve_pool();
  void spawn_one();

  std::vector<Particle> m_pool;
  int m_alive = 0;
  float m_emitCarry = 0.0f;
  bool m_playing = false;
  bool m_seeded = false;
  Random m_random;
};

}  // namespace eng
