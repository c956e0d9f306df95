#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Math.hpp"
#include "platform/core/Letterbox.hpp"
#include "platform/draw/RendererSoftware.hpp"
#include "platform/draw/Texture2D.hpp"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace eng {

class World;
class Camera;
class Component;
class RenderTarget;
class Gui;
class Sprite;

// Draws a world through SDL_Renderer: the main camera's view (sprite views,
// lines and particles back to front by world z, ties in creation order) and
// then the immediate-mode GUI. Either for a window, or headless into a
// software-rendered surface of a fixed size (pictures, tests).
class Renderer {
 public:
  // `beforeArt`, when given, runs once the window's renderer is made and
  // before the art is pointed at it: work on another thread may use the art
  // until it returns.
  explicit Renderer(SDL_Window* window, const std::function<void()>& beforeArt = {});
  Renderer(int width, int height);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer made last that still exists (null when none).
  static Renderer* current();
  // The live renderer drawing into `window` (null when none).
  static Renderer* of_window(const SDL_Window* window);
  // current(), or else a headless one the size of the current world's
  // screen, kept for the rest of the process.
  static Renderer& ensure_current();

  // The largest screen (and texture) side anything here draws: a window
  // is refused above its renderer's texture limit, a headless picture
  // above this.
  static constexpr int kMaxScreenSide = 8192;
  // The renderer's texture limit (pixels a side); headless pictures use
  // kMaxScreenSide.
  int max_texture_side() const { return m_maxTexture; }

  bool headless() const { return m_surface != nullptr; }
  // Output size in pixels.
  int width() const { return m_width; }
  int height() const { return m_height; }
  SDL_Renderer* sdl() const { return m_sdl; }
  // The headless picture (null for a window).
  SDL_Surface* surface() const { return m_surface; }

  // One frame to the screen: the scene, then the GUI (components' OnGui).
  // The world's screen size follows the output (window) or sets it (headless).
  void draw(World& world);
  // Shows the drawn frame in the window (nothing headless).
  void present();
  // Draws a frame offscreen and writes it as PNG, through a new file
  // renamed over `path`. Same world, same picture, byte for byte. Throws
  // std::runtime_error ("<path>: cannot write the picture (<reason>)") when
  // the file cannot be written, leaving nothing of it.
  void save_png(World& world, const std::string& path);
  static void write_png(SDL_Surface* surface, const std::string& path);

  // The camera's view of `world` into `target` (the screen when null); the
  // default view (origin, half-height 1.25) when `camera` is null.
  void render_camera(World& world, const Camera* camera, RenderTarget* target, const Letterbox* inset = nullptr);
  // Threads the headless rasteriser draws with, this one counted: 0 (the
  // default) is one per hardware thread, 1 is this thread alone. Same
  // picture either way.
  void set_raster_threads(int threads) { m_soft.set_threads(threads); }
  // Copies `rect` of the active render target (the screen when none) into
  // `texture` at (destX, destY). Lower-left origins on both sides.
  void read_active_target(const PixelRect& rect, Texture2D& texture, int destX, int destY);

  // The SVG sprites a draw of `world` shows now (in no particular order),
  // for making their rasters ahead of the first draw.
  static void art_in_view(const World& world, std::vector<Sprite*>& out);

  // What the last scene pass drew.
  struct Stats {
    int items = 0;
    int quads = 0;
    int batches = 0;
    int hidden = 0;  // items not drawn: behind one that hides the whole view
  };
  const Stats& stats() const { return m_stats; }

  Gui& gui();
  // The GUI, made now or later, reads the world's pointer instead of the
  // window's mouse (Gui::set_world_pointer).
  void set_gui_world_pointer(bool on);
  // A GUI frame that draws nothing, for a headless frame with no picture due:
  // the windows are laid out and their buttons act as on a drawn frame.
  void step_gui(World& world);

  // The shape of the screen a headless picture stands for (a portrait phone
  // showing the landscape game): save_png() then writes a picture of that
  // size with the game's picture centred in it and bars round it, as a
  // window of that size shows it. 0 x 0: the game's picture alone.
  void set_output_size(int width, int height);

 private:
  // Writes `picture` (the game's picture) as a PNG, fitted into the output
  // with bars when the output is of another size.
  void write_framed(SDL_Surface* picture, int outW, int outH, const std::string& path);
  enum class Kind : std::uint8_t { Sprite, Line, Particles };
  struct Item {
    float z;
    std::uint32_t order;
    Kind kind;
    Component* component;
    Mat4 matrix;
    bool shown = true;  // false: a sprite wholly outside the picture, left out
  };
  void init_common();
  void sync_size(World& world);
  // `inset`, when given, is where in the target the camera's picture goes
  // (pixels from the lower left); else it fills the target.
  void draw_scene(World& world, const Camera* camera, int width, int height, const Letterbox* inset = nullptr);
  // Paints the bars round `box` in an output of w x h pixels.
  void fill_bars(const Letterbox& box, int w, int h);
  void gather(World& world);
  // Whether `c` draws now, and as what.
  static bool drawn(const Component& c, Kind& kind);
  // The first of m_items (back to front) not hidden behind an opaque
  // sprite over the whole width x height target; 0 when none hides it.
  std::size_t first_seen(int width, int height);
  bool covers(const Item& it, const Sprite& s, float inset, int width, int height) const;
  // Whether a sprite drawn with `matrix` reaches into the width x height picture.
  bool in_view(const Sprite& s, const Mat4& matrix, int width, int height) const;
  // `mesh`: a piece of a bent sprite, any quadrilateral, drawn as the two
  // triangles (0, 1, 2) and (0, 2, 3) by both the GPU and the software pass.
  void quad(Texture2D* texture, const Vec2 corners[4], const Vec2 uv[4], std::uint32_t rgba, bool mesh = false);
  void flush();

  SDL_Window* m_window = nullptr;  // null for a headless picture
  SDL_Renderer* m_sdl = nullptr;
  SDL_Surface* m_surface = nullptr;
  int m_width = 0;   // the picture: the world's screen
  int m_height = 0;
  int m_maxTexture = kMaxScreenSide;
  int m_outW = 0;    // a window's output (or a headless picture's), which may be another shape
  int m_outH = 0;
  std::unique_ptr<Gui> m_gui;
  bool m_guiWorldPointer = false;
  std::vector<Item> m_items;
  std::vector<Sprite*> m_toRaster;
  std::vector<Sprite*> m_cover{nullptr};  // first_seen(): the one it looks at
  std::vector<SDL_Vertex> m_vertices;
  std::vector<int> m_indices;
  Texture2D* m_batchTexture = nullptr;
  RendererSoftware m_soft;
  bool m_softPass = false;  // this pass rasterises on the CPU
  // View of the pass being drawn: world point -> target pixel (y down).
  Vec2 m_viewCentre{0.0f};
  float m_viewScale = 1.0f;
  Vec2 m_viewOrigin{0.0f};
  Stats m_stats;
};

}  // namespace eng
