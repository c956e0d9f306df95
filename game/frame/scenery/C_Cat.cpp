/*
 * Answers a tap with one of two sounds and an animation trigger, unless the input gate is closed.
 */
#include "game/frame/scenery/C_Cat.hpp"

#include "game/frame/C_Saund.hpp"
#include "game/frame/C_Variable.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_Cat::OnPointerDown() {
  if (!C_Variable::f_ClikOpen()) return;
  C_Saund::mc_this->f_Click(eng::random().range(15, 17));
  ma_anim->set_trigger("tap");
}

void C_Cat::Describe(eng::Fields& f) { f.ref("ma_anim", ma_anim); }
