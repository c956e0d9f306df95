#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/base/Curve.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Node.hpp"

class C_Variable;
class C_UIController;
class C_Saund;
class C_Meny;
class C_Particle;
class C_Photo;
class C_InstrumentController;
class C_MuveBG;
class C_DecorInit;
class Fader;
class C_Player;
class C_Sprite;
class C_HairController;

// The scene's manager: initialises every controller in a fixed order when
// the scene starts, and builds the salon around the chosen character.
class C_GameMananger : public eng::Component {
  ENG_COMPONENT(C_GameMananger)
 public:
  std::vector<eng::Ref<eng::GameObject>> mg_player;
  std::vector<eng::Ref<C_Player>> c_player;
  eng::Ref<eng::Node> mt_playerTransform;
  eng::Ref<eng::GameObject> mg_game;
  eng::Ref<C_Variable> mc_Variable;
  eng::Ref<C_UIController> mc_UIController;
  eng::Ref<C_Sprite> mc_Sprite;
  eng::Ref<C_Saund> mc_Saund;
  eng::Ref<C_Photo> mc_Photo;
  eng::Ref<C_Particle> mc_Particle;
  eng::Ref<C_Meny> mc_Meny;
  eng::Ref<C_InstrumentController> mC_InstrumentController;
  eng::Ref<C_HairController> mC_HairController;
  eng::Ref<C_MuveBG> mc_MuveBG;
  eng::Ref<C_DecorInit> mC_DecorInit;
  eng::Ref<Fader> mc_fader;
  eng::Curve ac_playerMuve;
  static inline eng::Ref<C_GameMananger> mc_this;

  // Start-up, on the manager's first frame.
  void Start() override;
  void OnFaderChange(int _idDecor);
  void OnFaderEnd();
  eng::Routine IEPlayerMuve();
  void Describe(eng::Fields& f) override;
};
