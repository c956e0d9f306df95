#pragma once
#include <functional>

#include <cstdint>
#include <memory>

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;
struct ImGuiContext;
struct ImFontAtlas;

namespace eng {

class World;

// Dear ImGui on an SDL renderer. With a window it takes the window's input
// through the SDL backend; headless it sizes itself and reads the world's
// pointer, and so does a window whose pointer a replay owns
// (set_world_pointer). GUI coordinates are pixels from the top left of the
// output.
// Components' OnGui run inside each frame, then the layers (the native
// dialogs), then the overlay.
class Gui {
 public:
  // `window` is null for headless pictures. `pixelHeight` sets the font size.
  Gui(SDL_Window* window, SDL_Renderer* renderer, int pixelHeight);
  ~Gui();
  Gui(const Gui&) = delete;
  Gui& operator=(const Gui&) = delete;

  // Window events; true when the GUI wants this one for itself. While the
  // GUI reads the world's pointer, mouse and touch events pass it by.
  bool process_event(const SDL_Event& event);
  // A window's GUI reads the world's raw pointer and steps at the world's
  // frame time, as a headless one does, instead of the mouse (a replayed
  // input file owns the pointer). Keys still come from the window.
  void set_world_pointer(bool on) { m_worldPointer = on; }
  bool reads_world_pointer() const { return !m_window || m_worldPointer; }
  // True while the pointer is over a GUI window or held on one.
  bool wants_pointer() const { return m_wantsPointer; }

  // Drawn in every GUI frame after the components' OnGui (the runner's
  // inspector overlay). An empty function removes it.
  using Overlay = std::function<void(World&)>;
  void set_overlay(Overlay overlay) { m_overlay = std::move(overlay); }
  // Drawn in every GUI frame of every Gui after the components' OnGui and
  // before the overlay, in the order added (the native dialogs add theirs
  // as they are first reached). Process-wide, never removed.
  static void add_layer(Overlay layer);

  // One GUI frame of the output size: OnGui of every active component, in
  // creation order, then drawn to the renderer's current target. Headless,
  // the GUI reads the world's raw pointer (whoever takes the press). A
  // headless picture that does not follow a GUI frame runs OnGui twice: once
  // to lay the windows out, once to draw them.
  // With `render` false the frame is laid out and its buttons act, but
  // nothing is drawn (a headless frame with no picture due).
  void frame(World& world, int width, int height, bool render = true);

  // Font size in pixels for an output `pixelHeight` tall: big, friendly
  // letters for children's buttons and dialogs.
  static float font_pixels(int pixelHeight);
  // Lays the letters out ahead, on any thread, for the next Gui made for an
  // output `pixelHeight` tall (one of another height lays out its own).
  static void prepare_fonts(int pixelHeight);
  ImGuiContext* context() const { return m_context; }

 private:
  SDL_Window* m_window;
  SDL_Renderer* m_renderer;
  ImGuiContext* m_context = nullptr;
  std::unique_ptr<ImFontAtlas> m_fonts;  // laid out ahead (prepare_fonts)
  void run_on_gui(World& world);

  int m_fontHeight;
  std::uint64_t m_lastFrame = ~std::uint64_t{0} - 1;
  bool m_wantsPointer = false;
  bool m_worldPointer = false;
  Overlay m_overlay;
};

}  // namespace eng
