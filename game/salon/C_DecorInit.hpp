#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/draw/Emitter.hpp"
#include "platform/core/Node.hpp"

class C_Decor;
class C_DressButton;

// Sets the decor pieces and the dress rack up for the chosen character,
// keeps the piece worn in each group and puts on a chosen dress.
class C_DecorInit : public eng::Component {
  ENG_COMPONENT(C_DecorInit)
 public:
  std::vector<eng::Ref<C_DressButton>> c_dressButton;
  std::vector<eng::Ref<C_Decor>> c_decor;
  std::vector<eng::Ref<eng::Node>> mt_glassesParent;
  std::vector<eng::Ref<eng::Node>> mt_trappingsParent;
  std::vector<eng::Ref<eng::Node>> mt_hatsParent;
  eng::Ref<eng::Emitter> mp_heart;
  eng::Ref<C_Decor> c_trappings;
  eng::Ref<C_Decor> c_glasses;
  eng::Ref<C_Decor> c_hats;
  static inline eng::Ref<C_DecorInit> mc_this;

  void f_Init(int _idPlayer, int _idDress);
  void f_UsedDecor(int _idDecor, C_Decor* _decor);
  void f_ChoiseDress(int _idDress);
  // Every piece in flight lands at once (the photo is about to be taken).
  void f_LandDecor();
  void Describe(eng::Fields& f) override;

 private:
  void f_SetDressInit(bool _boy, int _idDress);
};
