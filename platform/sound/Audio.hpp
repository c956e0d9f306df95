#pragma once
// The mixer. With a sound device open (window runs) voices play through
// SDL2_mixer. Without one (headless runs, or no device) it is a silent timed
// mixer: a voice "plays" its clip for the clip's true length in play time,
// so is-playing answers as it would with a device.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/GainRamp.hpp"

namespace eng {

class AudioClip;

class Audio {
 public:
  static Audio& instance();

  // Opens the default sound device. False (and a warning logged) when there
  // is none; the mixer then stays timed. Voices that are still sounding at
  // play time `now` (a loop, or a clip not yet at its end) go on through the
  // device from their beginning: a device opened just after the first frame
  // still plays the music it started. Without a time (negative) they go
  // quiet until their next play.
  bool open_device(double now = -1.0);
  // Halts every voice, frees device data and closes the device (and SDL's
  // audio subsystem, which a failed open leaves up).
  void close_device();
  bool device_open() const { return m_device; }

  // The cached clip for a resource path (throws AssetError).
  const AudioClip* clip(std::string_view path);
  std::size_t cached_clips() const { return m_clips.size(); }
  // Bytes of clip data held for the device (streamed clips hold none).
  std::size_t device_bytes() const;

  // Voices: one per sound channel, taken when the channel is made.
  int open_voice();
  void close_voice(int voice);
  // Starts clip on the voice from its beginning at play time `now`,
  // replacing what the voice was playing, which fades out over kFadeMs while
  // the new clip fades in. `loop` holds until the next play.
  void play(int voice, const AudioClip& clip, bool loop, float volume, double now);
  // Fades the playing clip out over kFadeMs.
  void stop(int voice);
  static constexpr int kFadeMs = 8;
  bool is_playing(int voice, double now) const;
  void set_volume(int voice, float volume);

  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

 private:
  Audio() = default;
  // With a device each voice mixes on two channels, 2 v and 2 v + 1: a new
  // clip starts on the one that is free while the old one fades out on the
  // other, each through its own gain ramp.
  struct Voice {
    const AudioClip* clip = nullptr;
    double start = 0.0;
    float volume = 1.0f;
    bool loop = false;
    bool playing = false;
    bool used = false;
    int side = 0;  // which of its two channels plays the current clip
    std::array<std::unique_ptr<GainRamp>, 2> ramps{};
  };
  static int channel_of(int voice, int side) { return 2 * voice + side; }
  // Fades the voice's current clip out and lets its channel go quiet.
  void fade_out(int voice, Voice& v);
  // A streamed clip (music) plays through the device's one music stream,
  // which belongs to one voice at a time.
  void play_stream(int voice, Voice& v, const AudioClip& clip, bool loop, float volume);
  void stop_stream();
  void allocate_channels();
  Voice* voice_at(int voice);
  const Voice* voice_at(int voice) const;

  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> m_clips;
  std::vector<Voice> m_voices;
  bool m_device = false;
  int m_streamVoice = -1;  // the voice the music stream plays for
  bool m_subsystem = false;  // SDL's audio subsystem is up (held by us)
  int m_fadeFrames = 1;  // the fade's length in the device's sample frames
  int m_deviceChannels = 2;
  bool m_rampable = false;  // the device mixes 16-bit samples, which the ramps scale
};

}  // namespace eng
