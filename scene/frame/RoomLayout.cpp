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

bool clear_at_slot(const Box& b, float halfWidth, int slot, float margin) {
  const float c = kSalonMirrorX[0] + kSalonWallStep * static_cast<float>(slot);
  const Box onScreen{b.x0 - c, b.y0, b.x1 - c, b.y1};
  if (onScreen.x1 <= -halfWidth || onScreen.x0 >= halfWidth) return true;
  return clear_of_curtains(onScreen, halfWidth, margin);
}

float hidden_share(const Box& b, float halfWidth) {
  const float c = kSalonMirrorX[0];
  const float limit = halfWidth - curtain_reach(0.5f * (b.y0 + b.y1));
  const float x0 = std::max(b.x0, c - limit), x1 = std::min(b.x1, c + limit);
  return 1.0f - std::max(0.0f, x1 - x0) / (b.x1 - b.x0);
}

Box spider_box(float anchorX) { return {anchorX - 0.15f, 0.86f, anchorX + 0.15f, 1.2f}; }

namespace {

// Drawn extents of the wall's optional pieces (wall units), from the art.
constexpr Box kShelvesLeft{0.13f, 0.0f, 1.25f, 0.93f};
constexpr Box kWindow{3.16f, 0.07f, 4.44f, 1.24f};  // frame, awning and sill
constexpr Box kShelvesMiddle{4.45f, 0.0f, 5.45f, 1.12f};
// The cat at 60 % and the stretch of sill it may sit on; the flower pot stands at
// one of the sill's ends, whichever is further from the cat.
constexpr float kSalonCatScale = 0.6f;
constexpr float kSillCatMin = 3.3f, kSillCatMax = 4.2f;
constexpr Box kSillPlant{-0.12f, 0.0f, 0.12f, 0.36f};
constexpr float kSillPlantY = 0.19f;
constexpr float kSillPlantX[2] = {kSalonWindowX - 0.4f, kSalonWindowX + 0.3f};
// The cat's own shelf, and the first mirror's frame it keeps clear of.
constexpr Box kCatShelf{-0.26f, -0.2f, 0.26f, 0.04f};
constexpr float kCatShelfY = 0.05f;
constexpr float kFirstMirrorHalfW = 0.77f;
// A piece may tuck this much of its width behind a curtain at the first slot
// (as the window's awning does at 16:9); more than that and it is left out.
constexpr float kMostHidden = 0.3f;
// The salon buttons at the top corners of the screen.
constexpr float kButtonInset = 0.62f, kButtonHalf = 0.2f;

bool clear_at_every_slot(const Box& b, float halfWidth) {
  for (int k = 0; k < kSalonSlots; ++k)
    if (!clear_at_slot(b, halfWidth, k, kMargin)) return false;
  return true;
}

// The cat sitting at height y somewhere on [from, to], as near `target` as no
// slot shows it cut by a curtain; left out when no place will do.
Piece cat_nearest(float from, float to, float target, float y, float halfWidth) {
  Piece cat = left_out("cat");
  for (float x = from; x <= to + 1e-4f; x += 0.01f) {
    const Piece p = place("cat", kCatTap, x, y, kSalonCatScale, true);
    if (clear_at_every_slot(p.box, halfWidth) && (!cat.shown || std::abs(x - target) < std::abs(cat.x - target)))
      cat = p;
  }
  return cat;
}

Piece optional(const char* name, const Box& b, float halfWidth) {
  const float hidden = hidden_share(b, halfWidth);
  if (hidden > kMostHidden && hidden < 1.0f) return left_out(name);
  return place(name, b, 0.0f, 0.0f);
}

}  // namespace

SalonWallLayout salon_wall_layout(float H) {
  SalonWallLayout s;
  s.halfWidth = H;
  const float cx = kSalonMirrorX[0];
  s.wallX = H - cx;
  s.copyLeft = s.view_left(0) < kSalonWallLeft;
  s.copyRight = s.view_right(kSalonSlots - 1) > kSalonWallRight;

  s.shelvesLeft = optional("shelvesLeft", kShelvesLeft, H);
  s.window = optional("window", kWindow, H);
  s.shelvesMiddle = optional("shelvesMiddle", kShelvesMiddle, H);

  // The cat on the sill, as near the middle of the glass as no slot shows it cut
  // by a curtain; the flower pot at the other end.
  s.cat = left_out("cat");
  s.plant = left_out("plant");
  if (s.window.shown) {
    s.cat = cat_nearest(kSillCatMin, kSillCatMax, kSalonWindowX, kSalonSillY, H);
    const float plantX = s.cat.shown && s.cat.x >= kSalonWindowX - 0.005f ? kSillPlantX[0] : kSillPlantX[1];
    s.plant = place("plant", kSillPlant, plantX, kSillPlantY);
  }
  // Without the window, the cat has a shelf between the left curtain and the
  // mirror, as near the middle of that wall as no slot shows the cat cut.
  s.catShelf = left_out("catShelf");
  if (!s.window.shown) {
    const float outer = cx - (inner_edge(kCatShelf, kCatShelfY, H) - kCatShelf.x1);
    const float inner = cx - kFirstMirrorHalfW - kMargin - kCatShelf.x1;
    s.cat = cat_nearest(outer, inner, 0.5f * (outer + inner), kCatShelfY, H);
    if (s.cat.shown) s.catShelf = place("catShelf", kCatShelf, s.cat.x, kCatShelfY);
  }

  // The spider comes down left of the head and right of the home button at the
  // first slot; of that stretch, the longest run (the one nearest the head of
  // equal ones) where no slot shows it cut.
  const float homeRight = cx - H + kButtonInset + kButtonHalf + 0.15f;
  const float lo = homeRight, hi = std::max(homeRight, cx - 0.95f);
  float bestLo = lo, bestHi = lo, runLo = 0.0f;
  bool inRun = false;
  for (float x = lo; x <= hi + 1e-4f; x += 0.01f) {
    const bool ok = clear_at_every_slot(spider_box(x), H);
    if (ok && !inRun) runLo = x;
    inRun = ok;
    if (ok && x - runLo >= bestHi - bestLo) {
      bestLo = runLo;
      bestHi = x;
    }
  }
  s.spiderXMin = bestLo;
  s.spiderXMax = bestHi;
  return s;
}

}  // namespace layout
