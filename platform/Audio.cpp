/*
 * Plays clips on numbered voices through SDL_mixer, and keeps the same voice state by the clock
 * when no sound device is open. A voice's index is also its mixer channel, so there must be at
 * least as many channels as voices. Clips are loaded once per path and owned by the cache here,
 * while voices hold plain pointers to them. With a device the mixer tells whether a voice still
 * sounds; without one the caller's time and the clip's length do.
 */
#include "platform/Audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/AssetDir.hpp"
#include "platform/AssetError.hpp"
#include "platform/AudioClip.hpp"
#include "platform/Report.hpp"

namespace eng {

namespace {
// Clamps before scaling to the mixer's 0 to 128 range: 0.5 gives 64 and 1.7 gives 128.
int mixer_volume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

Audio& Audio::instance() {
  static Audio audio;
  return audio;
}

Audio::~Audio() { close_device(); }

bool Audio::open_device() {
  if (m_device) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_warning(std::string("Sound: no audio subsystem (") + SDL_GetError() + "), playing silently");
    return false;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    log_warning(std::string("Sound: no sound device (") + Mix_GetError() + "), playing silently");
    // Undoes the init above, so a failed open leaves nothing held and can be tried again.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Voices may have been opened before the device, so the channels must cover them too.
  Mix_AllocateChannels(static_cast<int>(std::max<std::size_t>(m_voices.size(), 8)));
  m_device = true;
  // Voices that were playing silently go quiet; they restart on their next play.
  for (auto& v : m_voices) v.playing = false;
  return true;
}

void Audio::close_device() {
  if (!m_device) return;
  Mix_HaltChannel(-1);
  // Runs after the halt, when no channel plays a chunk any more. The clips stay cached, so
  // pointers from clip() remain valid.
  for (auto& [path, clip] : m_clips) clip->release_chunk();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  m_device = false;
  for (auto& v : m_voices) v.playing = false;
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

int Audio::open_voice() {
  for (std::size_t i = 0; i < m_voices.size(); ++i)
    if (!m_voices[i].used) {
      m_voices[i] = Voice{};
      m_voices[i].used = true;
      return static_cast<int>(i);
    }
  m_voices.push_back(Voice{});
  m_voices.back().used = true;
  // Passing -1 only asks for the count. A ninth voice on 8 channels raises it to 18.
  if (m_device && Mix_AllocateChannels(-1) < static_cast<int>(m_voices.size()))
    Mix_AllocateChannels(static_cast<int>(m_voices.size()) * 2);
  return static_cast<int>(m_voices.size() - 1);
}

void Audio::close_voice(int voice) {
  Voice* v = voice_at(voice);
  if (!v) return;
  // Must come before the reset, because stop ignores a voice whose used flag is false.
  stop(voice);
  *v = Voice{};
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
  Mix_Chunk* chunk = clip.chunk();
  if (!chunk) {
    v->playing = false;
    return;
  }
  Mix_HaltChannel(voice);
  Mix_Volume(voice, mixer_volume(volume));
  if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) < 0) {
    log_warning("Sound: cannot play " + clip.path() + " (" + Mix_GetError() + ")");
    v->playing = false;
  }
}

void Audio::stop(int voice) {
  Voice* v = voice_at(voice);
  if (!v) return;
  v->playing = false;
  if (m_device) Mix_HaltChannel(voice);
}

bool Audio::is_playing(int voice, double now) const {
  const Voice* v = voice_at(voice);
  if (!v || !v->playing || !v->clip) return false;
  if (m_device) return Mix_Playing(voice) != 0;
  // A 2 s clip started at 10 counts as playing until 12; a looping one until it is stopped.
  return v->loop || now < v->start + v->clip->length();
}

void Audio::set_volume(int voice, float volume) {
  Voice* v = voice_at(voice);
  if (!v) return;
  v->volume = volume;
  if (m_device) Mix_Volume(voice, mixer_volume(volume));
}

}  // namespace eng
