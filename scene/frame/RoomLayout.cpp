#include "scene/frame/RoomLayout.hpp"

#include <algorithm>
#include <cmath>

namespace layout {

namespace {

constexpr float kMargin = 0.02f;

// Drawn extents about each sprite's pivot (world units, scale 1), from the art.
constexpr Box kHead{-0.56f, 0.3f, 0.56f, 0.88f};
constexpr Box kBody{-0.64f, -1.12f, 0.64f, 0.3f};
constexpr Box kArrowTap{-0.25f, -0.25f, 0.25f, 0.25f};  // its collider
constexpr Box kButtonTap{-0.22f, -0.22f, 0.22f, 0.22f};
constexpr Box kLamp{-0.135f, -0.27f, 0.135f, 0.09f};
constexpr Box kWindowFrame{-0.61f, -0.5f, 0.61f, 0.45f};
constexpr Box kClock{-0.28f, -0.28f, 0.28f, 0.28f};
constexpr Box kShelf{-0.47f, -0.135f, 0.47f, 0.25f};
constexpr Box kMirror{-0.27f, -0.34f, 0.27f, 0.34f};
constexpr Box kPicture{-0.25f, -0.29f, 0.25f, 0.395f};
constexpr Box kPlant{-0.21f, -0.03f, 0.21f, 0.51f};
constexpr Box kCatTap{-0.25f, 0.0f, 0.25f, 0.74f};  // its collider, from its feet

constexpr float kButtonY = 1.03f;
constexpr float kButtonGap = 0.47f;
constexpr float kSecondRowY = 0.44f;
constexpr float kArrowY = -0.38f;     // the middle of the monster
constexpr float kArrowLowY = -0.52f;   // under a window's sill
constexpr float kArrowWideX = 1.08f;  // at 16:9
constexpr float kLampX = 0.72f;
constexpr float kLampY = 1.0f;
constexpr float kClockY = 0.48f;
constexpr float kShelfY = -0.085f;
constexpr float kMirrorY = 0.44f;
constexpr float kPictureY = 0.36f;
constexpr float kFloorY = -0.62f;   // plants stand on the wainscot's foot
constexpr float kCatFeetY = -1.02f;
constexpr float kCatLowFeetY = -1.17f;
constexpr float kWide = 2.222f;     // the half width of 16:9

Box at(const Box& b, float x, float y, float s = 1.0f) { return {x + b.x0 * s, y + b.y0 * s, x + b.x1 * s, y + b.y1 * s}; }

Piece place(const char* name, const Box& extent, float x, float y, float s = 1.0f, bool tappable = false) {
  Piece p;
  p.name = name;
  p.shown = true;
  p.x = x;
  p.y = y;
  p.scale = s;
  p.box = at(extent, x, y, s);
  p.tappable = tappable;
  return p;
}

Piece left_out(const char* name) {
  Piece p;
  p.name = name;
  return p;
}

// The x limits a box of the given extent may take at height y (inside both curtains).
float inner_edge(const Box& extent, float y, float halfWidth) {
  float reach = 0.0f;
  for (float t = 0.0f; t <= 1.0f; t += 0.125f) reach = std::max(reach, curtain_reach(y + extent.y0 + (extent.y1 - extent.y0) * t));
  return halfWidth - reach - kMargin;
}

bool clear_of(const Piece& p, std::initializer_list<const Piece*> others) {
  for (const Piece* o : others)
    if (o->shown && p.box.overlaps(o->box, kMargin)) return false;
  return true;
}

// Tries to put a piece at x (or, failing that, at the listed other places) so that
// it is clear of the curtains and of `others`.
Piece fit(const char* name, const Box& extent, std::initializer_list<float> xs, float y, float halfWidth,
          std::initializer_list<const Piece*> others, bool tappable = false, float s = 1.0f) {
  for (float x : xs) {
    Piece p = place(name, extent, x, y, s, tappable);
    if (clear_of_curtains(p.box, halfWidth, kMargin) && clear_of(p, others)) return p;
  }
  return left_out(name);
}

}  // namespace

float curtain_reach(float y) {
  if (y >= 1.04f) return 0.4f;    // the valance
  if (y >= 0.4f) return 0.31f;    // the upper drape
  if (y >= -0.4f) return 0.27f;   // the waist, with its tie-back
  return 0.37f;                   // the hem spreads out
}

bool clear_of_curtains(const Box& b, float halfWidth, float margin) {
  if (b.y0 < -1.25f || b.y1 > 1.25f) return false;
  for (float t = 0.0f; t <= 1.0f; t += 0.0625f) {
    const float limit = halfWidth - curtain_reach(b.y0 + (b.y1 - b.y0) * t) - margin;
    if (b.x0 < -limit || b.x1 > limit) return false;
  }
  return true;
}

MenuLayout menu_layout(float H) {
  MenuLayout m;
  m.halfWidth = H;
  m.head = place("head", kHead, 0.0f, 0.0f);
  m.body = place("body", kBody, 0.0f, 0.0f);

  // Buttons: Quit top left, the other two top right; where Rate cannot stand
  // beside the lamp it goes under Quit.
  const float buttonX = inner_edge(kButtonTap, kButtonY, H) - kButtonTap.x1;
  m.quit = place("quit", kButtonTap, -buttonX, kButtonY, 1.0f, true);
  m.kiro = place("kiro", kButtonTap, buttonX, kButtonY, 1.0f, true);
  const Piece lamp = place("lampRight", kLamp, kLampX, kLampY);
  m.rate = place("rate", kButtonTap, buttonX - kButtonGap, kButtonY, 1.0f, true);
  if (!clear_of(m.rate, {&lamp, &m.head})) m.rate = place("rate", kButtonTap, -buttonX, kSecondRowY, 1.0f, true);
  // The lamps flank the head; on the narrowest screens the buttons need their wall.
  m.lampLeft = fit("lampLeft", kLamp, {-kLampX}, kLampY, H, {&m.head, &m.quit, &m.rate});
  m.lampRight = fit("lampRight", kLamp, {kLampX}, kLampY, H, {&m.head, &m.kiro, &m.rate});

  // Arrows: a little further out on wide screens, always clear of the curtain;
  // low enough to pass under the window's sill, or higher where there is no window.
  auto arrows = [&](float y) {
    const float out = inner_edge(kArrowTap, y, H) - kArrowTap.x1;
    const float in = kBody.x1 + kMargin + kArrowTap.x1;
    const float x = std::clamp(kArrowWideX + 0.25f * (H - kWide), in, std::max(in, out));
    m.arrowForward = place("arrowForward", kArrowTap, x, y, 1.0f, true);
    m.arrowBack = place("arrowBack", kArrowTap, -x, y, 1.0f, true);
  };
  arrows(kArrowLowY);
  m.arrowHiddenX = H + 0.45f;

  // The window, left of the monster, at the nearest place its wall patch allows
  // to the middle of the free wall.
  {
    const float outer = -(inner_edge(kWindowFrame, kWindowY, H) - kWindowFrame.x1);
    const float inner = -(kHead.x1 + kMargin + kWindowFrame.x1);
    const float ideal = 0.5f * (outer + inner);
    const float k = std::round((ideal - kWindowBaseX) / kWindowStep);
    const float x = kWindowBaseX + k * kWindowStep;
    m.window = fit("window", kWindowFrame, {x, x + kWindowStep, x - kWindowStep}, kWindowY, H,
                   {&m.head, &m.quit, &m.rate, &m.lampLeft, &m.arrowBack});
  }
  if (m.window.shown) {
    m.windowPatch = static_cast<int>(std::lround((m.window.x - kWindowBaseX) / kWindowStep)) & 1;
  } else {
    arrows(kArrowY);
  }
  // The oval mirror left of the window, where there is wall for it.
  {
    const float outer = -(inner_edge(kMirror, kMirrorY, H) - kMirror.x1);
    const float byWindow = m.window.shown ? m.window.box.x0 - kMargin - kMirror.x1 : -(kHead.x1 + kMargin + kMirror.x1);
    m.mirror = fit("mirror", kMirror, {0.5f * (outer + byWindow), byWindow, outer}, kMirrorY, H,
                   {&m.head, &m.window, &m.quit, &m.rate, &m.lampLeft, &m.arrowBack});
  }

  // Right wall: the clock, the shelf under it, and the picture further out.
  {
    const float outer = inner_edge(kClock, kClockY, H) - kClock.x1;
    const float inner = kHead.x1 + kMargin + kClock.x1;
    const float x = std::min(outer, std::max(inner, 1.42f + 0.5f * (H - kWide)));
    m.clock = fit("clock", kClock, {x, inner, outer}, kClockY, H,
                  {&m.head, &m.kiro, &m.rate, &m.lampRight, &m.arrowForward});
  }
  {
    const float outer = inner_edge(kShelf, kShelfY, H) - kShelf.x1;
    const float inner = kHead.x1 + kMargin + kShelf.x1;
    const float x = m.clock.shown ? std::clamp(m.clock.x, inner, std::max(inner, outer)) : 0.5f * (inner + outer);
    m.shelf = fit("shelf", kShelf, {x, inner, outer}, kShelfY, H,
                  {&m.head, &m.clock, &m.rate, &m.arrowForward});
  }
  {
    const float outer = inner_edge(kPicture, kPictureY, H) - kPicture.x1;
    m.picture = fit("picture", kPicture, {outer}, kPictureY, H,
                    {&m.head, &m.clock, &m.shelf, &m.kiro, &m.rate, &m.lampRight, &m.arrowForward});
  }

  // The cat on the floor, left: full size against the curtain or beside the
  // arrow when there is room, else smaller and lower, under the arrow.
  {
    const float outer = inner_edge(kCatTap, kCatFeetY, H) - kCatTap.x1;
    m.cat = fit("cat", kCatTap, {-outer, m.arrowBack.box.x0 - kMargin - kCatTap.x1}, kCatFeetY, H,
                {&m.body, &m.arrowBack}, true);
    for (float s = 0.9f; !m.cat.shown && s >= 0.5f; s -= 0.05f) {
      const Box scaled{kCatTap.x0 * s, kCatTap.y0 * s, kCatTap.x1 * s, kCatTap.y1 * s};
      const float x = -(inner_edge(scaled, kCatLowFeetY, H) - scaled.x1);
      m.cat = fit("cat", kCatTap, {x, m.arrowBack.box.x0 - kMargin - scaled.x1}, kCatLowFeetY, H,
                  {&m.body, &m.arrowBack}, true, s);
    }
  }
  // Plants at the foot of the wall at both ends, on screens with room for them.
  {
    const float outer = inner_edge(kPlant, kFloorY, H) - kPlant.x1;
    m.plantLeft = fit("plantLeft", kPlant, {-outer}, kFloorY, H, {&m.arrowBack, &m.cat, &m.window, &m.mirror});
    m.plantRight = fit("plantRight", kPlant, {outer}, kFloorY, H, {&m.arrowForward, &m.shelf});
  }
  return m;
}

}  // namespace layout
