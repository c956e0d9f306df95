#pragma once
#include <cstdint>
#include <vector>

#include "platform/base/Math.hpp"

struct SDL_Surface;

namespace eng {

class Texture2D;

// The headless renderer's own rasteriser: textured, tinted, alpha-blended
// parallelograms (sprites under any affine transform) straight into a 32-bit
// ARGB surface. Texels drawn one to one are copied, scaled or turned ones
// are filtered bilinearly; exactly repeatable.
//
// Between begin() and end() the clears and quads are only set up and kept in
// order; end() draws them, the picture cut into bands of rows that the
// threads of the shared worker pool draw at once, every band drawing every
// quad clipped to its rows in the same order. Each pixel sees the same blends
// in the same order as on one thread, so the picture is the same to the byte.
// Textures drawn must keep the texels they show until end().
class RendererSoftware {
 public:
  struct Corner {
    Vec2 pos;  // target pixels, y down
    Vec2 uv;   // 0..1 across the texture, v from the top
  };

  void begin(SDL_Surface* target);
  void end();
  void clear(std::uint32_t argb);
  // Corners in order: top left, top right, bottom right, bottom left of the
  // sprite (any affine image of a rectangle). `rgba` is the tint, R in the
  // low byte.
  void quad(const Texture2D& texture, const Corner corners[4], std::uint32_t rgba);
  // A textured triangle (a piece of a bent sprite's mesh), mapped affinely
  // from its three corners as a GPU maps it.
  void triangle(const Texture2D& texture, const Corner corners[3], std::uint32_t rgba);

  // Threads drawing at once, this one counted; 0 (the default) is the
  // shared worker pool and this thread, 1 draws everything on this thread.
  void set_threads(int threads) { m_threads = threads < 0 ? 0 : threads; }
  int threads() const { return m_threads; }

 private:
  // A clear or a quad, worked out once; drawn by row range.
  struct Op {
    const std::uint32_t* tex = nullptr;  // nullptr: fill with `rgba`
    int tw = 0, th = 0;
    int y0 = 0, y1 = 0, bx0 = 0, bx1 = 0;  // rows and columns touched, ends excluded
    Vec2 o{0.0f};
    float dsdx = 0, dsdy = 0, dtdx = 0, dtdy = 0;
    Vec2 uv0{0.0f}, us{0.0f}, ut{0.0f};
    std::int64_t wholeU = 0, wholeV = 0;
    std::uint32_t rgba = 0;
    bool oneToOne = false;
    bool triangle = false;  // only the half where s + t < 1
  };
  // Sets up a quad (c0, c0 + ex, c0 + ey spanned) or a triangle of those
  // three corners; `n` corners give the bounds.
  void push(const Texture2D& texture, const Corner& c0, const Corner& c1, const Corner& c3, const Corner* all, int n,
            std::uint32_t rgba, bool triangle);

  void flush();
  void draw_rows(int row0, int row1) const;
  void draw_op(const Op& op, int row0, int row1) const;

  SDL_Surface* m_target = nullptr;
  std::uint32_t* m_pixels = nullptr;
  int m_pitch = 0;  // in pixels
  int m_width = 0;
  int m_height = 0;
  std::vector<Op> m_ops;  // kept between frames, so its room is reused
  int m_threads = 0;
  int m_bandRows = 0;
};

}  // namespace eng
