/*
 * Turns one SVG file into a floating-point raster with a pivot and composites it onto a Canvas.
 * load() has to succeed before drawing shows anything, because it fills the size, pivot and
 * premultiplied pixels that the other methods read. From there drawAt() copies texels one to one,
 * while drawTransformed() finds the canvas area the turned and scaled sprite can touch and asks
 * sample() for a colour at each pixel there. Both hand premultiplied colours to
 * Canvas::blendPremultiplied().
 */
#include "SvgSprite.hpp"

#include "Canvas.hpp"

#include <SDL.h>

#include "platform/draw/Assets.hpp"
#include "platform/draw/Sprite.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>

namespace {

bool readText(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

}  // namespace

// Every return of false comes before the first member is written, so a failed reload leaves the
// previous picture and pivot in place.
bool SvgSprite::load(const std::string& path, const std::vector<Recolour>& recolours, float pxPerUserUnit,
                     std::string& error) {
  std::string text;
  if (!readText(path, text)) {
    error = "cannot read " + path;
    return false;
  }
  // Recoloured, measured and rasterised as the game does it.
  eng::Assets::recolour(text, recolours);
  float box[4];
  if (!eng::Assets::parse_view_box(text, box)) {
    error = path + ": no usable viewBox";
    return false;
  }
  // A viewBox 250 units wide at 0.5 pixels per unit gives 125 pixels; the lower bound of 1 keeps a
  // tiny picture from rounding to an empty surface.
  const int w = std::max(1, static_cast<int>(std::lround(box[2] * pxPerUserUnit)));
  const int h = std::max(1, static_cast<int>(std::lround(box[3] * pxPerUserUnit)));
  std::string why;
  SDL_Surface* raw = eng::Sprite::rasterise(text, w, h, why);
  if (!raw) {
    error = path + ": " + why;
    return false;
  }
  // RGBA32 fixes the byte order in memory as r, g, b, a on either endianness, which the row[x * 4
  // + n] reads below depend on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!rgba) {
    error = path + ": " + SDL_GetError();
    return false;
  }
  m_width = rgba->w;
  m_height = rgba->h;
  // Pixel size per user unit actually produced, per axis.
  const float kx = static_cast<float>(m_width) / box[2];
  // Rounding can make the two axes differ slightly, so each has its own factor. The pivot is where
  // user-space (0, 0) lands: with box[0] = -50 and kx = 0.5 it lies 25 pixels from the left edge,
  // and it may fall outside the raster.
  const float ky = static_cast<float>(m_height) / box[3];
  m_pivotX = -box[0] * kx;
  m_pivotY = -box[1] * ky;
  m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4, 0.0f);
  for (int y = 0; y < m_height; ++y) {
    // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes.
    const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < m_width; ++x) {
      float* p = &m_pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4];
      // Colour is multiplied by alpha here so that sample() can average texels without transparent
      // ones tinting the edges.
      const float a = static_cast<float>(row[x * 4 + 3]) / 255.0f;
      p[0] = static_cast<float>(row[x * 4 + 0]) / 255.0f * a;
      p[1] = static_cast<float>(row[x * 4 + 1]) / 255.0f * a;
      p[2] = static_cast<float>(row[x * 4 + 2]) / 255.0f * a;
      p[3] = a;
    }
  }
  SDL_FreeSurface(rgba);
  return true;
}

void SvgSprite::drawAt(Canvas& canvas, int x, int y) const {
  for (int j = 0; j < m_height; ++j) {
    for (int i = 0; i < m_width; ++i) {
      const float* p = &m_pixels[(static_cast<std::size_t>(j) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(i)) * 4];
      canvas.blendPremultiplied(x + i, y + j, p[0], p[1], p[2], p[3]);
    }
  }
}

void SvgSprite::sample(float u, float v, float out[4]) const {
  // Pixel centres sit at half-integers.
  const float fx = u - 0.5f;
  const float fy = v - 0.5f;
  // floor, not a bare cast, because fx goes negative near the left edge: u = 0 gives fx = -0.5, x0
  // = -1 and tx = 0.5. Inside, u = 2.25 gives x0 = 1 and tx = 0.75, so columns 1 and 2 weigh 0.25
  // and 0.75.
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  for (int c = 0; c < 4; ++c) out[c] = 0.0f;
  const int xs[2] = {x0, x0 + 1};
  const int ys[2] = {y0, y0 + 1};
  const float wx[2] = {1.0f - tx, tx};
  const float wy[2] = {1.0f - ty, ty};
  for (int j = 0; j < 2; ++j) {
    // Neighbours outside the raster count as transparent, so the border fades out instead of
    // repeating its last texel.
    if (ys[j] < 0 || ys[j] >= m_height) continue;
    for (int i = 0; i < 2; ++i) {
      if (xs[i] < 0 || xs[i] >= m_width) continue;
      const float w = wx[i] * wy[j];
      const float* p = &m_pixels[(static_cast<std::size_t>(ys[j]) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(xs[i])) * 4];
      for (int c = 0; c < 4; ++c) out[c] += p[c] * w;
    }
  }
}

void SvgSprite::drawTransformed(Canvas& canvas, float px, float py, float rotDeg, float sx, float sy) const {
  // The inverse mapping below divides by both scales; negative ones are fine and mirror the sprite
  // about its pivot.
  if (sx == 0.0f || sy == 0.0f || m_width == 0) return;
  // Counter-clockwise on screen is clockwise in the canvas's y-down pixel frame.
  const float a = -rotDeg * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(a);
  const float s = std::sin(a);
  // Forward map of raster point (u, v): d = R * diag(sx, sy) * (u - pivot), canvas = p + d.
  auto forward = [&](float u, float v, float& x, float& y) {
    const float lx = (u - m_pivotX) * sx;
    const float ly = (v - m_pivotY) * sy;
    x = px + c * lx - s * ly;
    y = py + s * lx + c * ly;
  };
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  const float corners[4][2] = {{0.0f, 0.0f},
                               {static_cast<float>(m_width), 0.0f},
                               {0.0f, static_cast<float>(m_height)},
                               {static_cast<float>(m_width), static_cast<float>(m_height)}};
  for (const auto& corner : corners) {
    float x, y;
    forward(corner[0], corner[1], x, y);
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
  }
  // The extra pixel on each side leaves room for the faded border, as sample() still returns
  // colour up to half a texel outside the raster. A sprite wholly off the canvas yields an empty
  // range.
  const int x0 = std::max(0, static_cast<int>(std::floor(minX)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(minY)) - 1);
  const int x1 = std::min(canvas.width() - 1, static_cast<int>(std::ceil(maxX)) + 1);
  const int y1 = std::min(canvas.height() - 1, static_cast<int>(std::ceil(maxY)) + 1);
  float texel[4];
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // Going from canvas pixel back to raster leaves no holes when the sprite is turned or
      // enlarged. Unrotated with sx = 0.5, a pixel centre 0.5 right of px reads the raster 1 pixel
      // right of the pivot.
      const float dx = static_cast<float>(x) + 0.5f - px;
      const float dy = static_cast<float>(y) + 0.5f - py;
      // Inverse rotation, then inverse scale.
      const float lx = c * dx + s * dy;
      const float ly = -s * dx + c * dy;
      sample(lx / sx + m_pivotX, ly / sy + m_pivotY, texel);
      canvas.blendPremultiplied(x, y, texel[0], texel[1], texel[2], texel[3]);
    }
  }
}
