/*
 * Moves each cloud right at 0.1 units per second and, once it passes x 0.35, puts it back left at
 * a random height.
 */
#include "game/frame/scenery/C_Sky.hpp"

#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_Sky::Update() {
  for (auto& cloud : mt_cloud) {
    cloud->translate({0.1f * eng::frame_time(), 0.0f, 0.0f});
    if (cloud->local_position().x > 0.35f) {
      const float x = eng::random().range(-0.5f, -0.4f);
      const float y = eng::random().range(-0.1f, 0.2f);
      cloud->set_local_position({x, y, -0.1f});
    }
  }
}

void C_Sky::Describe(eng::Fields& f) { f.refs("mt_cloud", mt_cloud, 1); }
