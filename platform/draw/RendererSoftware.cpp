#include "platform/draw/RendererSoftware.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/draw/Texture2D.hpp"
#include "platform/base/WorkerPool.hpp"

namespace eng {

namespace {
// Bilinear sample at texel position (fu, fv) in 16.16 fixed point (texel
// centres at +0.5), neighbours clamped to the texture.
inline std::uint32_t bilinear(const std::uint32_t* tex, int tw, int th, std::int64_t fu, std::int64_t fv) {
  fu -= 32768;
  fv -= 32768;
  const int x0 = static_cast<int>(fu >> 16), y0 = static_cast<int>(fv >> 16);
  const std::uint32_t ax = static_cast<std::uint32_t>((fu >> 8) & 0xff), ay = static_cast<std::uint32_t>((fv >> 8) & 0xff);
  const int xa = std::clamp(x0, 0, tw - 1), xb = std::clamp(x0 + 1, 0, tw - 1);
  const int ya = std::clamp(y0, 0, th - 1), yb = std::clamp(y0 + 1, 0, th - 1);
  const std::uint32_t* ra = tex + static_cast<std::ptrdiff_t>(ya) * tw;
  const std::uint32_t* rb = tex + static_cast<std::ptrdiff_t>(yb) * tw;
  const std::uint32_t p00 = ra[xa], p10 = ra[xb], p01 = rb[xa], p11 = rb[xb];
  if (((p00 | p10 | p01 | p11) >> 24) == 0u) return 0u;  // all clear
  // Weights out of 256; two channels per multiply.
  const std::uint32_t w00 = (256 - ax) * (256 - ay) >> 8, w10 = ax * (256 - ay) >> 8, w01 = (256 - ax) * ay >> 8;
  const std::uint32_t w11 = 256 - w00 - w10 - w01;
  const std::uint32_t rbs = ((p00 & 0x00ff00ffu) * w00 + (p10 & 0x00ff00ffu) * w10 + (p01 & 0x00ff00ffu) * w01 +
                             (p11 & 0x00ff00ffu) * w11) >> 8;
  const std::uint32_t ags = (((p00 >> 8) & 0x00ff00ffu) * w00 + ((p10 >> 8) & 0x00ff00ffu) * w10 +
                             ((p01 >> 8) & 0x00ff00ffu) * w01 + ((p11 >> 8) & 0x00ff00ffu) * w11) >> 8;
  return (rbs & 0x00ff00ffu) | ((ags & 0x00ff00ffu) << 8);
}

// x * y / 255, rounded, for bytes.
inline std::uint32_t mul255(std::uint32_t x, std::uint32_t y) {
  const std::uint32_t t = x * y + 128u;
  return (t + (t >> 8)) >> 8;
}

// Below this many rows a band is not worth a thread's wake-up.
constexpr int kMinBandRows = 16;
// Bands per drawing thread: a thread slowed down by the rest of the machine
// leaves its later bands to the others.
constexpr int kBandsPerThread = 4;
}  // namespace

void RendererSoftware::begin(SDL_Surface* target) {
  if (m_target) end();
  m_target = target;
  SDL_LockSurface(target);
  m_pixels = static_cast<std::uint32_t*>(target->pixels);
  m_pitch = target->pitch / 4;
  m_width = target->w;
  m_height = target->h;
  m_ops.clear();
}

void RendererSoftware::end() {
  if (m_pixels) flush();
  if (m_target) SDL_UnlockSurface(m_target);
  m_target = nullptr;
  m_pixels = nullptr;
}

void RendererSoftware::clear(std::uint32_t argb) {
  if (!m_pixels) return;
  // Everything before it is covered anyway.
  m_ops.clear();
  Op op;
  op.y1 = m_height;
  op.bx1 = m_width;
  op.rgba = argb;
  m_ops.push_back(op);
}

void RendererSoftware::flush() {
  if (m_ops.empty() || m_height <= 0 || m_width <= 0) {
    m_ops.clear();
    return;
  }
  WorkerPool& pool = WorkerPool::instance();
  const int threads = m_threads == 0 ? static_cast<int>(pool.threads()) + 1 : m_threads;
  const int bands = std::min(threads * kBandsPerThread, m_height / kMinBandRows);
  if (threads <= 1 || bands <= 1) {
    draw_rows(0, m_height);
  } else {
    m_bandRows = (m_height + bands - 1) / bands;
    const int count = (m_height + m_bandRows - 1) / m_bandRows;
    // One pointer captured: kept inside the std::function, nothing allocated.
    pool.run(static_cast<std::size_t>(count), [this](std::size_t band) {
      const int row0 = static_cast<int>(band) * m_bandRows;
      draw_rows(row0, std::min(m_height, row0 + m_bandRows));
    });
  }
  m_ops.clear();
}

void RendererSoftware::draw_rows(int row0, int row1) const {
  for (const Op& op : m_ops) {
    const int a = std::max(op.y0, row0), b = std::min(op.y1, row1);
    if (a < b) draw_op(op, a, b);
  }
}

void RendererSoftware::quad(const Texture2D& texture, const Corner c[4], std::uint32_t rgba) {
  push(texture, c[0], c[1], c[3], c, 4, rgba, false);
}

void RendererSoftware::triangle(const Texture2D& texture, const Corner c[3], std::uint32_t rgba) {
  push(texture, c[0], c[1], c[2], c, 3, rgba, true);
}

void RendererSoftware::push(const Texture2D& texture, const Corner& c0, const Corner& c1, const Corner& c3,
                            const Corner* all, int n, std::uint32_t rgba, bool triangle) {
  const int tw = texture.width(), th = texture.height();
  if (tw <= 0 || th <= 0 || !m_pixels || !texture.has_pixels()) return;
  Op op;
  op.tex = texture.pixels().data();
  op.tw = tw;
  op.th = th;
  op.rgba = rgba;
  op.triangle = triangle;
  // P = c0 + s * ex + t * ey for s, t in [0, 1).
  const Vec2 ex = c1.pos - c0.pos, ey = c3.pos - c0.pos;
  op.o = c0.pos;
  const float det = ex.x * ey.y - ex.y * ey.x;
  if (!(std::abs(det) >= 1e-6f) || !std::isfinite(det)) return;  // collapsed, or not finite
  const float inv = 1.0f / det;
  op.dsdx = ey.y * inv;
  op.dsdy = -ey.x * inv;
  op.dtdx = -ex.y * inv;
  op.dtdy = ex.x * inv;
  // Texel coordinates along s and t.
  const Vec2 tsize(static_cast<float>(tw), static_cast<float>(th));
  const Vec2 uvCorner = c0.uv * tsize;
  op.us = (c1.uv - c0.uv) * tsize;
  op.ut = (c3.uv - c0.uv) * tsize;
  // The corner's whole texels are added in fixed point, so the sampling
  // position is worked out in float only relative to the sprite: where the
  // sprite sits on its atlas page (which depends on what was drawn before)
  // must not round it differently.
  const Vec2 uvWhole(std::floor(uvCorner.x), std::floor(uvCorner.y));
  op.uv0 = uvCorner - uvWhole;
  op.wholeU = static_cast<std::int64_t>(uvWhole.x) * 65536;
  op.wholeV = static_cast<std::int64_t>(uvWhole.y) * 65536;

  float minX = all[0].pos.x, maxX = minX, minY = all[0].pos.y, maxY = minY;
  for (int k = 1; k < n; ++k) {
    minX = std::min(minX, all[k].pos.x);
    maxX = std::max(maxX, all[k].pos.x);
    minY = std::min(minY, all[k].pos.y);
    maxY = std::max(maxY, all[k].pos.y);
  }
  if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY)) return;
  // Clamped while still float: the bounds of a huge quad do not fit an int.
  const float fw = static_cast<float>(m_width), fh = static_cast<float>(m_height);
  op.y0 = static_cast<int>(std::ceil(std::clamp(minY - 0.5f, 0.0f, fh)));
  op.y1 = static_cast<int>(std::ceil(std::clamp(maxY - 0.5f, 0.0f, fh)));
  op.bx0 = static_cast<int>(std::ceil(std::clamp(minX - 0.5f, 0.0f, fw)));
  op.bx1 = static_cast<int>(std::ceil(std::clamp(maxX - 0.5f, 0.0f, fw)));
  if (op.y0 >= op.y1 || op.bx0 >= op.bx1) return;
  if ((rgba >> 24) == 0u) return;  // a clear tint draws nothing
  // Texels one to one on pixels, unturned: the nearest texel is exact.
  // Anything scaled or turned is filtered.
  op.oneToOne = !triangle && std::abs(op.us.x - ex.x) < 0.01f && std::abs(op.ut.y - ey.y) < 0.01f && std::abs(op.us.y) < 0.01f &&
                std::abs(op.ut.x) < 0.01f;
  m_ops.push_back(op);
}

void RendererSoftware::draw_op(const Op& op, int y0, int y1) const {
  const int bx0 = op.bx0, bx1 = op.bx1;
  if (!op.tex) {
    for (int y = y0; y < y1; ++y)
      std::fill_n(m_pixels + static_cast<std::ptrdiff_t>(y) * m_pitch + bx0, bx1 - bx0, op.rgba);
    return;
  }
  const std::uint32_t rgba = op.rgba;
  const std::uint32_t tr = rgba & 0xffu, tg = (rgba >> 8) & 0xffu, tb = (rgba >> 16) & 0xffu, ta = rgba >> 24;
  const bool plain = (rgba == 0xffffffffu);
  const std::uint32_t* tex = op.tex;
  const int tw = op.tw, th = op.th;
  const int maxU = tw - 1, maxV = th - 1;
  const Vec2 o = op.o, uv0 = op.uv0, us = op.us, ut = op.ut;
  const float dsdx = op.dsdx, dsdy = op.dsdy, dtdx = op.dtdx, dtdy = op.dtdy;
  const std::int64_t wholeU = op.wholeU, wholeV = op.wholeV;
  const bool oneToOne = op.oneToOne;

  for (int py = y0; py < y1; ++py) {
    const float cy = static_cast<float>(py) + 0.5f - o.y;
    // s and t at x = 0 (pixel centre coordinates relative to o.x).
    const float sRow = dsdy * cy - dsdx * o.x;
    const float tRow = dtdy * cy - dtdx * o.x;
    // The x range (pixel centres) where 0 <= s < 1 and 0 <= t < 1.
    float lo = static_cast<float>(bx0) + 0.5f, hi = static_cast<float>(bx1) - 0.5f;
    auto limit = [&](float base, float d) {
      if (d > 0.0f) {
        lo = std::max(lo, (0.0f - base) / d);
        hi = std::min(hi, (1.0f - base) / d);
      } else if (d < 0.0f) {
        lo = std::max(lo, (1.0f - base) / d);
        hi = std::min(hi, (0.0f - base) / d);
      } else if (base < 0.0f || base >= 1.0f) {
        hi = lo - 1.0f;
      }
    };
    limit(sRow, dsdx);
    limit(tRow, dtdx);
    if (op.triangle) limit(sRow + tRow, dsdx + dtdx);
    // Past here lo and hi lie within the box (a limit may have overflowed to infinity).
    if (!(lo <= hi)) continue;
    const int x0 = std::max(bx0, static_cast<int>(std::ceil(lo - 0.5f)));
    const int x1 = std::min(bx1, static_cast<int>(std::floor(hi - 0.5f)) + 1);
    if (x0 >= x1) continue;
    const float fx = static_cast<float>(x0) + 0.5f;
    const float s = sRow + dsdx * fx, t = tRow + dtdx * fx;
    // Texel position in 16.16 fixed point, stepped per pixel.
    const float u = uv0.x + us.x * s + ut.x * t, v = uv0.y + us.y * s + ut.y * t;
    const float du = us.x * dsdx + ut.x * dtdx, dv = us.y * dsdx + ut.y * dtdx;
    std::int64_t fu = static_cast<std::int64_t>(std::floor(u * 65536.0f)) + wholeU;
    std::int64_t fv = static_cast<std::int64_t>(std::floor(v * 65536.0f)) + wholeV;
    const std::int64_t fdu = static_cast<std::int64_t>(std::floor(du * 65536.0f));
    const std::int64_t fdv = static_cast<std::int64_t>(std::floor(dv * 65536.0f));
    std::uint32_t* dst = m_pixels + static_cast<std::ptrdiff_t>(py) * m_pitch + x0;
    for (int px = x0; px < x1; ++px, ++dst, fu += fdu, fv += fdv) {
      std::uint32_t src;
      if (oneToOne) {
        const int iu = std::clamp(static_cast<int>(fu >> 16), 0, maxU);
        const int iv = std::clamp(static_cast<int>(fv >> 16), 0, maxV);
        src = tex[static_cast<std::ptrdiff_t>(iv) * tw + iu];
      } else {
        src = bilinear(tex, tw, th, fu, fv);
      }
      std::uint32_t a = src >> 24;
      if (a == 0) continue;
      if (!plain) {
        const std::uint32_t r = mul255((src >> 16) & 0xffu, tr), g = mul255((src >> 8) & 0xffu, tg),
                            b = mul255(src & 0xffu, tb);
        a = mul255(a, ta);
        if (a == 0) continue;
        src = (a << 24) | (r << 16) | (g << 8) | b;
      }
      if (a == 255u) {
        *dst = src;
        continue;
      }
      // Red with blue and green with alpha, two channels per multiply.
      const std::uint32_t d = *dst, na = 255u - a;
      std::uint32_t rb = (src & 0x00ff00ffu) * a + (d & 0x00ff00ffu) * na + 0x00800080u;
      rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
      std::uint32_t g = ((src >> 8) & 0xffu) * a + ((d >> 8) & 0xffu) * na + 0x80u;
      g = ((g + (g >> 8)) >> 8) & 0xffu;
      const std::uint32_t oa = a + mul255(d >> 24, na);
      *dst = (oa << 24) | rb | (g << 8);
    }
  }
}

}  // namespace eng
