/*
 * Applies a gain fade to 16-bit samples on the audio thread: a block first takes the newest posted
 * request, then scales frame by frame while the gain moves one step per frame.
 */
#include "platform/sound/GainRamp.hpp"

#include <cmath>
#include <cstring>

namespace eng {

void GainRamp::process(std::int16_t* samples, int frames, int channels) {
  switch (static_cast<Request>(m_request.exchange(static_cast<int>(Request::None), std::memory_order_acq_rel))) {
    case Request::FadeIn:
      m_gain = 0.0f;
      m_step = 1.0f / static_cast<float>(m_length);
      break;
    // The gain is kept, so a fade-in cut short at 0.4 does not jump: with 352 frames, silence
    // comes after about 141.
    case Request::FadeOut: m_step = -1.0f / static_cast<float>(m_length); break;
    case Request::Open:
      m_gain = 1.0f;
      m_step = 0.0f;
      break;
    case Request::None: break;
  }
  if (m_step == 0.0f && m_gain >= 1.0f) return;  // open: nothing to do
  // A starting fade-in also has gain 0, but its positive step keeps it out of here.
  if (silent()) {
    std::memset(samples, 0, sizeof(std::int16_t) * static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    return;
  }
  for (int f = 0; f < frames; ++f) {
    if (m_step != 0.0f) {
      m_gain += m_step;
      if (m_gain >= 1.0f) {
        m_gain = 1.0f;
        m_step = 0.0f;
      } else if (m_gain <= 0.0f) {
        m_gain = 0.0f;
        m_step = 0.0f;
      }
    }
    std::int16_t* frame = samples + static_cast<std::ptrdiff_t>(f) * channels;
    for (int c = 0; c < channels; ++c)
      frame[c] = static_cast<std::int16_t>(std::lround(static_cast<float>(frame[c]) * m_gain));
  }
}

}  // namespace eng
