/*
 * Lays colours over a float RGBA picture and writes the result as an 8-bit PNG. Straight-alpha
 * colours, including those of the cross marker, are multiplied by alpha and pass through
 * blendPremultiplied, which holds the bounds check. Values stay premultiplied until savePng
 * divides alpha out again, so rounding to bytes happens once, at the end.
 */
#include "Canvas.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

Canvas::Canvas(int width, int height, std::uint32_t backgroundRgb)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
  const float r = static_cast<float>((backgroundRgb >> 16) & 0xff) / 255.0f;
  const float g = static_cast<float>((backgroundRgb >> 8) & 0xff) / 255.0f;
  const float b = static_cast<float>(backgroundRgb & 0xff) / 255.0f;
  for (std::size_t i = 0; i < m_pixels.size(); i += 4) {
    m_pixels[i] = r;
    m_pixels[i + 1] = g;
    m_pixels[i + 2] = b;
    // With alpha 1 the premultiplied and straight colours are equal, so r, g and b need no scaling
    // here.
    m_pixels[i + 3] = 1.0f;
  }
}

void Canvas::blend(int x, int y, float r, float g, float b, float a) {
  blendPremultiplied(x, y, r * a, g * a, b * a, a);
}

void Canvas::blendPremultiplied(int x, int y, float r, float g, float b, float a) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height || a <= 0.0f) return;
  float* p = &m_pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4];
  // Source-over: white at alpha 0.5 on a 0.8 grey gives 0.5 + 0.8 * 0.5 = 0.9, and alpha 0.5 + 1 *
  // 0.5 stays 1.
  const float keep = 1.0f - a;
  p[0] = r + p[0] * keep;
  p[1] = g + p[1] * keep;
  p[2] = b + p[2] * keep;
  p[3] = a + p[3] * keep;
}

void Canvas::cross(float cx, float cy, int halfSize, std::uint32_t rgb) {
  const float r = static_cast<float>((rgb >> 16) & 0xff) / 255.0f;
  const float g = static_cast<float>((rgb >> 8) & 0xff) / 255.0f;
  const float b = static_cast<float>(rgb & 0xff) / 255.0f;
  const int x0 = static_cast<int>(std::lround(cx));
  const int y0 = static_cast<int>(std::lround(cy));
  // Both ends are included, so a halfSize of 5 gives arms 11 pixels long.
  for (int d = -halfSize; d <= halfSize; ++d) {
    blend(x0 + d, y0, r, g, b, 1.0f);
    blend(x0, y0 + d, r, g, b, 1.0f);
  }
}

bool Canvas::savePng(const std::string& path, std::string& error) const {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  auto toByte = [](float v) {
    // Clamp before narrowing, because 256 cast to Uint8 would wrap to 0.
    return static_cast<Uint8>(std::clamp(static_cast<int>(std::lround(v * 255.0f)), 0, 255));
  };
  for (int y = 0; y < m_height; ++y) {
    // Step by pitch, since SDL may pad rows beyond width * 4 bytes.
    Uint8* row = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < m_width; ++x) {
      const float* p = &m_pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4];
      const float a = p[3];
      // PNG stores straight alpha, so colour is divided by alpha; the zero case avoids a division
      // by zero.
      const float inv = a > 0.0f ? 1.0f / a : 0.0f;
      row[x * 4 + 0] = toByte(p[0] * inv);
      row[x * 4 + 1] = toByte(p[1] * inv);
      row[x * 4 + 2] = toByte(p[2] * inv);
      row[x * 4 + 3] = toByte(a);
    }
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) error = IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}
