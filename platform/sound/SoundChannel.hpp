#pragma once
// A sound channel on a scene object: one clip at a time, played from its
// start; a new play replaces the running clip. Loop and volume are set with
// the scene; loop takes effect at the next play, volume at once.
#include "platform/core/Component.hpp"

namespace eng {

class AudioClip;

class SoundChannel : public Component {
  ENG_COMPONENT(SoundChannel)
 public:
  SoundChannel();
  ~SoundChannel() override;

  void set_clip(const AudioClip* clip) { m_clip = clip; }
  const AudioClip* clip() const { return m_clip; }
  void set_loop(bool loop) { m_loop = loop; }
  bool loop() const { return m_loop; }
  // Clamped to 0..1.
  void set_volume(float volume);
  float volume() const { return m_volume; }

  // Plays the clip from its start, replacing whatever this channel plays.
  // Without a clip it logs a warning and does nothing.
  void play();
  void stop();
  bool is_playing() const;

  void Describe(Fields& f) override;

 private:
  const AudioClip* m_clip = nullptr;
  bool m_loop = false;
  float m_volume = 1.0f;
  int m_voice = -1;
};

}  // namespace eng
