#pragma once
#include <vector>

#include "game/hair/Instruments.hpp"
#include "platform/sound/AudioClip.hpp"
#include "platform/core/Component.hpp"
#include "platform/sound/SoundChannel.hpp"

// The sound board: background music, clicks, the working instrument's loop
// and the character's voice, each on its own channel. Callers name sounds
// by small integer ids.
class C_Saund : public eng::Component {
  ENG_COMPONENT(C_Saund)
 public:
  eng::Ref<eng::SoundChannel> ma_bg;
  eng::Ref<eng::SoundChannel> ma_ui;
  eng::Ref<eng::SoundChannel> ma_workInstrument;
  eng::Ref<eng::SoundChannel> ma_player;
  const eng::AudioClip* mc_bgClip = nullptr;
  std::vector<const eng::AudioClip*> mc_uiClip;
  std::vector<const eng::AudioClip*> mc_workInstrumentClip;
  std::vector<const eng::AudioClip*> mc_playerClip;
  static inline eng::Ref<C_Saund> mc_this;

  // Resource paths by click id, work-sound id, and voice (girl 0..11, boy 12..23).
  static const char* const kUiPaths[17];
  static const char* const kWorkPaths[8];
  static std::string f_PlayerPath(int _entry);
  // Emotions per voice set: ids 0..11.
  static constexpr int kEmotions = 12;

  void f_Init();
  void f_AddSaund();
  void f_Click(int _idClick);
  void f_WorkInstrument(int _idInstrument);
  // The working loop of a tool: its instrument row's work sound (the row of
  // the form or colour `_variant` for a tool that has one per variant).
  void f_WorkTool(E_Tool _tool, int _variant = 0);
  void f_StopInstrument();
  void f_PlayerSaund(int _idEmotions, bool _boy);

  void Describe(eng::Fields& f) override;
};
