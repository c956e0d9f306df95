#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/draw/Emitter.hpp"
#include "platform/core/Node.hpp"
#include "platform/draw/Sprite.hpp"
#include "platform/draw/SpriteView.hpp"

// The shampoo bubbles: a ring of bubble slots laid out in the scene and
// recycled in order, so nothing is made or freed while bubbles come and go;
// the foam emitter runs while bubbles are out.
class C_BubleController : public eng::Component {
  ENG_COMPONENT(C_BubleController)
 public:
  eng::Ref<eng::Emitter> mp_particle;
  eng::Ref<eng::Emitter> mp_emision;
  std::vector<eng::Ref<eng::Node>> mt_bubleTransform;
  std::vector<eng::Ref<eng::SpriteView>> ms_bubleSpriteRenderer;
  std::vector<eng::Sprite*> ms_bubleSprite;
  std::int32_t m_countBuble = 0;
  static inline eng::Ref<C_BubleController> mc_this;

  void f_Init();
  // The next slot's bubble appears on `_parent` at `_pos` and breathes.
  void f_ActivBuble(eng::Node& _parent, eng::Vec2 _pos);
  // The dryer at `_pos` blows the last placed bubble away.
  void f_Hairbray(eng::Vec3 _pos);
  // A bubble has popped: back to the pool.
  void f_DiactivBuble(eng::Node& _buble);

  void Describe(eng::Fields& f) override;
};
