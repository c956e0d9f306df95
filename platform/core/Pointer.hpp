#pragma once
#include "platform/base/Math.hpp"

namespace eng {

// Mouse and first touch as one pointer. Screen coordinates are pixels from
// the lower left, y up.
struct Pointer {
  bool pressed = false;   // went down this frame
  bool held = false;      // is down
  bool released = false;  // went up this frame
  Vec2 screen{0.0f};

  // Raw state from the window or the replay, applied at the frame's input step.
  bool rawDown = false;
  Vec2 rawScreen{0.0f};

  void update_phases() {
    pressed = rawDown && !held;
    released = !rawDown && held;
    held = rawDown;
    screen = rawScreen;
  }
};

}  // namespace eng
