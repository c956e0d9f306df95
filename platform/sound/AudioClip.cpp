#include "platform/sound/AudioClip.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/base/AssetDir.hpp"
#include "platform/base/AssetError.hpp"
#include "platform/sound/Audio.hpp"
#include "platform/base/Report.hpp"

namespace eng {

const AudioClip* AudioClip::load(std::string_view path) { return Audio::instance().clip(path); }

std::filesystem::path AudioClip::resolve(std::string_view path) {
  std::filesystem::path file = asset_dir() / (std::string(path) + ".wav");
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path();
}

AudioClip::AudioClip(std::string path, const std::filesystem::path& file) : m_path(std::move(path)), m_file(file) {
  // Decoding once here checks the file and gives its true length, with or
  // without a sound device.
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  // A file whose samples stop short of what its header says is broken, not
  // a shorter sound (the loader would otherwise play what is there). The
  // device's loader reads the same hint.
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
  if (!SDL_LoadWAV(m_file.string().c_str(), &spec, &data, &bytes))
    throw AssetError(m_path, "cannot decode " + m_file.string() + " (" + SDL_GetError() + ")");
  const int frame_bytes = static_cast<int>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
  SDL_FreeWAV(data);
  if (spec.freq <= 0 || frame_bytes <= 0) throw AssetError(m_path, "no audio format in " + m_file.string());
  m_rate = spec.freq;
  m_channels = spec.channels;
  m_length = static_cast<double>(bytes / static_cast<Uint32>(frame_bytes)) / spec.freq;
  if (m_length <= 0.0) throw AssetError(m_path, "no samples in " + m_file.string());
}

AudioClip::~AudioClip() { release_chunk(); }

Mix_Chunk* AudioClip::chunk() const {
  if (!m_chunk && Audio::instance().device_open()) {
    m_chunk = Mix_LoadWAV(m_file.string().c_str());
    if (!m_chunk) log_warning("Sound: cannot decode " + m_file.string() + " for the device (" + Mix_GetError() + ")");
  }
  return m_chunk;
}

Mix_Music* AudioClip::music() const {
  if (!m_music && Audio::instance().device_open()) {
    m_music = Mix_LoadMUS(m_file.string().c_str());
    if (!m_music) log_warning("Sound: cannot open " + m_file.string() + " for the device (" + Mix_GetError() + ")");
  }
  return m_music;
}

std::size_t AudioClip::device_bytes() const { return m_chunk ? static_cast<std::size_t>(m_chunk->alen) : 0u; }

void AudioClip::release_chunk() const {
  if (m_chunk) Mix_FreeChunk(m_chunk);
  m_chunk = nullptr;
  if (m_music) Mix_FreeMusic(m_music);
  m_music = nullptr;
}

}  // namespace eng
