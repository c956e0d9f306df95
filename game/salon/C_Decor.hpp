#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/base/Math.hpp"
#include "platform/core/Node.hpp"
#include "platform/draw/SpriteView.hpp"

namespace eng {
class Sprite;
}

// One decor piece (a trapping, a pair of glasses or a hat): lies on the
// table in the character's look, is dragged onto the character and flies to
// its place there, or back to the table when let go too low.
class C_Decor : public eng::Component {
  ENG_COMPONENT(C_Decor)
 public:
  eng::Ref<eng::GameObject> mg_shadow;
  eng::Ref<eng::SpriteView> ms_shadow;
  std::vector<eng::Sprite*> ms_shadowSprite;  // per look index
  std::vector<eng::Vec2> mv_posShadow;        // per look index
  eng::Ref<eng::SpriteView> ms_spriteRenderer;
  // 0 boy on the table, 1 girl on the table, 2 boy held and worn, 3 girl held and worn.
  std::vector<eng::Sprite*> ms_sprite;
  std::vector<eng::Vec3> m_startPos;  // per look index
  eng::Ref<eng::Node> mt_startParent;
  eng::Ref<eng::BoxCollider2D> mc_collider;
  std::int32_t m_idDecor = 0;
  eng::Ref<eng::Node> mt_glare;
  eng::Ref<eng::Node> mt_trans;
  eng::Ref<eng::Node> mt_doneParent;
  std::int32_t m_idDecorCategory = 0;
  std::int32_t m_boy = 0;
  bool m_workBlikBoy = false;

  void f_StartGame(int _idDecor, eng::Node* _doneParent, bool _boy);
  void f_Muve(bool _used);
  void f_Wait(bool _wait);
  // A flight still under way ends at once where it was going (worn on the
  // character or back on the table), without its landing's fanfare.
  void f_Land();
  eng::Routine IEMuve(bool _used);
  eng::Routine IEWait();

  bool has_pointer_handler() const override { return true; }
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;
  void Describe(eng::Fields& f) override;

 private:
  void f_OnOffShadow(bool _activ);
  // Where a flight ends: worn at the character's place for it, or back on
  // the table in its own look; touchable again and decor input open.
  void f_Settle(bool _worn);
  bool f_ChekTable() const;
  bool f_Accepts() const;
};
