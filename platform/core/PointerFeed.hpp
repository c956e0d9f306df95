#pragma once
#include <SDL.h>

#include "platform/core/Letterbox.hpp"
#include "platform/base/Math.hpp"
#include "platform/core/Pointer.hpp"

namespace eng {

// Turns the window's SDL events into the pointer's raw state: the left mouse
// button and the first finger on the screen are one pointer. Positions are
// pixels from the lower left. Whatever happened between two frames shows as
// a whole: a press and release inside one frame still give one frame held
// (pressed) and then a released frame, and a release and new press inside
// one frame give a released frame and then a pressed one.
class PointerFeed {
 public:
  // Size of the space SDL reports mouse positions in (the window) and of the
  // picture in pixels; the pixel size is the window size unless set.
  void set_window_size(int width, int height);
  void set_pixel_size(int width, int height);
  // The game's picture sits in the window at `box` and is viewW x viewH pixels:
  // positions are then reported in the picture's pixels (from its lower left).
  void set_view(const Letterbox& box, int viewW, int viewH);

  // Takes one event; true when it was a pointer event.
  bool handle(const SDL_Event& event);
  // Once per frame, before the world steps: writes rawDown and rawScreen.
  void apply(Pointer& pointer);

  bool down() const { return m_down; }
  Vec2 position() const { return m_pos; }

 private:
  void press(Vec2 pos);
  void release(Vec2 pos);
  Vec2 from_window(float x, float y) const;
  Vec2 to_view(Vec2 pixel) const;

  int m_windowW = 1280, m_windowH = 720;
  int m_pixelW = 0, m_pixelH = 0;  // 0: as the window
  Letterbox m_box;                 // w 0: the picture fills the window
  int m_viewW = 0, m_viewH = 0;
  bool m_mouseDown = false;
  bool m_fingerDown = false;
  SDL_FingerID m_finger = 0;
  bool m_down = false;        // now
  bool m_applied = false;     // as last handed to the pointer
  bool m_sawPress = false;    // since the last apply
  bool m_sawRelease = false;  // since the last apply
  Vec2 m_pos{0.0f};
  Vec2 m_pressPos{0.0f};
  Vec2 m_releasePos{0.0f};
};

}  // namespace eng
