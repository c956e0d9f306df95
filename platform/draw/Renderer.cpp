// Sections, in order; each opens at its "// --- name ---" line:
//   renderers: making, finding and the GUI
//   the frame: size, draw, present and pictures
//   the scene's art: gathering and batching
//   a camera's view: culling and drawing

#include "platform/draw/Renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/draw/Assets.hpp"
#include "platform/core/Camera.hpp"
#include "platform/draw/Emitter.hpp"
#include "platform/core/Letterbox.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/draw/Gui.hpp"
#include "platform/draw/LineRenderer.hpp"
#include "platform/draw/RenderTarget.hpp"
#include "platform/draw/Sprite.hpp"
#include "platform/draw/SpriteView.hpp"
#include "platform/core/World.hpp"

namespace eng {

// --- renderers: making, finding and the GUI ---

namespace {
// Live renderers, oldest first; the last one is current.
std::vector<Renderer*>& live() {
  static auto* r = new std::vector<Renderer*>();  // never destroyed, see Texture2D
  return *r;
}
// Owns the headless renderer that ensure_current() makes when none is live. It joins live() like
// the others, so later calls find it there.
std::unique_ptr<Renderer>& fallback() {
  static std::unique_ptr<Renderer> r;
  return r;
}

// Clamps first, so values outside 0..1 saturate instead of wrapping, then rounds to the nearest
// byte: 0.5 gives 127.5 and so 128, and 0.999 already gives 255.
std::uint8_t to_byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Red goes in the lowest byte and alpha in the highest, the order quad() unpacks. The surfaces
// here are ARGB with blue lowest, so the two layouts must not be mixed.
std::uint32_t pack(const Color& c) {
  return static_cast<std::uint32_t>(to_byte(c.r)) | (static_cast<std::uint32_t>(to_byte(c.g)) << 8) |
         (static_cast<std::uint32_t>(to_byte(c.b)) << 16) | (static_cast<std::uint32_t>(to_byte(c.a)) << 24);
}
}  // namespace

// Tries an accelerated renderer with vsync, then SDL's software one, and throws when neither can
// be made. The object joins live() as the last step, so a constructor that throws leaves no
// pointer behind there.
Renderer::Renderer(SDL_Window* window, const std::function<void()>& beforeArt) : m_window(window) {
  m_sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!m_sdl) m_sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!m_sdl) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
  SDL_GetRendererOutputSize(m_sdl, &m_width, &m_height);
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(m_sdl, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
    m_maxTexture = std::min(info.max_texture_width, info.max_texture_height);
  // The destructor does not run for a constructor that throws, so the SDL renderer is destroyed by
  // hand here and in the handler below.
  if (m_width > m_maxTexture || m_height > m_maxTexture) {
    const std::string asked = std::to_string(m_width) + "x" + std::to_string(m_height);
    SDL_DestroyRenderer(m_sdl);
    throw std::runtime_error("the window's " + asked + " pixels are more than this renderer draws (at most " +
                             std::to_string(m_maxTexture) + " a side)");
  }
  // Resizing never asks for more than the renderer can draw (the limit is
  // in pixels, the window's size in points).
  int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
  SDL_GetWindowSize(window, &pointsW, &pointsH);
  SDL_GetWindowSizeInPixels(window, &pixelsW, &pixelsH);
  // Pixels per point, 2 on a display of doubled density: a limit of 8192 pixels then allows 4096
  // points a side. A window that reports no height counts as 1, which avoids a division by zero.
  const float pixelScale = pointsH > 0 ? static_cast<float>(pixelsH) / static_cast<float>(pointsH) : 1.0f;
  const float scale = pixelScale > 0.0f ? pixelScale : 1.0f;
  const int maxPoints = static_cast<int>(static_cast<float>(m_maxTexture) / scale);
  SDL_SetWindowMaximumSize(window, maxPoints, maxPoints);
  // The callback runs once the SDL renderer exists but before init_common() points Assets at it,
  // and its exceptions reach the caller unchanged.
  if (beforeArt) {
    try {
      beforeArt();
    } catch (...) {
      SDL_DestroyRenderer(m_sdl);
      throw;
    }
  }
  init_common();
  live().push_back(this);
}

namespace {
// Throws before a surface is allocated. Both the headless constructor and sync_size() come through
// here, so a world that changes its screen size meets the same bound as a new renderer.
void check_picture_size(int w, int h) {
  if (w > Renderer::kMaxScreenSide || h > Renderer::kMaxScreenSide)
    throw std::runtime_error("a picture of " + std::to_string(w) + "x" + std::to_string(h) +
                             " pixels is more than the headless renderer draws (at most " +
                             std::to_string(Renderer::kMaxScreenSide) + " a side)");
}
}  // namespace

// Draws through an SDL software renderer into a surface this object owns. Sizes below 1 are raised
// to 1, and the surface is freed here if the renderer on top of it cannot be made.
Renderer::Renderer(int width, int height) : m_width(std::max(1, width)), m_height(std::max(1, height)) {
  check_picture_size(m_width, m_height);
  m_surface = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!m_surface) throw std::runtime_error(std::string("cannot create a picture surface: ") + SDL_GetError());
  m_sdl = SDL_CreateSoftwareRenderer(m_surface);
  if (!m_sdl) {
    SDL_FreeSurface(m_surface);
    throw std::runtime_error(std::string("cannot create a software renderer: ") + SDL_GetError());
  }
  init_common();
  live().push_back(this);
}

// The setup both constructors share; m_sdl must exist by now. Assets is a single instance, so
// these settings replace those of an older renderer, and draw() applies them again to suit
// whichever renderer is drawing.
void Renderer::init_common() {
  Assets::instance().set_renderer_raster_limit(m_maxTexture);
  // Art rasterised before the first frame (while a scene is built) goes
  // where this renderer draws it from.
  Assets::instance().set_keep_pixels(headless());
  Assets::instance().set_page_renderer(headless() ? nullptr : m_sdl);
  SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_BLEND);
  m_items.reserve(1024);
  m_toRaster.reserve(1024);
  // Room for 1024 quads, at four vertices and six indices each. A bigger batch only makes the
  // vectors grow.
  m_vertices.reserve(4096);
  m_indices.reserve(6144);
}

// Order matters: the GUI, the atlas pages and the textures made with m_sdl are let go while it
// still exists, since SDL frees a renderer's textures along with it and the holders would keep
// dangling pointers. The surface goes last because the software renderer draws into it.
Renderer::~Renderer() {
  auto& l = live();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
  m_gui.reset();
  Assets::instance().renderer_gone(m_sdl);
  Texture2D::release_for(m_sdl);
  RenderTarget::release_for(m_sdl);
  SDL_DestroyRenderer(m_sdl);
  if (m_surface) SDL_FreeSurface(m_surface);
}

Renderer* Renderer::current() { return live().empty() ? nullptr : live().back(); }

Renderer* Renderer::of_window(const SDL_Window* window) {
  if (!window) return nullptr;
  for (Renderer* r : live())
    if (r->m_window == window) return r;
  return nullptr;
}

// With no live renderer, makes a headless one the size of the current world's screen, or 1280x720
// without a world. The reference stays good only while that renderer lives.
Renderer& Renderer::ensure_current() {
  if (Renderer* r = current()) return *r;
  int w = 1280, h = 720;
  if (World* world = World::current()) {
    w = world->screen_width();
    h = world->screen_height();
  }
  fallback() = std::make_unique<Renderer>(w, h);
  return *fallback();
}

// Made on first use, and again after sync_size() has dropped it along with the old SDL renderer.
// The pointer setting is kept in m_guiWorldPointer so that a new Gui gets it too.
Gui& Renderer::gui() {
  if (!m_gui) {
    m_gui = std::make_unique<Gui>(m_window, m_sdl, m_height);
    m_gui->set_world_pointer(m_guiWorldPointer);
  }
  return *m_gui;
}

void Renderer::set_gui_world_pointer(bool on) {
  m_guiWorldPointer = on;
  if (m_gui) m_gui->set_world_pointer(on);
}

void Renderer::step_gui(World& world) {
  sync_size(world);
  gui().frame(world, m_width, m_height, false);
}

// --- the frame: size, draw, present and pictures ---

void Renderer::sync_size(World& world) {
  if (m_window) {
    // The window offers its size (Window::sync_size); the picture keeps the
    // world's screen and is fitted into the output with bars where they differ.
    int w = 0, h = 0;
    // Two sizes are kept for a window: m_outW x m_outH is what the output really has, m_width x
    // m_height the picture the world was laid out for. draw() maps the second into the first.
    SDL_GetRendererOutputSize(m_sdl, &w, &h);
    m_outW = std::max(1, w);
    m_outH = std::max(1, h);
    m_width = std::max(1, world.screen_width());
    m_height = std::max(1, world.screen_height());
    return;
  }
  const int w = std::max(1, world.screen_width());
  const int h = std::max(1, world.screen_height());
  if (w == m_width && h == m_height) return;
  // A headless picture takes the world's screen size.
  check_picture_size(w, h);
  // The new surface and renderer are both made before the old ones are touched, so a failure
  // throws with this renderer still whole at its former size.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!sdl) {
    const std::string why = SDL_GetError();
    if (surface) SDL_FreeSurface(surface);
    throw std::runtime_error("cannot make a picture of " + std::to_string(w) + "x" + std::to_string(h) +
                             " pixels (" + why + ")");
  }
  // Everything tied to the old SDL renderer has to go before it does, as in the destructor. The
  // Gui comes back at the next gui() call, and the textures when they are next asked for.
  m_gui.reset();
  Texture2D::release_for(m_sdl);
  RenderTarget::release_for(m_sdl);
  SDL_DestroyRenderer(m_sdl);
  SDL_FreeSurface(m_surface);
  m_surface = surface;
  m_sdl = sdl;
  SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_BLEND);
  m_width = w;
  m_height = h;
}

// Draws one frame: the sizes are settled first, then Assets is told the resolution, then come the
// scene, the bars and last the GUI on top. Nothing is shown until present().
void Renderer::draw(World& world) {
  sync_size(world);
  const Camera* cam = world.main_camera();
  // Without a camera, or with a half height that is not positive, 1.25 world units are used, the
  // same fallback as in draw_scene(). The two must agree or art would be rasterised for another
  // scale than it is drawn at.
  const float halfHeight = cam && cam->m_halfHeight > 0.0f ? cam->m_halfHeight : 1.25f;
  // Art is rasterised for the real pixel size of the screen, no sprite
  // bigger than a texture can be.
  Assets::instance().set_renderer_raster_limit(m_maxTexture);
  // A window draws the art from the renderer's copy alone; the headless
  // rasteriser reads the pixels.
  Assets::instance().set_keep_pixels(headless());
  Assets::instance().set_page_renderer(headless() ? nullptr : m_sdl);
  // The view is twice the half height tall: a picture of 720 pixels and a half height of 1.25 give
  // 720 / 2.5 = 288 pixels per unit.
  Assets::instance().set_pixels_per_unit(static_cast<float>(m_height) / (2.0f * halfHeight));
  // Where the game's picture goes: fitted into the window (resized since the
  // scene was laid out, or portrait), and within that into the world's
  // viewport (above a banner).
  const Letterbox& vp = world.viewport();
  Letterbox box = m_window ? fit_letterbox(m_outW, m_outH, m_width, m_height) : Letterbox{0.0f, 0.0f, static_cast<float>(m_width), static_cast<float>(m_height), 1.0f};
  // Places the world's viewport inside the fitted box by scaling its offset and size and
  // multiplying the scales. With an outer box at y 40 and scale 2, a viewport at y 30 starts at 40
  // + 60 = 100.
  box = Letterbox{box.x + vp.x * box.scale, box.y + vp.y * box.scale, vp.w * box.scale, vp.h * box.scale, box.scale * vp.scale};
  const bool boxed = m_window && !box.fills(m_width, m_height);
  const bool inset = !m_window && !box.fills(m_width, m_height);
  if (boxed) {
    // Draw the picture into its box, scaled; then the bars round it.
    const SDL_Rect view{static_cast<int>(box.x), static_cast<int>(static_cast<float>(m_outH) - box.y - box.h),
                        static_cast<int>(box.w), static_cast<int>(box.h)};
    // The viewport is set while the scale is still 1, because SDL multiplies the rectangle by the
    // scale in force. From then on the scene is drawn in picture pixels and SDL does the fitting.
    // A box's y counts up from the bottom, SDL's down from the top, hence the subtraction above.
    SDL_SetRenderTarget(m_sdl, nullptr);
    SDL_RenderSetViewport(m_sdl, &view);
    SDL_RenderSetScale(m_sdl, box.w / static_cast<float>(m_width), box.h / static_cast<float>(m_height));
  }
  render_camera(world, cam, nullptr, inset ? &box : nullptr);
  SDL_SetRenderTarget(m_sdl, nullptr);
  if (boxed) {
    // Back to plain output pixels before the bars and the GUI, which are laid out in those. The
    // clear in draw_scene() ignores the viewport, so the bars also cover what it painted outside
    // the box.
    SDL_RenderSetScale(m_sdl, 1.0f, 1.0f);
    SDL_RenderSetViewport(m_sdl, nullptr);
    fill_bars(box, m_outW, m_outH);
  }
  if (inset) fill_bars(box, m_width, m_height);
  gui().frame(world, boxed ? m_outW : m_width, boxed ? m_outH : m_height);
  // SDL queues its drawing, so the GUI is in the surface only after this flush; save_png() reads
  // the surface right after draw().
  if (headless()) SDL_RenderFlush(m_sdl);
}

// Paints what the box leaves free of a w x h target. For a height of 800 and a box at y 40, 720
// high, the top bar is 800 - 760 = 40 high and the bottom one starts at row 760. Bars without
// width or height are skipped.
void Renderer::fill_bars(const Letterbox& box, int w, int h) {
  SDL_SetRenderDrawColor(m_sdl, 0x2a, 0x14, 0x20, 0xff);
  const int top = h - static_cast<int>(box.y + box.h);
  const SDL_Rect bars[4] = {{0, 0, w, top},
                            {0, h - static_cast<int>(box.y), w, static_cast<int>(box.y)},
                            {0, 0, static_cast<int>(box.x), h},
                            {static_cast<int>(box.x + box.w), 0, w - static_cast<int>(box.x + box.w), h}};
  for (const SDL_Rect& r : bars)
    if (r.w > 0 && r.h > 0) SDL_RenderFillRect(m_sdl, &r);
}

void Renderer::present() {
  if (!headless()) SDL_RenderPresent(m_sdl);
}

// Applies to headless renderers only, where it sets the size write_framed() pads saved pictures
// to. A zero in either direction means the picture is written as it is; a window takes its output
// size from SDL instead.
void Renderer::set_output_size(int width, int height) {
  if (m_window) return;
  m_outW = std::max(0, width);
  m_outH = std::max(0, height);
}

void Renderer::write_framed(SDL_Surface* picture, int outW, int outH, const std::string& path) {
  if (outW <= 0 || outH <= 0 || (outW == picture->w && outH == picture->h)) {
    write_png(picture, path);
    return;
  }
  // As a window of that size shows it: the picture as large as fits, centred.
  const Letterbox box = fit_letterbox(outW, outH, picture->w, picture->h);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) throw std::runtime_error(path + ": cannot make the picture (" + SDL_GetError() + ")");
  SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0x2a, 0x14, 0x20));
  // The box's y is turned from bottom-up to SDL's top-down rows, as in draw().
  SDL_Rect to{static_cast<int>(box.x), static_cast<int>(static_cast<float>(outH) - box.y - box.h),
              static_cast<int>(box.w), static_cast<int>(box.h)};
  // Without blending the picture's pixels replace the bar colour outright; otherwise pixels with
  // low alpha would let it show through.
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
  const int rc = (to.w == picture->w && to.h == picture->h) ? SDL_BlitSurface(picture, nullptr, out, &to)
                                                            : SDL_BlitScaled(picture, nullptr, out, &to);
  if (rc != 0) {
    SDL_FreeSurface(out);
    throw std::runtime_error(path + ": cannot make the picture (" + SDL_GetError() + ")");
  }
  try {
    write_png(out, path);
  } catch (...) {
    SDL_FreeSurface(out);
    throw;
  }
  SDL_FreeSurface(out);
}

void Renderer::save_png(World& world, const std::string& path) {
  if (headless()) {
    draw(world);
    write_framed(m_surface, m_outW, m_outH, path);
    return;
  }
  // A window: draw the same frame into an offscreen target and read it back.
  sync_size(world);
  RenderTarget target(m_width, m_height);
  // The caller's active target is remembered, since read_active_target() reads from the active one
  // and this function has to make its own target active for that.
  RenderTarget* before = RenderTarget::active();
  const Camera* cam = world.main_camera();
  const Letterbox& vp = world.viewport();
  render_camera(world, cam, &target, vp.fills(m_width, m_height) ? nullptr : &vp);
  // render_camera() puts the former SDL target back when it is done, so the offscreen texture is
  // bound again for the GUI to land on top of the scene.
  SDL_SetRenderTarget(m_sdl, target.texture(m_sdl));
  gui().frame(world, m_width, m_height);
  RenderTarget::set_active(&target);
  Texture2D picture(m_width, m_height);
  read_active_target(PixelRect{0, 0, m_width, m_height}, picture, 0, 0);
  RenderTarget::set_active(before);
  SDL_SetRenderTarget(m_sdl, nullptr);
  // This surface borrows the pixels of `picture` rather than copying them, so `picture` has to
  // outlive it.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels().data(), m_width, m_height, 32, m_width * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
  if (!s) throw std::runtime_error(path + ": cannot write the picture (" + SDL_GetError() + ")");
  // The window's whole output, bars and all, as it shows it.
  try {
    write_framed(s, m_outW, m_outH, path);
  } catch (...) {
    SDL_FreeSurface(s);
    throw;
  }
  SDL_FreeSurface(s);
}

void Renderer::write_png(SDL_Surface* surface, const std::string& path) {
  std::string error;
  if (!Texture2D::write_png(surface, path, error)) throw std::runtime_error(error);
}

// Copies a rectangle, with y counted from the bottom, out of the active target or this renderer's
// own picture. Parts outside the source are left out and their pixels in the texture stay
// untouched, as does the whole texture when nothing overlaps or the read fails.
void Renderer::read_active_target(const PixelRect& rect, Texture2D& texture, int destX, int destY) {
  RenderTarget* target = RenderTarget::active();
  const int tw = target ? target->width() : m_width;
  const int th = target ? target->height() : m_height;
  // Clip to the source.
  int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
  int x1 = std::min(rect.x + rect.w, tw), y1 = std::min(rect.y + rect.h, th);
  if (x1 <= x0 || y1 <= y0) return;
  const int w = x1 - x0, h = y1 - y0;
  std::vector<std::uint32_t> scratch(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  // The bottom-up rectangle as top-down rows: in a source 720 high, a rectangle from y 0 to 100
  // starts at row 620.
  const SDL_Rect r{x0, th - y1, w, h};
  if (headless()) {
    // Drawing still queued by SDL has to reach the surface before its memory is read directly.
    SDL_RenderFlush(m_sdl);
    SDL_Surface* src = target ? target->surface() : m_surface;
    if (!src) return;
    SDL_LockSurface(src);
    for (int row = 0; row < h; ++row) {
      // Rows are found by pitch, which is in bytes and may exceed the width times four, so the
      // step is made on a byte pointer.
      const auto* line = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(src->pixels) +
                                                                static_cast<std::ptrdiff_t>(r.y + row) * src->pitch);
      std::copy(line + r.x, line + r.x + w, scratch.begin() + static_cast<std::ptrdiff_t>(row) * w);
    }
    SDL_UnlockSurface(src);
  } else {
    // Reading goes through whatever target SDL has bound, so the source is bound for the read and
    // the former target put back even when it fails.
    SDL_Texture* before = SDL_GetRenderTarget(m_sdl);
    SDL_SetRenderTarget(m_sdl, target ? target->texture(m_sdl) : nullptr);
    const int rc = SDL_RenderReadPixels(m_sdl, &r, SDL_PIXELFORMAT_ARGB8888, scratch.data(), w * 4);
    SDL_SetRenderTarget(m_sdl, before);
    if (rc != 0) return;
  }
  // scratch row 0 is the top row (y1 - 1) of the source rectangle.
  for (int row = 0; row < h; ++row) {
    const int srcY = y1 - 1 - row;
    // Offsets are taken from the rectangle asked for, not the clipped one, so each pixel keeps its
    // place: with rect.x at -10, the source's column 0 lands at destX + 10.
    const int dy = destY + (srcY - rect.y);
    for (int col = 0; col < w; ++col)
      texture.set_pixel(destX + (x0 - rect.x) + col, dy,
                        scratch[static_cast<std::size_t>(row) * static_cast<std::size_t>(w) + static_cast<std::size_t>(col)]);
  }
}

// --- the scene's art: gathering and batching ---

bool Renderer::drawn(const Component& c, Kind& kind) {
  const GameObject& o = c.gameObject();
  // `kind` is set by the type tests below and means something only when the result is true. A true
  // result for a sprite promises a non-null m_sprite, which in_view() and the drawing loop rely
  // on; an emitter may still have none.
  if (!o.active_in_hierarchy() || o.destroying()) return false;
  if (const auto* sv = dynamic_cast<const SpriteView*>(&c)) {
    kind = Kind::Sprite;
    return sv->m_enabled && sv->m_sprite && sv->m_color.a > 0.0f;
  }
  if (const auto* line = dynamic_cast<const LineRenderer*>(&c)) {
    kind = Kind::Line;
    return line->m_enabled && line->m_width > 0.0f;
  }
  if (const auto* em = dynamic_cast<const Emitter*>(&c)) {
    kind = Kind::Particles;
    return em->m_enabled && em->alive_count() > 0;
  }
  return false;
}

// Replaces the contents of `out` with the SVG art of everything drawn() accepts. Position plays no
// part, and a sprite shared by several components is listed once for each.
void Renderer::art_in_view(const World& world, std::vector<Sprite*>& out) {
  out.clear();
  for (Component* c : world.components()) {
    Kind kind;
    if (!drawn(*c, kind)) continue;
    Sprite* s = kind == Kind::Sprite      ? static_cast<SpriteView*>(c)->m_sprite
                : kind == Kind::Particles ? static_cast<Emitter*>(c)->m_sprite
                                          : nullptr;
    if (s && s->from_svg()) out.push_back(s);
  }
}

void Renderer::gather(World& world) {
  m_items.clear();
  const auto& comps = world.components();
  for (std::size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i];
    Kind kind;
    if (!drawn(*c, kind)) continue;
    // The world matrix is stored with the item, so sorting, culling and drawing work from the same
    // one without walking the hierarchy again.
    const Mat4 m = c->gameObject().node().local_to_world();
    m_items.push_back(Item{m[3][2], static_cast<std::uint32_t>(i), kind, c, m});
  }
  // Larger z comes first and is painted over by smaller z. std::sort does not keep equal elements
  // in order, so the component index breaks ties; without it, overlapping sprites at one z could
  // swap places.
  std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
    if (a.z != b.z) return a.z > b.z;
    return a.order < b.order;
  });
}

// Sends the collected quads to SDL in one call. In a software pass quad() has already drawn them
// and the lists are empty, so only the clearing happens.
void Renderer::flush() {
  if (!m_indices.empty() && m_batchTexture) {
    SDL_RenderGeometry(m_sdl, m_batchTexture->gpu(m_sdl), m_vertices.data(), static_cast<int>(m_vertices.size()),
                       m_indices.data(), static_cast<int>(m_indices.size()));
  }
  m_vertices.clear();
  m_indices.clear();
}

void Renderer::quad(Texture2D* texture, const Vec2 corners[4], const Vec2 uv[4], std::uint32_t rgba, bool mesh) {
  if (!texture) return;
  // A batch holds one texture, and flush() draws with m_batchTexture, so it must run before that
  // changes. The other limit is 16384 vertices, which is 4096 quads.
  if (texture != m_batchTexture || m_vertices.size() >= 16384) {
    flush();
    m_batchTexture = texture;
    ++m_stats.batches;
  }
  ++m_stats.quads;
  if (m_softPass) {
    RendererSoftware::Corner c[4];
    for (int k = 0; k < 4; ++k) {
      // World to target pixels: relative to the view's centre, scaled, then placed round the
      // origin with y negated because rows count downwards. in_view() and covers() use the same
      // mapping and must change with it.
      const Vec2 p = (corners[k] - m_viewCentre) * m_viewScale;
      c[k] = {Vec2(m_viewOrigin.x + p.x, m_viewOrigin.y - p.y), uv[k]};
    }
    // Pieces of a bent sprite are split along the diagonal from corner 0 to corner 2, the split
    // the index list below gives SDL.
    if (mesh) {
      const RendererSoftware::Corner a[3] = {c[0], c[1], c[2]}, b[3] = {c[0], c[2], c[3]};
      m_soft.triangle(*texture, a, rgba);
      m_soft.triangle(*texture, b, rgba);
    } else {
      m_soft.quad(*texture, c, rgba);
    }
    return;
  }
  const int base = static_cast<int>(m_vertices.size());
  const SDL_Color col{static_cast<Uint8>(rgba & 0xffu), static_cast<Uint8>((rgba >> 8) & 0xffu),
                      static_cast<Uint8>((rgba >> 16) & 0xffu), static_cast<Uint8>(rgba >> 24)};
  for (int k = 0; k < 4; ++k) {
    const Vec2 p = (corners[k] - m_viewCentre) * m_viewScale;
    m_vertices.push_back(SDL_Vertex{SDL_FPoint{m_viewOrigin.x + p.x, m_viewOrigin.y - p.y}, col,
                                    SDL_FPoint{uv[k].x, uv[k].y}});
  }
  // Two triangles sharing the diagonal 0-2. `base` shifts the corner numbers past the quads
  // already in the batch.
  for (int k : {0, 1, 2, 0, 2, 3}) m_indices.push_back(base + k);
}

// --- a camera's view: culling and drawing ---

bool Renderer::in_view(const Sprite& s, const Mat4& matrix, int width, int height) const {
  // Tests the bounding box of the sprite's rectangle in target pixels. For a rotated sprite that
  // box is larger than the sprite, so one near a corner may be kept though none of it shows.
  const Vec2 size = s.size(), pivot = s.pivot();
  const float x0 = -pivot.x * size.x, x1 = x0 + size.x;
  const float y0 = -pivot.y * size.y, y1 = y0 + size.y;
  Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const glm::vec4& corner : {glm::vec4(x0, y0, 0, 1), glm::vec4(x1, y0, 0, 1), glm::vec4(x1, y1, 0, 1),
                                  glm::vec4(x0, y1, 0, 1)}) {
    const Vec2 p = (Vec2(matrix * corner) - m_viewCentre) * m_viewScale;
    const Vec2 at(m_viewOrigin.x + p.x, m_viewOrigin.y - p.y);
    lo = glm::min(lo, at);
    hi = glm::max(hi, at);
  }
  // A pixel of margin: a quad that only touches the edge may still cover
  // part of a pixel there.
  return hi.x >= -1.0f && lo.x <= static_cast<float>(width) + 1.0f && hi.y >= -1.0f &&
         lo.y <= static_cast<float>(height) + 1.0f;
}

// Draws the world in stages that depend on each other: the view mapping, the sorted items, the
// search for a covering picture, the clear, the art and then the quads. Expects render_camera() to
// have chosen the target and m_softPass.
void Renderer::draw_scene(World& world, const Camera* camera, int width, int height, const Letterbox* inset) {
  m_stats = {};
  Assets::instance().begin_draw(world.play_time());
  const float halfHeight = camera && camera->m_halfHeight > 0.0f ? camera->m_halfHeight : 1.25f;
  const Vec3 c = camera ? camera->node().position() : Vec3(0.0f);
  // The mapping has to be set before first_seen() and in_view(), which measure in target pixels.
  // At 720 high and 288 pixels per unit, a point one unit above the centre lands on row 360 - 288
  // = 72.
  m_viewCentre = Vec2(c.x, c.y);
  m_viewScale = static_cast<float>(height) / (2.0f * halfHeight);
  m_viewOrigin = Vec2(0.5f * static_cast<float>(width), 0.5f * static_cast<float>(height));
  if (inset) {
    m_viewScale = inset->h / (2.0f * halfHeight);
    // The middle of the inset, turned from bottom-up to top-down: for a target 720 high and an
    // inset at y 100, 620 high, that is 720 - 100 - 310 = 310.
    m_viewOrigin = Vec2(inset->x + 0.5f * inset->w, static_cast<float>(height) - inset->y - 0.5f * inset->h);
  }
  const Color bg = camera ? camera->m_background : Color(0, 0, 0, 1);
  gather(world);
  m_stats.items = static_cast<int>(m_items.size());
  // What lies behind a picture hiding the whole view (the black cover over
  // the first frames, say) is neither drawn nor rasterised.
  std::size_t from = first_seen(width, height);
  m_stats.hidden = static_cast<int>(from);
  std::uint32_t clear = (static_cast<std::uint32_t>(to_byte(bg.a)) << 24) |
                        (static_cast<std::uint32_t>(to_byte(bg.r)) << 16) |
                        (static_cast<std::uint32_t>(to_byte(bg.g)) << 8) | to_byte(bg.b);
  if (!m_softPass && from < m_items.size()) {
    // A window clears to a cover of one colour rather than drawing it.
    const Item& cover = m_items[from];
    auto* sv = cover.kind == Kind::Sprite ? static_cast<SpriteView*>(cover.component) : nullptr;
    std::uint32_t texel = 0;
    if (sv && sv->m_sprite->uniform(texel)) {
      const std::uint32_t tint = pack(sv->m_color);  // r | g << 8 | b << 16 | a << 24
      auto mix = [](std::uint32_t t, std::uint32_t k) { return (t * k + 127u) / 255u; };
      const std::uint32_t r = mix((texel >> 16) & 0xffu, tint & 0xffu);
      const std::uint32_t g = mix((texel >> 8) & 0xffu, (tint >> 8) & 0xffu);
      const std::uint32_t b = mix(texel & 0xffu, (tint >> 16) & 0xffu);
      clear = 0xff000000u | (r << 16) | (g << 8) | b;
      ++from;
    }
  }
  if (m_softPass) {
    m_soft.clear(clear);
  } else {
    SDL_SetRenderDrawColor(m_sdl, static_cast<Uint8>((clear >> 16) & 0xffu), static_cast<Uint8>((clear >> 8) & 0xffu),
                           static_cast<Uint8>(clear & 0xffu), static_cast<Uint8>(clear >> 24));
    SDL_RenderClear(m_sdl);
  }
  // No texture carries over from an earlier pass, so the first quad opens a new batch and is
  // counted as one.
  m_batchTexture = nullptr;
  // Untextured quads take the white block of the art atlas, so they batch
  // with the sprites around them. Headless pages take it first, as they
  // always have; a window's pages take it after the art (which may make
  // its pages afresh), in room left for it.
  Assets& assets = Assets::instance();
  PixelRect wr;
  if (assets.keeps_pixels()) assets.white(wr);
  // Art not rasterised yet for this resolution is made on all cores at
  // once, placed in the order the loop below would have made it. A window
  // leaves out sprites wholly outside the picture: their art is made only
  // once they come into view.
  const bool cull = !assets.keeps_pixels();
  m_toRaster.clear();
  for (std::size_t k = from; k < m_items.size(); ++k) {
    Item& it = m_items[k];
    Sprite* s = it.kind == Kind::Sprite      ? static_cast<SpriteView*>(it.component)->m_sprite
                : it.kind == Kind::Particles ? static_cast<Emitter*>(it.component)->m_sprite
                                             : nullptr;
    if (cull && it.kind == Kind::Sprite) it.shown = in_view(*s, it.matrix, width, height);
    if (s && s->from_svg() && it.shown) m_toRaster.push_back(s);
  }
  assets.prepare(m_toRaster);
  // Rasters made ahead that a whole view did not want are not wanted.
  if (m_stats.hidden == 0) assets.drop_ahead();
  Vec2 whiteUv[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
  Texture2D* white = assets.white(wr);
  // All four corners sample the middle of the white block, so filtering does not pull in
  // neighbouring art. The block's y counts from the bottom while v runs from the top, hence the
  // subtraction from the height.
  if (white) {
    const float u = (static_cast<float>(wr.x) + 0.5f * static_cast<float>(wr.w)) / static_cast<float>(white->width());
    const float v = (static_cast<float>(white->height() - wr.y) - 0.5f * static_cast<float>(wr.h)) /
                    static_cast<float>(white->height());
    for (auto& q : whiteUv) q = Vec2(u, v);
  }
  for (std::size_t k = from; k < m_items.size(); ++k) {
    const Item& it = m_items[k];
    switch (it.kind) {
      case Kind::Sprite: {
        if (!it.shown) break;
        auto* sv = static_cast<SpriteView*>(it.component);
        Sprite& s = *sv->m_sprite;
        Texture2D* tex = s.texture();
        if (!tex || tex->width() <= 0) break;
        const Vec2 size = s.size(), pivot = s.pivot();
        // The pivot is a fraction of the size measured from the lower left and sits at the local
        // origin: a width of 2 with pivot 0.5 spans -1 to 1.
        const float x0 = -pivot.x * size.x, x1 = x0 + size.x;
        const float y0 = -pivot.y * size.y, y1 = y0 + size.y;
        const Vec2 corners[4] = {Vec2(it.matrix * glm::vec4(x0, y1, 0, 1)), Vec2(it.matrix * glm::vec4(x1, y1, 0, 1)),
                                 Vec2(it.matrix * glm::vec4(x1, y0, 0, 1)), Vec2(it.matrix * glm::vec4(x0, y0, 0, 1))};
        const PixelRect r = s.rect();
        const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
        const float u0 = static_cast<float>(r.x) / tw, u1 = static_cast<float>(r.x + r.w) / tw;
        // The sprite's rectangle counts y from the bottom of its texture, v from the top. At r.y 0
        // and 64 high in a texture of 256, v runs from 192 / 256 = 0.75 to 1.
        const float vTop = static_cast<float>(tex->height() - r.y - r.h) / th;
        const float vBottom = static_cast<float>(tex->height() - r.y) / th;
        const Vec2 uv[4] = {{u0, vTop}, {u1, vTop}, {u1, vBottom}, {u0, vBottom}};
        if (!sv->m_bent) {
          quad(tex, corners, uv, pack(sv->m_color));
          break;
        }
        // Bent: one piece of mesh per row, each row edge across the spine.
        const SpriteView::Bend& b = sv->m_bend;
        constexpr int kRows = SpriteView::kBendRows;
        Vec2 left[kRows + 1], right[kRows + 1];
        for (int e = 0; e <= kRows; ++e) {
          // The spine's direction at an edge comes from the points on both sides of it, which
          // keeps neighbouring rows smooth. At the ends the index is clamped, so the end point
          // itself stands in for the missing one.
          const Vec2 ahead = b[static_cast<std::size_t>(std::min(e + 1, kRows))];
          const Vec2 behind = b[static_cast<std::size_t>(std::max(e - 1, 0))];
          Vec2 d = ahead - behind;
          const float len = glm::length(d);
          // Points that coincide give no direction, so straight down is used instead of dividing
          // by nearly zero. The perpendicular (-d.y, d.x) of (0, -1) is (1, 0), so x0 lies to the
          // left and x1 to the right.
          d = len > 1e-6f ? d / len : Vec2(0.0f, -1.0f);
          const Vec2 across(-d.y, d.x);
          const Vec2 at = b[static_cast<std::size_t>(e)];
          left[e] = Vec2(it.matrix * glm::vec4(at + across * x0, 0, 1));
          right[e] = Vec2(it.matrix * glm::vec4(at + across * x1, 0, 1));
        }
        const std::uint32_t tint = pack(sv->m_color);
        for (int e = 0; e < kRows; ++e) {
          const float va = vTop + (vBottom - vTop) * static_cast<float>(e) / kRows;
          const float vb = vTop + (vBottom - vTop) * static_cast<float>(e + 1) / kRows;
          // Each piece takes its lower edge from the same points as the next one's upper edge, so
          // no gap opens between rows. Row 0 has the top of the picture.
          const Vec2 piece[4] = {left[e], right[e], right[e + 1], left[e + 1]};
          const Vec2 pieceUv[4] = {{u0, va}, {u1, va}, {u1, vb}, {u0, vb}};
          quad(tex, piece, pieceUv, tint, true);
        }
        break;
      }
      case Kind::Line: {
        auto* line = static_cast<LineRenderer*>(it.component);
        const Vec2 a(it.matrix * glm::vec4(line->m_start, 1.0f));
        const Vec2 b(it.matrix * glm::vec4(line->m_end, 1.0f));
        const Vec2 d = b - a;
        const float len = glm::length(d);
        // A line without length has no direction, and the division below would be by zero.
        if (len <= 0.0f) break;
        // Half the width to either side. It is applied after the matrix, so the object's scale
        // moves the end points but does not thicken the line.
        const Vec2 n = Vec2(-d.y, d.x) / len * (0.5f * line->m_width);
        const Vec2 corners[4] = {a + n, b + n, b - n, a - n};
        quad(white, corners, whiteUv, pack(line->m_color));
        break;
      }
      case Kind::Particles: {
        auto* em = static_cast<Emitter*>(it.component);
        Sprite* s = em->m_sprite;
        Texture2D* tex = s ? s->texture() : nullptr;
        // False when there is no sprite or its texture is not usable; the particles are then plain
        // squares from the white block, centred on their positions.
        const bool gpu = tex && tex->width() > 0;
        Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        float aspect = 1.0f;
        Vec2 pivot(0.5f);
        if (gpu) {
          const PixelRect r = s->rect();
          const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
          const float u0 = static_cast<float>(r.x) / tw, u1 = static_cast<float>(r.x + r.w) / tw;
          const float vTop = static_cast<float>(tex->height() - r.y - r.h) / th;
          const float vBottom = static_cast<float>(tex->height() - r.y) / th;
          uv[0] = {u0, vTop};
          uv[1] = {u1, vTop};
          uv[2] = {u1, vBottom};
          uv[3] = {u0, vBottom};
          // Particle size is a height and the width follows the sprite's shape: art of 2 x 1 units
          // gives an aspect of 2, so a particle of size 0.5 is 1 wide.
          aspect = s->size().y > 0.0f ? s->size().x / s->size().y : 1.0f;
          pivot = s->pivot();
        }
        const Color sc = em->m_startColor;
        for (int i = 0; i < em->alive_count(); ++i) {
          const Emitter::Particle& p = em->particle(i);
          const float h = p.size * p.scale, w = h * aspect;
          if (h <= 0.0f) continue;
          const float rad = glm::radians(p.rotation);
          // The particle's own axes, turned by its rotation in degrees; ay is ax turned a quarter
          // to the left. The corners are built along them from the pivot.
          const Vec2 ax = Vec2(std::cos(rad), std::sin(rad)), ay = Vec2(-ax.y, ax.x);
          const float x0 = -pivot.x * w, x1 = x0 + w, y0 = -pivot.y * h, y1 = y0 + h;
          // Positions are used as they stand, without the emitter's matrix.
          const Vec2 o(p.position.x, p.position.y);
          const Vec2 corners[4] = {o + ax * x0 + ay * y1, o + ax * x1 + ay * y1, o + ax * x1 + ay * y0,
                                   o + ax * x0 + ay * y0};
          quad(gpu ? tex : white, corners, gpu ? uv : whiteUv, pack(Color(sc.r, sc.g, sc.b, sc.a * p.alpha)));
        }
        break;
      }
    }
  }
  // Draws the last batch, which no later texture change would send.
  flush();
}

bool Renderer::covers(const Item& it, const Sprite& s, float inset, int width, int height) const {
  // The sprite's rectangle, less `inset` (world units) round it, in target
  // pixels (y down) must hold every corner of the target.
  const Vec2 size = s.size(), pivot = s.pivot();
  // The inset comes off both sides, so the width shrinks by twice as much. A sprite smaller than
  // that has nothing left and cannot cover.
  const float x0 = -pivot.x * size.x + inset, x1 = x0 + size.x - 2.0f * inset;
  const float y0 = -pivot.y * size.y + inset, y1 = y0 + size.y - 2.0f * inset;
  if (x1 <= x0 || y1 <= y0) return false;
  const glm::vec4 local[4] = {{x0, y0, 0, 1}, {x1, y0, 0, 1}, {x1, y1, 0, 1}, {x0, y1, 0, 1}};
  Vec2 q[4];
  for (int k = 0; k < 4; ++k) {
    const Vec2 p = (Vec2(it.matrix * local[k]) - m_viewCentre) * m_viewScale;
    q[k] = Vec2(m_viewOrigin.x + p.x, m_viewOrigin.y - p.y);
    // Infinite or NaN corners would make the comparisons below meaningless, so they count as not
    // covering.
    if (!std::isfinite(q[k].x) || !std::isfinite(q[k].y)) return false;
  }
  const Vec2 corners[4] = {{0.0f, 0.0f}, {static_cast<float>(width), 0.0f},
                           {static_cast<float>(width), static_cast<float>(height)}, {0.0f, static_cast<float>(height)}};
  // Inside a convex quad: on the same side of all four edges.
  float turn = 0.0f;
  for (const Vec2& c : corners)
    for (int k = 0; k < 4; ++k) {
      const Vec2 a = q[k], b = q[(k + 1) % 4];
      const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
      // Only the agreement of signs matters, so mirrored sprites pass as well. A zero means a
      // target corner lies on an edge or the quad has collapsed, and is refused: a sprite whose
      // shrunken edge meets the target's exactly does not count as covering.
      if (cross == 0.0f || (turn != 0.0f && (cross > 0.0f) != (turn > 0.0f))) return false;
      turn = cross;
    }
  return true;
}

// Searches from the front item backwards for a sprite that hides everything behind it and returns
// its index. The tests run from cheap to costly, so art is only prepared for a sprite that already
// passed on size and position.
std::size_t Renderer::first_seen(int width, int height) {
  // The view's area in world units: a smaller picture cannot hide it.
  const float viewArea = static_cast<float>(width) * static_cast<float>(height) / (m_viewScale * m_viewScale);
  const float askedPpu = Assets::instance().pixels_per_unit();
  for (std::size_t k = m_items.size(); k-- > 0;) {
    const Item& it = m_items[k];
    if (it.kind != Kind::Sprite) continue;
    auto* sv = static_cast<SpriteView*>(it.component);
    if (to_byte(sv->m_color.a) != 255) continue;  // drawn at full alpha: the byte is what counts
    Sprite& s = *sv->m_sprite;
    // The determinant tells how much the matrix scales areas: a sprite of 4 x 3 units doubled both
    // ways has 12 * 4 = 48. Rotation leaves it unchanged, and a mirrored matrix's negative sign is
    // dropped.
    const float det = std::abs(it.matrix[0][0] * it.matrix[1][1] - it.matrix[0][1] * it.matrix[1][0]);
    if (!(s.size().x * s.size().y * det >= viewArea)) continue;  // NaN too
    // Filtering blends the outer half texel with the clear gap round it: a
    // texel is left out.
    const float ppu = s.from_svg() ? askedPpu : s.pixels_per_unit();
    if (ppu <= 0.0f || !covers(it, s, 1.0f / ppu, width, height)) continue;
    if (s.from_svg()) {
      m_cover[0] = &s;
      Assets::instance().prepare(m_cover);  // a raster made ahead for it, if there is one
      if (!s.texture()) continue;
      // A raster capped below the asked resolution has coarser texels.
      if (!covers(it, s, 1.0f / s.pixels_per_unit(), width, height)) continue;
    }
    // Asked last, when SVG art has a texture. A sprite with see-through pixels does not hide what
    // lies behind it, so the search goes on further back.
    if (s.opaque()) return k;
  }
  return 0;
}

// Chooses where a pass goes: the software rasteriser for a headless renderer, the target's
// texture, or the window itself. `target` may be null, meaning the renderer's own picture.
void Renderer::render_camera(World& world, const Camera* camera, RenderTarget* target, const Letterbox* inset) {
  if (headless()) {
    // Our own rasteriser straight into the picture (or the target's pixels);
    // whatever SDL still has queued for this surface goes first.
    SDL_RenderFlush(m_sdl);
    SDL_Surface* surface = target ? target->surface() : m_surface;
    if (!surface) return;
    // The flag makes quad() and draw_scene() use m_soft, so it is raised only round this pass. The
    // bars of an inset are left to the caller here; draw() paints them afterwards.
    m_softPass = true;
    m_soft.begin(surface);
    draw_scene(world, camera, surface->w, surface->h, inset);
    m_soft.end();
    m_softPass = false;
    return;
  }
  if (target) {
    // The former SDL target is put back, so a camera can be rendered offscreen in the middle of
    // other drawing.
    SDL_Texture* before = SDL_GetRenderTarget(m_sdl);
    SDL_SetRenderTarget(m_sdl, target->texture(m_sdl));
    draw_scene(world, camera, target->width(), target->height(), inset);
    if (inset) fill_bars(*inset, target->width(), target->height());
    SDL_SetRenderTarget(m_sdl, before);
    return;
  }
  SDL_SetRenderTarget(m_sdl, nullptr);
  // The inset is not passed on, since draw() has already fitted the picture with SDL's viewport
  // and scale. Binding the null target again leaves those as they were.
  draw_scene(world, camera, m_width, m_height);
}

}  // namespace eng
