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

  // The phases the game sees. `taken`: the press belongs to something drawn
  // over the game (an ad, a dialog), so for the game the pointer is up.
  void update_phases(bool taken = false) {
    const bool down = rawDown && !taken;
    pressed = down && !held;
    released = !down && held;
    held = down;
    screen = rawScreen;
  }
};

}  // namespace eng
