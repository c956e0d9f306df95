#include "platform/sound/Audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/base/AssetDir.hpp"
#include "platform/base/AssetError.hpp"
#include "platform/sound/AudioClip.hpp"
#include "platform/base/Report.hpp"

namespace eng {

namespace {
int mixer_volume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

int g_effectChannels = 2;  // set while no channel mixes (device open)

// Runs on the audio thread for every block a channel mixes.
void SDLCALL ramp_effect(int, void* stream, int len, void* udata) {
  const int frames = len / static_cast<int>(sizeof(std::int16_t)) / g_effectChannels;
  static_cast<GainRamp*>(udata)->process(static_cast<std::int16_t*>(stream), frames, g_effectChannels);
}

// Long enough for the fade and one mixing block after it.
constexpr int kExpireMs = Audio::kFadeMs + 60;
}  // namespace

Audio& Audio::instance() {
  static Audio audio;
  return audio;
}

Audio::~Audio() { close_device(); }

bool Audio::open_device(double now) {
  if (m_device) return true;
  if (!m_subsystem) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      log_warning(std::string("Sound: no audio subsystem (") + SDL_GetError() + "), playing silently");
      return false;
    }
    m_subsystem = true;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    // The subsystem stays up until close_device(): shutting an audio driver
    // down waits for its device watcher (a tenth of a second with ALSA),
    // which start-up need not pay.
    log_warning(std::string("Sound: no sound device (") + Mix_GetError() + "), playing silently");
    return false;
  }
  int freq = 44100, channels = 2;
  Uint16 format = AUDIO_S16SYS;
  Mix_QuerySpec(&freq, &format, &channels);
  m_fadeFrames = std::max(1, freq * kFadeMs / 1000);
  m_deviceChannels = std::max(1, channels);
  g_effectChannels = m_deviceChannels;
  m_rampable = format == AUDIO_S16SYS;
  if (!m_rampable) log_warning("Sound: the device does not mix 16-bit samples; clips are cut without a fade");
  m_device = true;
  allocate_channels();
  for (std::size_t i = 0; i < m_voices.size(); ++i) {
    Voice& v = m_voices[i];
    const bool sounding = v.used && v.playing && v.clip && (v.loop || now < v.start + v.clip->length());
    v.playing = false;
    if (sounding && now >= 0.0) play(static_cast<int>(i), *v.clip, v.loop, v.volume, now);
  }
  return true;
}

void Audio::close_device() {
  if (!m_device) {
    if (m_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_subsystem = false;
    return;
  }
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  m_streamVoice = -1;
  for (auto& [path, clip] : m_clips) clip->release_chunk();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  m_subsystem = false;
  m_device = false;
  for (auto& v : m_voices) v.playing = false;
}

std::size_t Audio::device_bytes() const {
  std::size_t sum = 0;
  for (const auto& [path, clip] : m_clips) sum += clip->device_bytes();
  return sum;
}

const AudioClip* Audio::clip(std::string_view path) {
  if (auto it = m_clips.find(path); it != m_clips.end()) return it->second.get();
  const std::filesystem::path file = AudioClip::resolve(path);
  if (file.empty())
    throw AssetError(std::string(path), "no sound file " + (asset_dir() / (std::string(path) + ".wav")).string());
  auto clip = std::make_unique<AudioClip>(std::string(path), file);
  const AudioClip* raw = clip.get();
  m_clips.emplace(std::string(path), std::move(clip));
  return raw;
}

void Audio::allocate_channels() {
  if (!m_device) return;
  const int needed = std::max(16, channel_of(static_cast<int>(m_voices.size()), 0));
  if (Mix_AllocateChannels(-1) < needed) Mix_AllocateChannels(needed * 2);
}

int Audio::open_voice() {
  std::size_t i = 0;
  while (i < m_voices.size() && m_voices[i].used) ++i;
  if (i == m_voices.size()) m_voices.emplace_back();
  Voice& v = m_voices[i];
  v.clip = nullptr;
  v.playing = false;
  v.loop = false;
  v.volume = 1.0f;
  v.side = 0;
  v.used = true;
  for (auto& r : v.ramps)
    if (!r) r = std::make_unique<GainRamp>();
  allocate_channels();
  return static_cast<int>(i);
}

void Audio::close_voice(int voice) {
  Voice* v = voice_at(voice);
  if (!v) return;
  stop(voice);
  v->used = false;
  v->clip = nullptr;
}

Audio::Voice* Audio::voice_at(int voice) {
  if (voice < 0 || voice >= static_cast<int>(m_voices.size()) || !m_voices[static_cast<std::size_t>(voice)].used)
    return nullptr;
  return &m_voices[static_cast<std::size_t>(voice)];
}

const Audio::Voice* Audio::voice_at(int voice) const { return const_cast<Audio*>(this)->voice_at(voice); }

void Audio::play(int voice, const AudioClip& clip, bool loop, float volume, double now) {
  Voice* v = voice_at(voice);
  if (!v) return;
  v->clip = &clip;
  v->start = now;
  v->loop = loop;
  v->volume = volume;
  v->playing = true;
  if (!m_device) return;
  if (clip.streams()) {
    play_stream(voice, *v, clip, loop, volume);
    return;
  }
  // The stream this voice played (if any) fades out under the new clip.
  if (m_streamVoice == voice) stop_stream();
  Mix_Chunk* chunk = clip.chunk();
  if (!chunk) {
    v->playing = false;
    return;
  }
  // The clip playing now fades out on its channel; the new one starts on
  // the other, fading in if it replaces a sound, straight in on silence.
  const int old = channel_of(voice, v->side);
  const bool replacing = Mix_Playing(old) != 0;
  if (replacing) fade_out(voice, *v);
  v->side = 1 - v->side;
  const int ch = channel_of(voice, v->side);
  Mix_HaltChannel(ch);  // a fade still running there from an earlier replace ends now
  GainRamp& ramp = *v->ramps[static_cast<std::size_t>(v->side)];
  if (m_rampable) {
    ramp.set_length(m_fadeFrames);
    ramp.request(replacing ? GainRamp::Request::FadeIn : GainRamp::Request::Open);
    Mix_RegisterEffect(ch, ramp_effect, nullptr, &ramp);
  }
  Mix_Volume(ch, mixer_volume(volume));
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
    log_warning("Sound: cannot play " + clip.path() + " (" + Mix_GetError() + ")");
    v->playing = false;
  }
}

void Audio::play_stream(int voice, Voice& v, const AudioClip& clip, bool loop, float volume) {
  Mix_Music* music = clip.music();
  if (!music) {
    v.playing = false;
    return;
  }
  // What the voice played on its channels fades out there. The device has
  // one stream: a new one replaces the old at once (a fade-out would hold
  // the new one back), whichever voice it was on, and comes in over a fade.
  fade_out(voice, v);
  const bool replacing = Mix_PlayingMusic() != 0;
  if (m_streamVoice >= 0 && m_streamVoice != voice)
    if (Voice* other = voice_at(m_streamVoice)) other->playing = false;
  Mix_HaltMusic();
  m_streamVoice = voice;
  Mix_VolumeMusic(mixer_volume(volume));
  const int loops = loop ? -1 : 1;
  if ((replacing ? Mix_FadeInMusic(music, loops, kFadeMs) : Mix_PlayMusic(music, loops)) < 0) {
    log_warning("Sound: cannot play " + clip.path() + " (" + Mix_GetError() + ")");
    v.playing = false;
    m_streamVoice = -1;
  }
}

void Audio::stop_stream() {
  if (Mix_PlayingMusic()) Mix_FadeOutMusic(kFadeMs);
  m_streamVoice = -1;
}

void Audio::fade_out(int voice, Voice& v) {
  const int ch = channel_of(voice, v.side);
  if (!Mix_Playing(ch)) return;
  if (!m_rampable) {
    Mix_HaltChannel(ch);
    return;
  }
  v.ramps[static_cast<std::size_t>(v.side)]->request(GainRamp::Request::FadeOut);
  Mix_ExpireChannel(ch, kExpireMs);
}

void Audio::stop(int voice) {
  Voice* v = voice_at(voice);
  if (!v) return;
  v->playing = false;
  if (!m_device) return;
  fade_out(voice, *v);
  if (m_streamVoice == voice) stop_stream();
}

bool Audio::is_playing(int voice, double now) const {
  const Voice* v = voice_at(voice);
  if (!v || !v->playing || !v->clip) return false;
  if (m_device && v->clip->streams()) return m_streamVoice == voice && Mix_PlayingMusic() != 0;
  if (m_device) return Mix_Playing(channel_of(voice, v->side)) != 0;
  return v->loop || now < v->start + v->clip->length();
}

void Audio::set_volume(int voice, float volume) {
  Voice* v = voice_at(voice);
  if (!v) return;
  v->volume = volume;
  if (!m_device) return;
  if (m_streamVoice == voice) Mix_VolumeMusic(mixer_volume(volume));
  Mix_Volume(channel_of(voice, v->side), mixer_volume(volume));
}

}  // namespace eng
