/*
 * Checks how PointerFeed turns SDL mouse and touch events into the single Pointer a game sees.
 * Events are handed over as they come, and once a frame apply() passes the result on, from which
 * update_phases() works out pressed, held and released. Positions come out in pixels from the
 * lower left, and a press and release that fall between two frames are spread over two.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/PointerFeed.hpp"

using namespace eng;

namespace {

// A nonzero "which" names another source; SDL_TOUCH_MOUSEID marks mouse events that SDL makes up
// from touches.
SDL_Event mouse_button(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouse_motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Touch positions are fractions of the window from 0 to 1, with y growing downwards.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

struct Phase {
  bool pressed, held, released;
  friend bool operator==(const Phase&, const Phase&) = default;
};

// Plays one frame. The order matters: update_phases compares the state that apply has just set
// with that of the frame before.
Phase frame(PointerFeed& feed, Pointer& p) {
  feed.apply(p);
  p.update_phases();
  return Phase{p.pressed, p.held, p.released};
}

}  // namespace

TEST(PointerFeed, MousePositionsArePixelsFromTheLowerLeft) {
  PointerFeed feed;
  feed.set_window_size(1280, 720);
  Pointer p;
  EXPECT_TRUE(feed.handle(mouse_button(true, 100, 20)));
  EXPECT_EQ(frame(feed, p), (Phase{true, true, false}));
  // SDL counts y from the top: 720 - 20 = 700. The lowest row, 719, becomes 1.
  EXPECT_EQ(p.screen, Vec2(100.0f, 700.0f));
  feed.handle(mouse_motion(1279, 719));
  EXPECT_EQ(frame(feed, p), (Phase{false, true, false}));
  EXPECT_EQ(p.screen, Vec2(1279.0f, 1.0f));
  feed.handle(mouse_button(false, 1279, 719));
  EXPECT_EQ(frame(feed, p), (Phase{false, false, true}));
  EXPECT_EQ(frame(feed, p), (Phase{false, false, false}));
  // Other buttons and touch copies of the mouse are not the pointer.
  EXPECT_FALSE(feed.handle(mouse_button(true, 5, 5, SDL_BUTTON_RIGHT)));
  EXPECT_FALSE(feed.handle(mouse_button(true, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
  EXPECT_EQ(frame(feed, p), (Phase{false, false, false}));
  // A window drawn at twice its size in pixels.
  feed.set_pixel_size(2560, 1440);
  feed.handle(mouse_motion(640, 360));
  frame(feed, p);
  EXPECT_EQ(p.screen, Vec2(1280.0f, 720.0f));
}

// A frame takes on at most one change of the button, and later changes wait for the next frame.
// Otherwise a quick click would be over before the game saw it. The move to x = 50 in between
// shows up in neither frame.
TEST(PointerFeed, PressAndReleaseInsideOneFrameStillGivePressedThenReleased) {
  PointerFeed feed;
  feed.set_window_size(800, 600);
  Pointer p;
  feed.handle(mouse_button(true, 10, 10));
  feed.handle(mouse_motion(50, 10));
  feed.handle(mouse_button(false, 90, 10));
  EXPECT_EQ(frame(feed, p), (Phase{true, true, false}));
  EXPECT_EQ(p.screen, Vec2(10.0f, 590.0f));  // where it went down
  EXPECT_EQ(frame(feed, p), (Phase{false, false, true}));
  EXPECT_EQ(p.screen, Vec2(90.0f, 590.0f));
  EXPECT_EQ(frame(feed, p), (Phase{false, false, false}));
  // Held, then up and down again between two frames: a release, then a press.
  feed.handle(mouse_button(true, 10, 10));
  EXPECT_EQ(frame(feed, p), (Phase{true, true, false}));
  feed.handle(mouse_button(false, 20, 10));
  feed.handle(mouse_button(true, 30, 10));
  EXPECT_EQ(frame(feed, p), (Phase{false, false, true}));
  EXPECT_EQ(frame(feed, p), (Phase{true, true, false}));
  // The second press is reported where it happened, at x = 30, one frame after the release.
  EXPECT_EQ(p.screen, Vec2(30.0f, 590.0f));
}

// While finger 7 is down, events of finger 8 return false and neither move nor release the
// pointer.
TEST(PointerFeed, OnlyTheFirstFingerIsThePointer) {
  PointerFeed feed;
  feed.set_window_size(1000, 500);
  Pointer p;
  EXPECT_TRUE(feed.handle(finger(SDL_FINGERDOWN, 7, 0.25f, 0.1f)));
  EXPECT_FALSE(feed.handle(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f)));
  EXPECT_EQ(frame(feed, p), (Phase{true, true, false}));
  // 0.25 * 1000 = 250 across, and 500 - 0.1 * 500 = 450 from the bottom.
  EXPECT_EQ(p.screen, Vec2(250.0f, 450.0f));
  EXPECT_FALSE(feed.handle(finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f)));
  EXPECT_TRUE(feed.handle(finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f)));
  EXPECT_FALSE(feed.handle(finger(SDL_FINGERUP, 8, 0.1f, 0.1f)));
  EXPECT_EQ(frame(feed, p), (Phase{false, true, false}));
  EXPECT_EQ(p.screen, Vec2(500.0f, 250.0f));
  EXPECT_TRUE(feed.handle(finger(SDL_FINGERUP, 7, 0.5f, 0.5f)));
  EXPECT_EQ(frame(feed, p), (Phase{false, false, true}));
  // The next touch is the first finger again, whatever its id.
  feed.handle(finger(SDL_FINGERDOWN, 9, 0.0f, 1.0f));
  EXPECT_EQ(frame(feed, p), (Phase{true, true, false}));
  // A y of 1.0 is the bottom edge: 500 - 500 = 0.
  EXPECT_EQ(p.screen, Vec2(0.0f, 0.0f));
}
