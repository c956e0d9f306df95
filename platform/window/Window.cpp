/*
 * Opens the SDL window the game runs in and turns SDL's pending events into calls on the world. A
 * poll first gives the pointer feed the current window and picture sizes, then drains the queue
 * through the GUI, its own key and window handling, and the hook or the feed. After the queue it
 * syncs the world's size and applies the pointer. The renderer is looked up from the window at
 * each use, so the size queries work both before and after one exists.
 */
#include "platform/native/NativeDialogs.hpp"
#include "platform/window/Window.hpp"

#include <SDL.h>

#include <stdexcept>

#include "platform/draw/Gui.hpp"
#include "platform/core/Letterbox.hpp"
#include "platform/draw/Renderer.hpp"
#include "platform/core/World.hpp"

namespace eng {

Window::Window(WindowConfig config) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot start video: ") + SDL_GetError());
  // Both hints must be set before the renderer and its textures exist: SDL reads vsync when it
  // creates a renderer and scale quality when it creates a texture.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  m_window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                              config.height, flags);
  // The destructor does not run when a constructor throws, so the subsystems started above are
  // released here.
  if (!m_window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  }
  // A floor under resizing, in the landscape shape the layout is made for
  // (it does not keep the window landscape).
  SDL_SetWindowMinimumSize(m_window, 320, 180);
}

Window::~Window() {
  // Undoes a disable made by poll_events; the screen saver setting belongs to the whole process
  // and would outlive the window.
  if (m_keepAwake) SDL_EnableScreenSaver();
  SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Renderer* Window::renderer() const { return Renderer::of_window(m_window); }

// Asks the renderer for its output size when there is one, else the window. Both give pixels, not
// window points.
int Window::pixel_width() const {
  int w = 0, h = 0;
  if (const Renderer* r = renderer()) SDL_GetRendererOutputSize(r->sdl(), &w, &h);
  else SDL_GetWindowSizeInPixels(m_window, &w, &h);
  return w;
}

int Window::pixel_height() const {
  int w = 0, h = 0;
  if (const Renderer* r = renderer()) SDL_GetRendererOutputSize(r->sdl(), &w, &h);
  else SDL_GetWindowSizeInPixels(m_window, &w, &h);
  return h;
}

// Compares heights only: a window 720 points high drawn with 1440 pixels gives 2. A zero height
// gives 1 instead of a division by zero.
float Window::pixel_scale() const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(m_window, &ww, &wh);
  return wh > 0 ? static_cast<float>(pixel_height()) / static_cast<float>(wh) : 1.0f;
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this one test covers
// desktop fullscreen too.
bool Window::fullscreen() const { return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::toggle_fullscreen() { SDL_SetWindowFullscreen(m_window, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP); }

void Window::present() {
  if (Renderer* r = renderer()) r->present();
}

void Window::sync_size(World& world) {
  const int w = pixel_width(), h = pixel_height();
  // A window without area gives no usable shape, so the world keeps the size it was last offered.
  if (w <= 0 || h <= 0) return;
  // The game is landscape: a portrait window offers a landscape band.
  int vw = 0, vh = 0;
  landscape_view(w, h, vw, vh);
  // Offers a size only when it differs from the last offer, so this can run on every poll.
  if (vw != world.offered_width() || vh != world.offered_height()) world.offer_screen_size(vw, vh);
}

bool Window::poll_events(World& world) {
  if (world.keep_awake() != m_keepAwake) {
    m_keepAwake = world.keep_awake();
    if (m_keepAwake) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
  }
  int ww = 0, wh = 0;
  SDL_GetWindowSize(m_window, &ww, &wh);
  m_feed.set_window_size(ww, wh);
  m_feed.set_pixel_size(pixel_width(), pixel_height());
  // Pointer positions in the game's picture, which may sit letterboxed in the window.
  m_feed.set_view(fit_letterbox(pixel_width(), pixel_height(), world.screen_width(), world.screen_height()),
                  world.screen_width(), world.screen_height());
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    bool forGui = false;
    if (Renderer* r = renderer()) forGui = r->gui().process_event(e);
    // A press the GUI takes stays with the GUI until its release.
    if (e.type == SDL_MOUSEBUTTONDOWN && forGui) m_guiHasPress = true;
    // Taken before the release clears m_guiHasPress, so the release that ends a GUI press is
    // withheld from the hook and the feed as well. Motion events still pass.
    const bool guiPress = m_guiHasPress && (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP);
    if (e.type == SDL_MOUSEBUTTONUP) m_guiHasPress = false;
    switch (e.type) {
      case SDL_QUIT:
        m_closeRequested = true;
        break;
      case SDL_KEYDOWN:
        // Key repeats are ignored, or holding F11 would keep flipping the mode.
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) toggle_fullscreen();
        // Esc is the back key: it dismisses an open native dialog, or else
        // goes to the game's next frame.
        if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && !e.key.repeat &&
            !NativeDialogs::instance().back())
          world.press_back();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
            world.application_pause(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            world.application_pause(false);
            break;
#if defined(__EMSCRIPTEN__)
          // A page pauses while its tab is hidden, as an app in the background.
          case SDL_WINDOWEVENT_HIDDEN:
            world.application_pause(true);
            break;
          case SDL_WINDOWEVENT_SHOWN:
            world.application_pause(false);
            break;
#endif
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED:
            sync_size(world);
            break;
          case SDL_WINDOWEVENT_CLOSE:
            m_closeRequested = true;
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
    if (guiPress) continue;
    if (m_hook) m_hook(e, world);
    else m_feed.handle(e);
  }
  // Catches size changes that came without an event, such as a renderer's output size replacing
  // the window's.
  sync_size(world);
  // With a hook set the feed gets no events, so it must not write the world's pointer either.
  if (!m_hook) m_feed.apply(world.pointer());
  return !m_closeRequested;
}

}  // namespace eng
