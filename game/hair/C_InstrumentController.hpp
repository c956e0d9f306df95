#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

class C_InstrumentButton;
class C_BubleController;

// The instrument panel: which instrument is chosen, its click, and which
// tool object is live (at most one).
class C_InstrumentController : public eng::Component {
  ENG_COMPONENT(C_InstrumentController)
 public:
  // Ids from here on are no tool: choosing one only puts the last one back.
  static constexpr int kNone = 100;

  std::vector<eng::Ref<eng::GameObject>> mg_instrument;
  std::vector<eng::Ref<C_InstrumentButton>> c_instrumentButton;
  eng::Ref<C_InstrumentButton> c_workInstrument;
  static inline eng::Ref<C_InstrumentController> mc_this;
  eng::Ref<C_BubleController> mC_BubleController;

  void f_Init();
  void f_ChoiseInstrument(int _idInstrument, C_InstrumentButton* _workInstrument);
  // The table moves: the character idles, every tool goes, the chosen icon goes back.
  void f_MuveBg();

  // An id below kNone that no instrument row has clicks like a spray.
  static constexpr int kNoRowClick = 6;

  // Click sound id of an instrument id: its row's click (-1: none).
  static int f_ClickId(int _idInstrument);

  void Describe(eng::Fields& f) override;

 private:
  void f_DiactivInstrument();
  void f_Saund(int _idInstrument);
};
