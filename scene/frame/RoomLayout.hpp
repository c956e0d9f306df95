#pragma once
// The menu room laid out from the screen's shape. Every piece is placed from the
// screen's half width (world units; the screen is 2.5 tall), kept clear of the
// side curtains, of the monster and of the other pieces, and left out where it
// cannot stand clear. Nothing is ever cut by the screen edge or a curtain. The
// wall pieces may stand behind the monster's body (it stands in front of its
// wall) but never behind its head, and never under anything a child taps.
// Below it, the salon wall, laid out the same way for its first screen.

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

// --- The salon wall, in its own units: x 0 where its first shelves start, y up
// from the screen's middle, 100 SVG units to the unit. Its three mirrors stand
// behind the character's head at table slots 0, 4 and 7; each slot moves the wall
// one step (the first mirror to the last in seven). Left of x 0 the wall runs on
// as plain wallpaper.
constexpr float kSalonWallLeft = -1.0f;
constexpr float kSalonWallRight = 13.5f;
constexpr int kSalonSlots = 8;
constexpr float kSalonMirrorX[3] = {2.22f, 7.4f, 11.28f};
constexpr int kSalonMirrorSlot[3] = {0, 4, 7};
constexpr float kSalonWallStep = (kSalonMirrorX[2] - kSalonMirrorX[0]) / 7.0f;
constexpr float kSalonWindowX = 3.8f;  // the centre of the window's glass
constexpr float kSalonWindowY = 0.6f;
constexpr float kSalonSillY = 0.17f;   // top of the window sill

struct SalonWallLayout {
  float halfWidth = 0.0f;
  // Where the wall's x 0 stands on the stage (the chair stands at stage x =
  // halfWidth, the first mirror right behind it).
  float wallX = 0.0f;
  // Mirrored copies continuing the wall past its ends, where a screen is wider.
  bool copyLeft = false, copyRight = false;
  // The first screen's pieces a curtain could cut: shown, or left out. Boxes in
  // wall units. With the window go its sky and flower pot; the window's place is
  // then papered over, and the cat sits on a shelf of its own left of the mirror.
  Piece shelvesLeft, window, shelvesMiddle;
  Piece cat;       // on the window sill or its shelf, its tap box from its feet
  Piece plant;     // the flower pot at the sill's other end (its pivot under the pot)
  Piece catShelf;  // its pivot where the cat's feet go
  // Where the spider may come down (its anchor's x, wall units).
  float spiderXMin = 0.0f, spiderXMax = 0.0f;

  // The part of the wall the screen shows at table slot 0 .. 7 (wall units).
  float view_centre(int slot) const { return kSalonMirrorX[0] + kSalonWallStep * static_cast<float>(slot); }
  float view_left(int slot) const { return view_centre(slot) - halfWidth; }
  float view_right(int slot) const { return view_centre(slot) + halfWidth; }
  std::array<const Piece*, 6> pieces() const {
    return {&shelvesLeft, &window, &shelvesMiddle, &cat, &plant, &catShelf};
  }
};

SalonWallLayout salon_wall_layout(float halfWidth);

// True when `b` (wall units) at table slot `slot` is wholly on the screen and clear
// of both curtains, or wholly off the screen: never partly behind a curtain.
bool clear_at_slot(const Box& b, float halfWidth, int slot, float margin = 0.0f);

// The share of `b`'s width (wall units) a curtain or the screen's edge hides at
// the first slot, at the box's middle height.
float hidden_share(const Box& b, float halfWidth);

// The spider's tap box round its anchor x (hanging at its lowest and highest).
Box spider_box(float anchorX);

// The window's centre may only stand where one of the two wall patches drawn
// round it matches the wallpaper: at this x plus whole steps of kWindowStep
// (patch 0 for even steps, patch 1 for odd ones).
constexpr float kWindowBaseX = -1.42f;
constexpr float kWindowStep = 0.2f;
constexpr float kWindowY = 0.255f;

}  // namespace layout
