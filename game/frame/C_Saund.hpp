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
  // Effects that answer an action with no click of its own (a bubble
  // bursting, a dress going on, a decor piece landing), on their own channel
  // so that they cut off neither a click nor a voice.
  eng::Ref<eng::SoundChannel> ma_effect;
  const eng::AudioClip* mc_bgClip = nullptr;
  std::vector<const eng::AudioClip*> mc_uiClip;
  std::vector<const eng::AudioClip*> mc_workInstrumentClip;
  std::vector<const eng::AudioClip*> mc_playerClip;
  std::vector<const eng::AudioClip*> mc_effectClip;
  static inline eng::Ref<C_Saund> mc_this;

  // Resource paths by click id, work-sound id, and voice (girl 0..11, boy 12..23).
  static const char* const kUiPaths[17];
  static const char* const kWorkPaths[8];
  static std::string f_PlayerPath(int _entry);
  // Effect ids: 0 and 1 a bubble bursting (two pitches), 2 a dress going
  // on, 3 a decor piece landing.
  static const char* const kEffectPaths[4];
  static constexpr int kEffectPop = 0, kEffectDress = 2, kEffectLand = 3;
  // While a tool's work sound plays the music sits this much lower (about
  // -6 dB), easing there and back over kDuckTime seconds.
  static constexpr float kDuck = 0.5f;
  static constexpr float kDuckTime = 0.25f;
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
  void f_Effect(int _idEffect);
  // A bubble bursting, at one of its two pitches by turns.
  void f_Pop();

  void Update() override;

  void Describe(eng::Fields& f) override;

 private:
  float m_bgVolume = -1.0f;  // the music's own volume, read at its start
  float m_duck = 1.0f;       // the music's share of it now
  int m_pop = 0;
};
