#include "platform/Physics2D.hpp"

#include "platform/World.hpp"

namespace eng {

Physics2D::Physics2D(World& world) : m_world(world) {}
Physics2D::~Physics2D() = default;

void Physics2D::simulate(float dt) {
  m_accumulator += dt;
  const float frameTime = m_world.frame_time();
  while (m_accumulator >= kFixedStep - 1e-7) {
    m_accumulator -= kFixedStep;
    m_world.set_frame_time(kFixedStep);
    fixed_step();
  }
  m_world.set_frame_time(frameTime);
}

void Physics2D::fixed_step() {}
void Physics2D::dispatch_pointer() {}
void Physics2D::on_destroy(GameObject&) {}

}  // namespace eng
