/*
 * Loads the game's sounds at f_Init and plays them by id, one channel per kind of sound. The path
 * tables fix the ids: a clip's place in its table is the id callers pass. Play calls swap the clip
 * on their channel and start it, so a new click replaces the last, while a work sound already
 * playing is left alone. Update runs beside them and lowers the music while the work channel
 * plays.
 */
#include "game/frame/C_Saund.hpp"

#include <algorithm>
#include <string>

#include "game/frame/Registration.hpp"
#include "platform/core/Fields.hpp"
#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"

const char* const C_Saund::kUiPaths[17] = {
    "Saund/UI/ButtonClick", "Saund/UI/Scroll",  "Saund/UI/ShampooClick",  "Saund/UI/InstrumentClik",
    "Saund/UI/ScissorClick", "Saund/UI/HairGrowClick", "Saund/UI/SprayClick", "Saund/UI/Decor_0",
    "Saund/UI/Decor_1",     "Saund/UI/Decor_2", "Saund/UI/Decor_3",       "Saund/UI/Decor_4",
    "Saund/UI/Photo",       "Saund/UI/ResaultCamera", "Saund/UI/IconMuve", "Saund/UI/Cat_0",
    "Saund/UI/Cat_1",
};

const char* const C_Saund::kWorkPaths[8] = {
    "Saund/WorkInstrument/Buble",     "Saund/WorkInstrument/Shower", "Saund/WorkInstrument/Towel",
    "Saund/WorkInstrument/Hairdryer", "Saund/WorkInstrument/Combo",  "Saund/WorkInstrument/Scissors",
    "Saund/WorkInstrument/Spray",     "Saund/WorkInstrument/Curl",
};

const char* const C_Saund::kEffectPaths[4] = {
    "Saund/Effect/Pop_0",
    "Saund/Effect/Pop_1",
    "Saund/Effect/DressOn",
    "Saund/Effect/DecorLand",
};

// Entries 0 to 11 are the Gerl voice and 12 to 23 the Boy voice, numbered from 0 again: entry 14
// gives Boy/Emotion_2.
std::string C_Saund::f_PlayerPath(int _entry) {
  return _entry < 12 ? "Saund/Player/Gerl/Emotion_" + std::to_string(_entry)
                     : "Saund/Player/Boy/Emotion_" + std::to_string(_entry - 12);
}

void C_Saund::f_Init() {
  f_Register(mc_this, this);
  f_AddSaund();
}

void C_Saund::f_AddSaund() {
  mc_bgClip = eng::AudioClip::load("Saund/BG");
  ma_bg->set_clip(mc_bgClip);
  ma_bg->play();
  mc_uiClip.assign(17, nullptr);
  for (int i = 0; i < 17; ++i) mc_uiClip[static_cast<std::size_t>(i)] = eng::AudioClip::load(kUiPaths[i]);
  mc_workInstrumentClip.assign(8, nullptr);
  for (int i = 0; i < 8; ++i)
    mc_workInstrumentClip[static_cast<std::size_t>(i)] = eng::AudioClip::load(kWorkPaths[i]);
  mc_playerClip.assign(24, nullptr);
  for (int i = 0; i < 24; ++i) mc_playerClip[static_cast<std::size_t>(i)] = eng::AudioClip::load(f_PlayerPath(i));
  mc_effectClip.assign(4, nullptr);
  for (int i = 0; i < 4; ++i) mc_effectClip[static_cast<std::size_t>(i)] = eng::AudioClip::load(kEffectPaths[i]);
  // This is the full level that Update scales. Until it is read here it is -1, which makes Update
  // return early.
  m_bgVolume = ma_bg->volume();
  m_duck = 1.0f;
}

// An unknown effect id or an unset channel is passed over in silence, and before f_Init the empty
// list refuses every id; f_Click and f_WorkInstrument throw from at() instead.
void C_Saund::f_Effect(int _idEffect) {
  if (!ma_effect || _idEffect < 0 || _idEffect >= static_cast<int>(mc_effectClip.size())) return;
  ma_effect->set_clip(mc_effectClip[static_cast<std::size_t>(_idEffect)]);
  ma_effect->play();
}

void C_Saund::f_Pop() {
  // m_pop flips between 0 and 1, so bursts play effects 0, 1, 0 and so on.
  f_Effect(kEffectPop + m_pop);
  m_pop = 1 - m_pop;
}

void C_Saund::Update() {
  if (m_bgVolume < 0.0f) return;
  // The tools' work sounds are heard over the music, not under it.
  const float target = ma_workInstrument->is_playing() ? kDuck : 1.0f;
  // A full change of 0.5 is spread over 0.25 s: at 1/60 s a frame the step is about 0.033, so it
  // takes about 15 frames. The min and max below stop it at the target.
  const float step = (1.0f - kDuck) * eng::frame_time() / kDuckTime;
  if (m_duck < target)
    m_duck = std::min(target, m_duck + step);
  else
    m_duck = std::max(target, m_duck - step);
  // Scaled from the stored volume, not the channel's current one, or the cut would compound every
  // frame.
  ma_bg->set_volume(m_bgVolume * m_duck);
}

void C_Saund::f_Click(int _idClick) {
  ma_ui->set_clip(mc_uiClip.at(static_cast<std::size_t>(_idClick)));
  ma_ui->play();
}

void C_Saund::f_WorkInstrument(int _idInstrument) {
  // Callers may ask every frame without restarting the sound. It also means another tool's sound
  // is not started until this one ends or f_StopInstrument is called.
  if (ma_workInstrument->is_playing()) return;
  ma_workInstrument->set_clip(mc_workInstrumentClip.at(static_cast<std::size_t>(_idInstrument)));
  ma_workInstrument->play();
}

void C_Saund::f_WorkTool(E_Tool _tool, int _variant) {
  if (const InstrumentRow* row = f_InstrumentOf(_tool, _variant)) f_WorkInstrument(row->m_work);
}

void C_Saund::f_StopInstrument() { ma_workInstrument->stop(); }

void C_Saund::f_PlayerSaund(int _idEmotions, bool _boy) {
  // An emotion past the table would pick a clip of the other voice set.
  if (_idEmotions < 0 || _idEmotions >= kEmotions) {
    eng::log_error("C_Saund.f_PlayerSaund: emotion id " + std::to_string(_idEmotions) + " is outside 0.." +
                   std::to_string(kEmotions - 1) + "; nothing played");
    return;
  }
  // Emotion 3 is clip 3 for a girl and clip 15 for a boy.
  ma_player->set_clip(mc_playerClip.at(static_cast<std::size_t>(_idEmotions + (_boy ? 12 : 0))));
  ma_player->play();
}

void C_Saund::Describe(eng::Fields& f) {
  f.shown("mc_bgClip", mc_bgClip ? mc_bgClip->path().c_str() : "");
  f.shown("mc_uiClip", static_cast<std::int32_t>(mc_uiClip.size()));
  f.shown("mc_workInstrumentClip", static_cast<std::int32_t>(mc_workInstrumentClip.size()));
  f.shown("mc_playerClip", static_cast<std::int32_t>(mc_playerClip.size()));
  f.shown("mc_this", static_cast<bool>(mc_this));
  f.ref("ma_bg", ma_bg);
  f.ref("ma_ui", ma_ui);
  f.ref("ma_workInstrument", ma_workInstrument);
  f.ref("ma_player", ma_player);
  f.ref("ma_effect", ma_effect, true);
  f.shown("mc_effectClip", static_cast<std::int32_t>(mc_effectClip.size()));
  f.ref("mc_this", mc_this, true);
}
