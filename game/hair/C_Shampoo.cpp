/*
 * Puts bubbles on hair while the pointer is held, finding the strand with a point test each frame
 * instead of a trigger. A hit passes the strand's group node and the pointer's place to
 * C_BubleController. The work sound needs such a hit, while the character is told to work on every
 * held frame.
 */
#include "game/hair/C_Shampoo.hpp"

#include "game/frame/C_Saund.hpp"
#include "game/hair/C_BubleController.hpp"
#include "game/hair/C_Hair.hpp"
#include "game/hair/PointerWorld.hpp"
#include "game/salon/C_Player.hpp"
#include "platform/core/Fields.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/core/World.hpp"

void C_Shampoo::Update() {
  const eng::Pointer& pointer = world().pointer();
  if (pointer.held) {
    C_Player::mc_this->f_WorkInstrument();
    const eng::Vec3 p = f_PointerWorld(world());
    const eng::Vec2 q{p.x, p.y};
    // The point test looks at strands only: a bubble lying on a strand does
    // not hide the strand from the next bubble.
    r_hit = world().physics().overlap_point(q, "Hair");
    eng::Collider2D* hit = r_hit.get();
    if (hit && hit->compare_tag("Hair")) {
      C_Hair* hair = hit->gameObject().get<C_Hair>();
      eng::Node* pivot = hair ? hair->mt_transParent.get() : nullptr;
      eng::Node* group = pivot ? pivot->parent() : nullptr;
      // The group is the parent of the strand's pivot; a missing hair, pivot or parent just skips
      // this frame.
      if (group) {
        C_Saund::mc_this->f_WorkTool(E_Tool::Shampoo);
        C_BubleController::mc_this->f_ActivBuble(*group, q);
      }
    }
  } else if (pointer.released) {
    C_Player::mc_this->f_Happy();
    C_Saund::mc_this->f_StopInstrument();
  }
}

void C_Shampoo::Describe(eng::Fields& f) { f.ref("r_hit", r_hit, true); }
