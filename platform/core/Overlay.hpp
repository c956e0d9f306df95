#pragma once
// What the services draw over the game: a banner strip, a full-screen ad, a
// native dialog, the grown-ups' question. The world keeps one entry per
// owner (the object that draws it) while it is on screen. A banner takes the
// presses inside its rectangle and the game's picture makes room for it; the
// others are modal: while one is shown no press reaches the game at all.
#include <cstdint>

namespace eng {

enum class OverlayKind : std::uint8_t { Banner, Interstitial, Rewarded, Dialog, Gate };

// "banner", "interstitial", "rewarded", "dialog", "gate".
const char* overlay_kind_name(OverlayKind kind);

// A rectangle of the screen in pixels from the lower left, y up.
struct ScreenRect {
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
  bool contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

struct Overlay {
  const void* owner = nullptr;
  OverlayKind kind = OverlayKind::Banner;
  ScreenRect rect;
  bool modal() const { return kind != OverlayKind::Banner; }
};

}  // namespace eng
