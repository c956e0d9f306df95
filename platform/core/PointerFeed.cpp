/*
 * Merges left mouse and first-finger events into one pointer state and hands it over once per
 * frame. handle converts positions to picture pixels and calls press or release, which record the
 * current state plus what happened since the last frame. apply compares that with what it last
 * reported, so that quick changes are spread over successive frames.
 */
#include "platform/core/PointerFeed.hpp"

namespace eng {

void PointerFeed::set_window_size(int width, int height) {
  m_windowW = width;
  m_windowH = height;
}

void PointerFeed::set_pixel_size(int width, int height) {
  m_pixelW = width;
  m_pixelH = height;
}

void PointerFeed::set_view(const Letterbox& box, int viewW, int viewH) {
  m_box = box;
  m_viewW = viewW;
  m_viewH = viewH;
}

Vec2 PointerFeed::to_view(Vec2 pixel) const {
  // Until a view with a real box is set, positions stay in window pixels.
  if (m_box.w <= 0.0f || m_viewW <= 0 || m_viewH <= 0) return pixel;
  return window_to_view(m_box, pixel, m_viewW, m_viewH);
}

Vec2 PointerFeed::from_window(float x, float y) const {
  // With a 1280x720 window and 2560x1440 pixels, a mouse at (100, 50) is scaled by 2 and flipped
  // to (200, 1340).
  const float pw = static_cast<float>(m_pixelW > 0 ? m_pixelW : m_windowW);
  const float ph = static_cast<float>(m_pixelH > 0 ? m_pixelH : m_windowH);
  const float sx = m_windowW > 0 ? pw / static_cast<float>(m_windowW) : 1.0f;
  const float sy = m_windowH > 0 ? ph / static_cast<float>(m_windowH) : 1.0f;
  // SDL counts down from the top edge; the pointer counts up from the bottom edge.
  return to_view(Vec2(x * sx, ph - y * sy));
}

void PointerFeed::press(Vec2 pos) {
  m_pos = pos;
  // A second device pressing while the pointer is already down moves it but starts no new press.
  if (m_down) return;
  m_down = true;
  m_sawPress = true;
  m_pressPos = pos;
}

void PointerFeed::release(Vec2 pos) {
  m_pos = pos;
  if (!m_down) return;
  m_down = false;
  m_sawRelease = true;
  m_releasePos = pos;
}

bool PointerFeed::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches come as finger events; the mouse copies SDL makes of them are dropped.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      const Vec2 pos = from_window(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      const bool isDown = e.type == SDL_MOUSEBUTTONDOWN;
      // Recorded even while a finger holds the pointer, because lifting that finger releases only
      // if the mouse button is up too.
      m_mouseDown = isDown;
      if (isDown)
        press(pos);
      else if (!m_fingerDown)
        release(pos);
      return true;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || m_fingerDown) return false;
      m_pos = from_window(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      const float pw = static_cast<float>(m_pixelW > 0 ? m_pixelW : m_windowW);
      const float ph = static_cast<float>(m_pixelH > 0 ? m_pixelH : m_windowH);
      // SDL gives finger positions as fractions of the window from the top left, so they scale by
      // the pixel size directly.
      const Vec2 pos = to_view(Vec2(e.tfinger.x * pw, (1.0f - e.tfinger.y) * ph));
      if (e.type == SDL_FINGERDOWN) {
        if (m_fingerDown) return false;  // only the first finger counts
        m_fingerDown = true;
        m_finger = e.tfinger.fingerId;
        press(pos);
        return true;
      }
      // Other fingers are ignored until the tracked one lifts, even if they stay on the screen.
      if (!m_fingerDown || e.tfinger.fingerId != m_finger) return false;
      if (e.type == SDL_FINGERMOTION) {
        m_pos = pos;
      } else {
        m_fingerDown = false;
        if (!m_mouseDown) release(pos);
      }
      return true;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) set_window_size(e.window.data1, e.window.data2);
      return false;
    default:
      return false;
  }
}

void PointerFeed::apply(Pointer& pointer) {
  bool out = m_down;
  Vec2 pos = m_pos;
  // For a press and release between frames, this call reports down at the press position.
  // m_applied is then true and m_down false, so the next call takes the last branch and reports
  // up.
  if (!m_applied && m_sawPress && !m_down) {
    out = true;  // pressed and released since the last frame: show the press first
    pos = m_pressPos;
    m_sawPress = false;
  } else if (m_applied && m_sawRelease && m_down) {
    out = false;  // released and pressed again: show the release first
    pos = m_releasePos;
    m_sawRelease = false;
  } else {
    // The current state can be reported as it is, so older edges are forgotten and cannot replay
    // in a later frame.
    m_sawPress = false;
    m_sawRelease = false;
  }
  m_applied = out;
  pointer.rawDown = out;
  pointer.rawScreen = pos;
}

}  // namespace eng
