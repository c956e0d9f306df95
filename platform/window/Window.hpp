#pragma once
#include <functional>
#include <string>

#include "platform/core/PointerFeed.hpp"


namespace eng {

class World;
class Renderer;

struct WindowConfig {
  std::string title = "Frizzle";
  int width = 1280;  // window size in screen points; the pixel size can be larger
  int height = 720;
  bool fullscreen = false;
};

// The game window: landscape, resizable, sharp on high-density displays
// (drawn at its real pixel size), fullscreen on F11. Losing focus pauses the
// world, regaining it resumes. The world's screen size is the drawable size
// in pixels.
class Window {
 public:
  explicit Window(WindowConfig config = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl() const { return m_window; }

  // Handles every pending event: close, focus, resize, F11, pointer input.
  // Returns false once the window was asked to close.
  bool poll_events(World& world);
  bool close_requested() const { return m_closeRequested; }

  // Shows the frame the renderer drew.
  void present();
  void toggle_fullscreen();
  bool fullscreen() const;

  // Drawable size in pixels, and pixels per window point (high-density
  // displays give more than 1).
  int pixel_width() const;
  int pixel_height() const;
  float pixel_scale() const;

  // Pointer input reaches the world through a PointerFeed (mouse and first
  // finger). A hook, when set, gets every event not taken by the GUI instead
  // of the feed (a replay that owns the pointer sets an empty one).
  using EventHook = std::function<void(const SDL_Event&, World&)>;
  void set_event_hook(EventHook hook) { m_hook = std::move(hook); }

  // The renderer drawing into this window (null before one is made).
  Renderer* renderer() const;

 private:
  void sync_size(World& world);

  SDL_Window* m_window = nullptr;
  EventHook m_hook;
  PointerFeed m_feed;
  bool m_closeRequested = false;
  bool m_keepAwake = false;
  bool m_guiHasPress = false;
};

}  // namespace eng
