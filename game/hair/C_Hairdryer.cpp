/*
 * Moves the dryer with the held pointer and, inside the height band, turns the air stream and
 * passes the dryer's position to the strands and the bubbles. The head is taken to be at the world
 * origin, so the position itself serves as the direction from head to dryer. A release ends the
 * emission and the sound.
 */
#include "game/hair/C_Hairdryer.hpp"

#include <cmath>

#include "game/frame/C_Saund.hpp"
#include "game/hair/C_BubleController.hpp"
#include "game/hair/C_HairController.hpp"
#include "game/hair/PointerWorld.hpp"
#include "game/salon/C_Player.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

namespace {
constexpr float kRadToDeg = 57.29578f;
}  // namespace

void C_Hairdryer::Update() {
  const eng::Pointer& pointer = world().pointer();
  if (pointer.held) {
    const eng::Vec3 p = f_PointerWorld(world());
    eng::Node& own = node();
    // The dryer keeps its own depth, and P, read back afterwards, carries that depth to the
    // strands and bubbles.
    own.set_position({p.x, p.y, own.position().z});
    const eng::Vec3 P = own.position();
    C_Player::mc_this->f_WorkInstrument();
    if (p.y > kLowest && p.y < kHighest) {
      mp_emission = mp_particle;
      mp_emission->set_emission_enabled(true);
      const float len = glm::length(P);
      // Almost at the origin there is no usable direction; the zero vector avoids a division by
      // zero and gives an angle of zero.
      const eng::Vec3 d = len > 1e-5f ? P / len : eng::Vec3(0.0f);
      // Turns the node's up axis towards the dryer: at (0, 1) the angle is 0, at (1, 0) it is -90
      // degrees. Depth shortens x and y equally, so it does not affect the angle.
      mt_transParticle->set_rotation(eng::rotation_z(std::atan2(-d.x, d.y) * kRadToDeg));
      C_Saund::mc_this->f_WorkTool(E_Tool::Hairdryer);
      C_HairController::mc_this->f_UsedHairdryer(P);
      C_BubleController::mc_this->f_Hairbray(P);
    }
  } else if (pointer.released) {
    mp_emission = mp_particle;
    mp_emission->set_emission_enabled(false);
    C_Player::mc_this->f_Happy();
    C_Saund::mc_this->f_StopInstrument();
  }
}

void C_Hairdryer::Describe(eng::Fields& f) {
  f.ref("mt_transParticle", mt_transParticle);
  f.ref("mp_particle", mp_particle);
  f.ref("mp_emission", mp_emission, true);  // taken from mp_particle when needed
}
