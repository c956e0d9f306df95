#pragma once
// A per-sample gain ramp for one mixer channel, so that a clip replaced or
// stopped fades out over a few milliseconds instead of being cut (a cut is
// a step in the waveform, heard as a click), and its successor fades in.
// The main thread posts requests; the audio thread applies them at its next
// block and owns the gain, so the two never share more than one atomic.
#include <atomic>
#include <cstdint>

namespace eng {

class GainRamp {
 public:
  enum class Request : int { None = 0, FadeIn = 1, FadeOut = 2, Open = 3 };

  // Ramp length in sample frames (set while the channel is not mixing).
  void set_length(int frames) { m_length = frames > 0 ? frames : 1; }
  int length() const { return m_length; }

  // FadeIn: from silence up to full gain; FadeOut: from the gain it has down
  // to silence, where it stays; Open: full gain at once.
  void request(Request r) { m_request.store(static_cast<int>(r), std::memory_order_release); }

  // Scales `frames` interleaved frames of `channels` samples in place.
  void process(std::int16_t* samples, int frames, int channels);

  float gain() const { return m_gain; }
  bool silent() const { return m_gain <= 0.0f && m_step <= 0.0f; }

 private:
  std::atomic<int> m_request{static_cast<int>(Request::None)};
  float m_gain = 1.0f;
  float m_step = 0.0f;
  int m_length = 1;
};

}  // namespace eng
