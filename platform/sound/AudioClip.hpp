#pragma once
// A sound clip loaded by resource path: "Saund/UI/Photo" is the first file
// that exists of <generated assets>/Saund/UI/Photo.wav and
// <assets>/Saund/UI/Photo.wav. Clips are cached by path for the whole run.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class AudioClip {
 public:
  // The cached clip for a resource path, loading it on first use. Throws
  // AssetError naming the path when no file exists or it cannot be decoded.
  static const AudioClip* load(std::string_view path);

  // Decodes `file` as the clip for `path` (throws AssetError). The sample
  // data goes to the sound device only when one is open.
  AudioClip(std::string path, const std::filesystem::path& file);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& path() const { return m_path; }
  const std::filesystem::path& file() const { return m_file; }
  // Playing time in seconds.
  double length() const { return m_length; }
  int sample_rate() const { return m_rate; }
  int channels() const { return m_channels; }

  // Clips this long or longer (the music) are not decoded whole for the
  // device: they play from their file, a block at a time.
  static constexpr double kStreamSeconds = 10.0;
  bool streams() const { return m_length >= kStreamSeconds; }

  // Samples converted for the open sound device, decoded on first use; null
  // while no device is open.
  Mix_Chunk* chunk() const;
  // The file opened as a stream for the open device (streamed clips), on
  // first use; null while no device is open.
  Mix_Music* music() const;
  // Bytes of the device copy (0 while there is none; a stream has none).
  std::size_t device_bytes() const;
  // Frees the device copy and closes the stream (the device is closing).
  void release_chunk() const;

  // The file a resource path resolves to, or an empty path.
  static std::filesystem::path resolve(std::string_view path);

 private:
  std::string m_path;
  std::filesystem::path m_file;
  double m_length = 0.0;
  int m_rate = 0;
  int m_channels = 0;
  mutable Mix_Chunk* m_chunk = nullptr;
  mutable Mix_Music* m_music = nullptr;
};

}  // namespace eng
