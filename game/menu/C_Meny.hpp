#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "game/menu/C_ArrowMeny.hpp"
#include "game/menu/C_PlayerStart.hpp"
#include "platform/core/Component.hpp"
#include "platform/draw/Emitter.hpp"
#include "platform/core/GameObject.hpp"

// The character carousel: a random character at start, arrows to browse
// the neighbours with a particle burst, and the exit into the salon.
class C_Meny : public eng::Component {
  ENG_COMPONENT(C_Meny)
 public:
  // Turns the emission of one emitter on or off.
  struct EmissionSwitch {
    eng::Ref<eng::Emitter> emitter;
    void set_enabled(bool on) const {
      if (auto* e = emitter.get()) e->set_emission_enabled(on);
    }
  };

  eng::Ref<eng::GameObject> mg_bg;
  std::vector<eng::Ref<C_PlayerStart>> c_playerStart;
  std::vector<eng::Ref<eng::GameObject>> mg_player;
  eng::Ref<C_ArrowMeny> c_arrowMenyRight;
  eng::Ref<C_ArrowMeny> c_arrowMenyLeft;
  std::vector<eng::Ref<eng::GameObject>> mg_button;
  std::vector<eng::Ref<eng::Emitter>> mp_particle;
  std::array<EmissionSwitch, 3> mp_emmision{};
  std::int32_t m_idPlayerActive = 0;
  static inline eng::Ref<C_Meny> mc_this;

  void f_Init();
  void f_StartGame();
  void f_ActivIcon(int _direction);
  void f_DoneMeny();
  void f_OffBG();
  void f_Arrows(int _direction);
  eng::Routine IEStartGame();
  eng::Routine IEMuve(int _direction);
  void Describe(eng::Fields& f) override;

 private:
  int f_Count() const { return static_cast<int>(c_playerStart.size()); }
};
