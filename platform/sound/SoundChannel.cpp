/*
 * Plays a scene object's clip through one voice of the shared Audio mixer, held from construction
 * to destruction. Loop and volume are kept here and handed over on play; a volume change also goes
 * straight to the voice.
 */
#include "platform/sound/SoundChannel.hpp"

#include <algorithm>

#include "platform/sound/Audio.hpp"
#include "platform/sound/AudioClip.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Fields.hpp"
#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"

namespace eng {

SoundChannel::SoundChannel() : m_voice(Audio::instance().open_voice()) {}

// Stops the sound and frees the index, which a later open_voice() may hand out again.
SoundChannel::~SoundChannel() { Audio::instance().close_voice(m_voice); }

void SoundChannel::set_volume(float volume) {
  m_volume = std::clamp(volume, 0.0f, 1.0f);
  Audio::instance().set_volume(m_voice, m_volume);
}

void SoundChannel::play() {
  if (!m_clip) {
    log_warning("SoundChannel " + gameObject().name() + ": play without a clip");
    return;
  }
  Audio::instance().play(m_voice, *m_clip, m_loop, m_volume, gameObject().world().play_time());
  // The event is built only when someone listens: playing allocates nothing.
  if (has_report_sink()) report("sound", Json{{"op", "play"}, {"channel", gameObject().name()}, {"clip", m_clip->path()}});
}

void SoundChannel::stop() {
  Audio::instance().stop(m_voice);
  if (has_report_sink()) report("sound", Json{{"op", "stop"}, {"channel", gameObject().name()}, {"clip", m_clip ? m_clip->path() : ""}});
}

// Play time matters without a device: a 1.5 s clip started at 2.0 reads as playing until 3.5,
// unless it loops.
bool SoundChannel::is_playing() const {
  return Audio::instance().is_playing(m_voice, gameObject().world().play_time());
}

void SoundChannel::Describe(Fields& f) {
  f.shown("clip", m_clip ? m_clip->path().c_str() : "");
  f.value("loop", m_loop);
  // An edit takes the setter, so it is clamped and reaches the voice.
  f.value("volume", m_volume, [this](float v) { set_volume(v); });
  f.shown("playing", is_playing());
}

}  // namespace eng
