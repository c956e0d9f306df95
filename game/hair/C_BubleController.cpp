/*
 * Recycles a fixed set of bubbles through m_countBuble, which is both the running count and the
 * index of the next slot. f_ActivBuble fills that slot and steps forward; f_DiactivBuble and
 * f_Hairbray step back. f_Init must come first, since it sets the mp_emision that the others
 * switch.
 */
#include "game/hair/C_BubleController.hpp"

#include "game/frame/Registration.hpp"
#include "game/hair/C_Buble.hpp"
#include "platform/core/Fields.hpp"
#include "platform/core/World.hpp"

void C_BubleController::f_Init() {
  f_Register(mc_this, this);
  for (auto& b : mt_bubleTransform) b->set_parent(&node());
  mp_emision = mp_particle;
  mp_emision->set_emission_enabled(false);
  m_countBuble = 0;
}

void C_BubleController::f_ActivBuble(eng::Node& _parent, eng::Vec2 _pos) {
  const auto slots = static_cast<std::int32_t>(mt_bubleTransform.size());
  // An empty pool or a counter outside the slots places nothing, which keeps the indexing below in
  // range.
  if (slots == 0 || m_countBuble < 0 || m_countBuble >= slots) return;
  const auto i = static_cast<std::size_t>(m_countBuble);
  if (!ms_bubleSprite.empty()) {
    // The upper bound is exclusive, so the pick is a valid index.
    const int pick = world().random().range(0, static_cast<int>(ms_bubleSprite.size()));
    ms_bubleSpriteRenderer[i]->set_sprite(ms_bubleSprite[static_cast<std::size_t>(pick)]);
  }
  eng::Node& buble = *mt_bubleTransform[i];
  buble.set_parent(&_parent);
  // Depth is read after the change of parent, so only x and y are replaced.
  buble.set_position({_pos.x, _pos.y, buble.position().z});
  buble.set_local_scale({1.0f, 1.0f, 1.0f});
  buble.object().get<C_Buble>()->f_Work();
  m_countBuble = m_countBuble + 1;
  // With three slots the count runs 1, 2, 0: the third bubble wraps it, and the next one takes
  // slot 0 again even if that bubble is still out.
  if (m_countBuble == slots) {
    m_countBuble = 0;
  } else if (m_countBuble > 0) {
    mp_emision->set_emission_enabled(true);
  }
}

void C_BubleController::f_DiactivBuble(eng::Node& _buble) {
  m_countBuble = m_countBuble - 1;
  _buble.set_parent(&node());
  _buble.set_local_position({0.0f, 0.0f, 0.0f});
  // A pop that arrives at count 0 would leave -1, which is no slot index; it is put back to 0 and
  // the foam stops.
  if (m_countBuble < 0) {
    m_countBuble = 0;
    mp_emision->set_emission_enabled(false);
  }
}

void C_BubleController::f_Hairbray(eng::Vec3 _pos) {
  if (m_countBuble > 0) {
    // The count is one past the last placed slot, so it is lowered before indexing. From 2 it
    // blows slot 1 and returns with the foam on; from 1 it blows slot 0 and goes on to stop the
    // foam.
    m_countBuble = m_countBuble - 1;
    if (static_cast<std::size_t>(m_countBuble) < mt_bubleTransform.size())
      mt_bubleTransform[static_cast<std::size_t>(m_countBuble)]->object().get<C_Buble>()->f_Hairbray(_pos);
    if (m_countBuble > 0) return;
  }
  mp_emision->set_emission_enabled(false);
}

void C_BubleController::Describe(eng::Fields& f) {
  f.ref("mp_particle", mp_particle);
  f.ref("mp_emision", mp_emision, true);
  f.refs("mt_bubleTransform", mt_bubleTransform, 1);
  f.refs("ms_bubleSpriteRenderer", ms_bubleSpriteRenderer, mt_bubleTransform.size());
  f.shown("ms_bubleSprite", static_cast<std::int32_t>(ms_bubleSprite.size()));
  f.value("m_countBuble", m_countBuble);
  f.shown("mc_this", static_cast<bool>(mc_this));
}
