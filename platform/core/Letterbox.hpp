#pragma once
// Fitting the game's picture into a window of another shape.
//
// The game is laid out for one screen size (the world's screen); the window
// may be another size: resized since, or held in portrait while the game is
// landscape. The picture is then shown as large as fits, centred, with bars
// on the two other sides, and pointer positions are mapped back into it.

#include "platform/base/Math.hpp"

namespace eng {

// Where the picture goes in the window, in window pixels from the lower left.
struct Letterbox {
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
  float scale = 1.0f;  // window pixels per picture pixel
  bool fills(int windowW, int windowH) const;
};

// The largest picture of viewW x viewH's shape that fits the window, centred.
Letterbox fit_letterbox(int windowW, int windowH, int viewW, int viewH);

// A window position (pixels from the lower left) as a position in the picture
// (pixels from its lower left); outside the picture it is clamped to its edge.
Vec2 window_to_view(const Letterbox& box, Vec2 windowPos, int viewW, int viewH);

// The screen the game lays itself out for in a window of this size: the window
// itself when it is landscape (or square), otherwise a 16:9 band as wide as the
// window, so that a portrait window shows the landscape game letterboxed.
void landscape_view(int windowW, int windowH, int& viewW, int& viewH);

}  // namespace eng
