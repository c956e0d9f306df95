#include "game/hair/C_HairdryerPicture.hpp"

#include <cmath>

#include "platform/core/Fields.hpp"
#include "platform/core/Node.hpp"

void C_HairdryerPicture::Update() {
  const eng::Node* aim = node().parent();
  if (!aim) return;
  // The aim's up axis points from the head to the dryer: a turn below zero
  // means the dryer is on the head's right.
  const bool mirrored = aim->rotation_z_degrees() < 0.0f;
  if (mirrored == m_mirrored) return;
  m_mirrored = mirrored;
  const eng::Vec3 s = node().local_scale();
  node().set_local_scale({s.x, mirrored ? -std::abs(s.y) : std::abs(s.y), s.z});
}

void C_HairdryerPicture::Describe(eng::Fields& f) { f.shown("mirrored", m_mirrored); }
