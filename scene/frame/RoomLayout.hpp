#pragma once
// The menu room laid out from the screen's shape. Every piece is placed from the
// screen's half width (world units; the screen is 2.5 tall), kept clear of the
// side curtains, of the monster and of the other pieces, and left out where it
// cannot stand clear. Nothing is ever cut by the screen edge or a curtain. The
// wall pieces may stand behind the monster's body (it stands in front of its
// wall) but never behind its head, and never under anything a child taps.

#include <array>

namespace layout {

// An axis-aligned box in world units.
struct Box {
  float x0, y0, x1, y1;
  bool overlaps(const Box& o, float margin = 0.0f) const {
    return x0 < o.x1 + margin && o.x0 < x1 + margin && y0 < o.y1 + margin && o.y0 < y1 + margin;
  }
};

// How far the curtain reaches in from the screen edge at height y: its valance
// at the top, the drape, the tie-back and the wider hem at the bottom.
float curtain_reach(float y);
// True when `b` lies on the screen and clear of both curtains over its whole height.
bool clear_of_curtains(const Box& b, float halfWidth, float margin = 0.0f);

// One piece: whether it is shown, where its pivot goes and at what scale, and the
// box it then covers (drawn extent, or the tap area for what a child taps).
struct Piece {
  const char* name = "";
  bool shown = false;
  float x = 0.0f, y = 0.0f, scale = 1.0f;
  Box box{0, 0, 0, 0};
  bool tappable = false;
};

struct MenuLayout {
  float halfWidth = 0.0f;
  // The monster's head with its hair, and its body with arms and wings.
  Piece head, body;
  Piece arrowBack, arrowForward;      // the carousel arrows at their shown places
  Piece quit, rate, kiro;             // the menu buttons
  Piece lampLeft, lampRight;
  Piece window;                       // the frame; its sky, clouds and wall patch go with it
  Piece clock, shelf, mirror, picture, plantLeft, plantRight, cat;
  float arrowHiddenX = 0.0f;          // the forward arrow's hidden place (the back arrow's is -x)
  int windowPatch = 0;                // which wall patch matches the window's place

  std::array<const Piece*, 17> pieces() const {
    return {&head,  &body,  &arrowBack, &arrowForward, &quit,   &rate,    &kiro,      &lampLeft,   &lampRight,
            &window, &clock, &shelf,     &mirror,       &picture, &plantLeft, &plantRight, &cat};
  }
};

MenuLayout menu_layout(float halfWidth);

// The window's centre may only stand where one of the two wall patches drawn
// round it matches the wallpaper: at this x plus whole steps of kWindowStep
// (patch 0 for even steps, patch 1 for odd ones).
constexpr float kWindowBaseX = -1.42f;
constexpr float kWindowStep = 0.2f;
constexpr float kWindowY = 0.255f;

}  // namespace layout
